#!/bin/sh
# The idiom grid in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run timeout 8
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
onMap map.dump
echo "timeout scenario: ok"
