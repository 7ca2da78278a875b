#!/bin/sh
# The magnifier hunt in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 1 --script "$HERE/taps.txt" > taps.out 2>&1 \
  || fail "taps run: exit code $(cat taps.out)"
has cover.dump 'symbol="frd.scene_cover"'
has difficulty.dump 'symbol="frd.box_difficult"'
has play.dump 'symbol="frd.scene_game"'
has play.dump 'name="containerMap"'
has play.dump 'symbol="frd.magnifier" name="magnifier" x=344 y=345'
has help.dump 'symbol="frd.box_help"'
has help.dump 'name="pause_mc" x=344 y=345 visible=true'
has drag.dump 'symbol="frd.magnifier" name="magnifier" x=250 y=280'
hasnt drag.dump 'symbol="frd.box_help"'
has play.log 'play frd.s_game_name'
has play.log 'play wbn.s_click'
has play.log 'play frd.s_bg'
has play.log 'play frd.s_level'
has play.log 'play frd.s_aim_at'
has end.dump 'symbol="frd.box_lose"'
hasnt end.dump 'UIShare'
has end.log 'stop frd.s_bg'
has end.log 'play sound_b_lose'
has again.dump 'symbol="frd.scene_cover"'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "taps scenario: ok"
