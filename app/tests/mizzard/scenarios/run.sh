#!/bin/sh
# The mosquito game in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 5 --script "$HERE/taps.txt" > taps.out 2>&1 \
  || fail "taps run: exit code $(cat taps.out)"
has cover.dump 'symbol="mzd.scene_cover"'
has play.dump 'symbol="mzd.scene_game"'
has play.dump 'name="queBox"'
has play.dump 'symbol="mzd.mosquito"'
has end.dump 'symbol="mzd.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：[1-9][0-9]*"'
hasnt end.dump 'symbol="mzd.scene_game"'
has end.log 'play mzd.s_level'
has end.log 'play mzd.s_mos'
has end.log 'play mzd.s_right'
has end.log 'play sound_b_win'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "taps scenario: ok"
