#!/bin/sh
# The dice board race in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run setup 5
has cover.dump 'symbol="hdm.scene_cover"'
has help.dump 'symbol="hdm.scene_help"'
has players.dump 'symbol="hdm.scene_select_player"'
has players.dump 'name="man2".*frame=3/3'
has players.dump 'name="man1".*frame=2/3'
has boards.dump 'symbol="hdm.scene_select_map"'
has race.dump 'symbol="hdm.scene_game"'
has race.dump 'symbol="hdm.map1"'
has race.dump 'symbol="hdm.player1"'
has race.dump 'symbol="hdm.player2"'
hasnt race.dump 'symbol="hdm.player3"'
has race.log 'play hdm.s_game_name'
has race.log 'play hdm.s_map1'
has race.log 'play hdm.s_dice'
echo "setup scenario: ok"
