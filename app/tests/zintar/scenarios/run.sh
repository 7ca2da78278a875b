#!/bin/sh
# The bubble-and-cannon game in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 4 --script "$HERE/taps.txt" > taps.out 2>&1 \
  || fail "taps run: exit code $(cat taps.out)"
has cover.dump 'symbol="znt.scene_cover"'
has difficulty.dump 'symbol="znt.scene_difficult"'
has play.dump 'symbol="znt.scene_game"'
has play.dump 'name="cannon"'
has play.dump 'name="bubble4"'
has end.dump 'symbol="znt.box_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：'
hasnt end.dump 'text="得分：0"'
has end.log 'play znt.s_fire'
has end.log 'play znt.s_right'
has end.log 'play sound_b_win'
has end.log 'stop znt.s_bg'
has again.dump 'symbol="znt.scene_cover"'
hasnt again.dump 'UIShare'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "taps scenario: ok"
