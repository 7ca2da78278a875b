#!/bin/sh
# The idiom grid in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 8 --script "$HERE/timeout.txt" > timeout.out 2>&1 \
  || fail "timeout run: exit code $(cat timeout.out)"
has cover.dump 'symbol="qlp.scene_cover"'
has difficulty.dump 'symbol="qlp.scene_difficult"'
has draw.dump 'symbol="qlp.scene_rand_word"'
has play.dump 'symbol="qlp.scene_game"'
has play.dump 'symbol="qlp.grip_ans"'
has late.dump 'symbol="qlp.scene_game"'
has end.dump 'symbol="qlp.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：0"'
hasnt end.dump 'symbol="qlp.scene_game"'
has end.log 'play qlp.s_game_name'
has end.log 'play qlp.s_rand_word'
has end.log 'play qlp.s_bg'
has end.log 'play sound_b_lose'
hasnt end.log 'play qlp.s_right'
hasnt end.log 'play qlp.s_wrong'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "timeout scenario: ok"
