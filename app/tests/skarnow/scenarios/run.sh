#!/bin/sh
# The fish shooting in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run miss 11
has cover.dump 'symbol="skn.scene_cover"'
has play.dump 'symbol="skn.scene_game"'
has play.dump 'name="dudu"'
has end.dump 'symbol="skn.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：0"'
hasnt end.dump 'symbol="skn.scene_game"'
has end.log 'play skn.s_be_kill'
hasnt end.log 'play skn.s_hurt'
hasnt end.log 'play skn.s_kill'
hasnt end.log 'play skn.s_right'
onMap map.dump
echo "miss scenario: ok"
