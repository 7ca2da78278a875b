#!/bin/sh
# The bubble-and-cannon game in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run taps 4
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
onMap map.dump
echo "taps scenario: ok"
