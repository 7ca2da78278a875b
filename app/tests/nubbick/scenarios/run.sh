#!/bin/sh
# The block-grid puzzle in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 6 --script "$HERE/menus.txt" > menus.out 2>&1 \
  || fail "menus run: exit code $(cat menus.out)"
has cover.dump 'symbol="nbk.scene_cover"'
has help.dump 'symbol="nbk.scene_help"'
has level.dump 'symbol="nbk.scene_level"'
has play.dump 'symbol="nbk.scene_game"'
has play.dump 'symbol="nbk.dudu"'
has play.dump 'symbol="nbk.grid_out"'
has play.log 'play nbk.s_game_name'
has play.log 'play nbk.s_bg'
has play.log 'play nbk.s_level'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
echo "menus scenario: ok"
