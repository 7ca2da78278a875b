#!/bin/sh
# The fish shooting in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 11 --script "$HERE/miss.txt" > miss.out 2>&1 \
  || fail "miss run: exit code $(cat miss.out)"
has cover.dump 'symbol="skn.scene_cover"'
has play.dump 'symbol="skn.scene_game"'
has play.dump 'name="dudu"'
has end.dump 'symbol="skn.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：0"'
hasnt end.dump 'symbol="skn.scene_game"'
has end.log 'play skn.s_be_kill'
hasnt end.log 'play skn.s_hurt'
hasnt end.log 'play skn.s_kill'
hasnt end.log 'play skn.s_right'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "miss scenario: ok"
