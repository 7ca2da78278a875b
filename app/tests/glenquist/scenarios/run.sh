#!/bin/sh
# The word cards with pictures in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run timeout 9
has cover.dump 'symbol="glq.scene_cover"'
has play.dump 'symbol="glq.scene_game"'
has play.dump 'symbol="glq.card_cn"'
has play.dump 'symbol="glq.pic'
has end.dump 'symbol="mzd.scene_end"'
has end.dump 'UIShare'
has end.dump 'text="得分：0"'
hasnt end.dump 'symbol="glq.scene_game"'
has end.log 'play sound_b_lose'
hasnt end.log 'play glq.s_right'
hasnt end.log 'play glq.s_wrong'
onMap map.dump
echo "timeout scenario: ok"
