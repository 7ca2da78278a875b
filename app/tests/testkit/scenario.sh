# The start of a game's scenarios/run.sh KELVARA WORK, sourced by it: the work
# folder made anew and entered, a scripted run of the real app, and the checks
# of the files (tree dumps, sound logs) such a run leaves.
set -u
APP=$1 WORK=$2
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }
# run NAME SEED: the app, headless at 1024x768 with storage and documents in
# the work folder, plays the script NAME.txt beside run.sh; its output goes to NAME.out.
run() {
  "$APP" --headless --size 1024x768 --storage "$WORK/st" --documents "$WORK/doc" --seed "$2" --script "$HERE/$1.txt" \
    > "$1.out" 2>&1 || fail "$1 run: exit code $?: $(cat "$1.out")"
}
# Back on the map, the game's host screen gone.
onMap() {
  has "$1" 'UIMap2'
  hasnt "$1" 'UIGame'
}
