#!/bin/sh
# The falling-bones game in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run taps 3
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
onMap map.dump
echo "taps scenario: ok"
