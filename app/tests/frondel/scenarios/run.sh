#!/bin/sh
# The magnifier hunt in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run taps 1
has cover.dump 'symbol="frd.scene_cover"'
has difficulty.dump 'symbol="frd.box_difficult"'
has play.dump 'symbol="frd.scene_game"'
has play.dump 'name="containerMap"'
has play.dump 'symbol="frd.magnifier" name="magnifier" x=344 y=345'
has help.dump 'symbol="frd.box_help"'
has help.dump 'name="pause_mc" x=344 y=345 visible=true'
has drag.dump 'symbol="frd.magnifier" name="magnifier" x=250 y=280'
hasnt drag.dump 'symbol="frd.box_help"'
has play.log 'play frd.s_game_name'
has play.log 'play wbn.s_click'
has play.log 'play frd.s_bg'
has play.log 'play frd.s_level'
has play.log 'play frd.s_aim_at'
has end.dump 'symbol="frd.box_lose"'
hasnt end.dump 'UIShare'
has end.log 'stop frd.s_bg'
has end.log 'play sound_b_lose'
has again.dump 'symbol="frd.scene_cover"'
onMap map.dump
echo "taps scenario: ok"
