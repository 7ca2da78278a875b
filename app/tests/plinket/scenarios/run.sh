#!/bin/sh
# The sentence bridge in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run visit 13
has cover.dump 'symbol="plk.scene_cover"'
has help.dump 'symbol="plk.box_help"'
has play.dump 'symbol="plk.scene_game"'
has play.dump 'symbol="plk.cloud"'
has play.dump 'symbol="plk.bridge"'
has play.dump 'name="dudu"'
hasnt play.dump 'symbol="plk.box_help"'
has play.log 'play plk.s_bg'
has play.log 'play plk.s_game_name'
onMap map.dump
echo "visit scenario: ok"
