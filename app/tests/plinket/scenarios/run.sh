#!/bin/sh
# The sentence bridge in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 13 --script "$HERE/visit.txt" > visit.out 2>&1 \
  || fail "visit run: exit code $(cat visit.out)"
has cover.dump 'symbol="plk.scene_cover"'
has help.dump 'symbol="plk.box_help"'
has play.dump 'symbol="plk.scene_game"'
has play.dump 'symbol="plk.cloud"'
has play.dump 'symbol="plk.bridge"'
has play.dump 'name="dudu"'
hasnt play.dump 'symbol="plk.box_help"'
has play.log 'play plk.s_bg'
has play.log 'play plk.s_game_name'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "visit scenario: ok"
