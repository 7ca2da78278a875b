#!/bin/sh
# The mosquito game in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run taps 5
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
onMap map.dump
echo "taps scenario: ok"
