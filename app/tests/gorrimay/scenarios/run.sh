#!/bin/sh
# The flying pigs in the real app, headless: run.sh KELVARA WORK
. "$(dirname "$0")/../../testkit/scenario.sh"

run drag 5
has cover.dump 'symbol="grm.scene_cover"'
has play.dump 'symbol="grm.scene_game"'
has play.dump 'symbol="grm.pig"'
has play.dump 'symbol="grm.wing1"'
has play.dump 'symbol="grm.wing2"'
has drop.log 'play sound_b_click2'
grep -q -e 'play grm.s_right_one' -e 'play grm.s_wrong' drop.log || fail "the dragged wing was not judged on the pig"
onMap map.dump
echo "drag scenario: ok"
