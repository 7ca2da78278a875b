#!/bin/sh
# The spelling machine in the real app, headless: run.sh KELVARA WORK
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }

"$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed 5 --script "$HERE/open.txt" > open.out 2>&1 \
  || fail "open run: exit code $(cat open.out)"
has cover.dump 'symbol="vrp.scene_cover"'
has play.dump 'symbol="vrp.scene_game"'
has play.dump 'name="group3"'
has play.dump 'name="machine"'
has play.dump 'symbol="vrp.word_'
has play.dump 'text="01/10"'
has play.log 'play vrp.s_bg'
has play.log 'play vrp.s_[a-z] '
has box.dump 'symbol="box_exit"'
has map.dump 'UIMap2'
hasnt map.dump 'UIGame'
has end.log 'stop vrp.s_bg'
echo "open scenario: ok"
