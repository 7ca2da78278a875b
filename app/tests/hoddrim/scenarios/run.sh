#!/bin/sh
# The dice board race in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 5 --script "$HERE/setup.txt" > setup.out 2>&1 \
  || fail "setup run: exit code $(cat setup.out)"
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
