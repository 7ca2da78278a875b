#!/bin/sh
# The falling-bones game in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 3 --script "$HERE/taps.txt" > taps.out 2>&1 \
  || fail "taps run: exit code $(cat taps.out)"
has cover.dump 'symbol="wbn.scene_cover"'
has box.dump 'symbol="wbn.box_difficult"'
has play.dump 'symbol="wbn.scene_game"'
has play.dump 'name="calculator"'
has play.dump 'symbol="wbn.bone"'
has end.dump 'symbol="wbn.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：'
has end.log 'play wbn.s_input'
has end.log 'play wbn.s_click'
has end.log 'play wbn.s_miss'
has end.log 'play wbn.s_wrong'
has end.log 'play sound_b_win'
has end.log 'stop wbn.s_bg'
has again.dump 'symbol="wbn.scene_cover"'
hasnt again.dump 'UIShare'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "taps scenario: ok"
