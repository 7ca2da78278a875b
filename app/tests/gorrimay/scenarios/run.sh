#!/bin/sh
# The flying pigs in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 5 --script "$HERE/drag.txt" > drag.out 2>&1 \
  || fail "drag run: exit code $(cat drag.out)"
has cover.dump 'symbol="grm.scene_cover"'
has play.dump 'symbol="grm.scene_game"'
has play.dump 'symbol="grm.pig"'
has play.dump 'symbol="grm.wing1"'
has play.dump 'symbol="grm.wing2"'
has drop.log 'play sound_b_click2'
grep -q -e 'play grm.s_right_one' -e 'play grm.s_wrong' drop.log || fail "the dragged wing was not judged on the pig"
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "drag scenario: ok"
