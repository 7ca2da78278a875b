#!/bin/sh
# The spelling machine in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run open 5
has cover.dump 'symbol="vrp.scene_cover"'
has play.dump 'symbol="vrp.scene_game"'
has play.dump 'name="group3"'
has play.dump 'name="machine"'
has play.dump 'symbol="vrp.word_'
has play.dump 'text="01/10"'
has play.log 'play vrp.s_bg'
has play.log 'play vrp.s_[a-z] '
has box.dump 'symbol="box_exit"'
onMap map.dump
has end.log 'stop vrp.s_bg'
echo "open scenario: ok"
