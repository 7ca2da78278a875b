#!/bin/sh
# The block-grid puzzle in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run menus 6
has cover.dump 'symbol="nbk.scene_cover"'
has help.dump 'symbol="nbk.scene_help"'
has level.dump 'symbol="nbk.scene_level"'
has play.dump 'symbol="nbk.scene_game"'
has play.dump 'symbol="nbk.dudu"'
has play.dump 'symbol="nbk.grid_out"'
has play.log 'play nbk.s_game_name'
has play.log 'play nbk.s_bg'
has play.log 'play nbk.s_level'
onMap map.dump
echo "menus scenario: ok"
