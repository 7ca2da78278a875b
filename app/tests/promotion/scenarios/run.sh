#!/bin/sh
# Headless runs of the real app whose online parameters point "spread" at the
# local picture server: run.sh KELVARA PICTURE_SERVER WORK
set -u
APP=$1 SERVER=$2 WORK=$3
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1

# The server runs until its input closes: fd 3 holds the fifo it reads.
mkfifo server.in
python3 "$SERVER" < server.in > server.out 2> server.err &
SERVER_PID=$!
exec 3> server.in
stop() { exec 3>&-; wait "$SERVER_PID" 2>/dev/null; }
trap stop EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }
i=0
while ! grep -q '^PORT ' server.out 2>/dev/null; do
  i=$((i + 1)); [ $i -le 600 ] || fail "the picture server did not start in a minute"; sleep 0.1
done
BASE="http://127.0.0.1:$(sed -n 's/^PORT //p' server.out)"

run() { # name script spread-list
  printf '{"isShowMore":"true","spreadCountPerDay":"0","spread":"%s"}\n' "$3" > "$1.json"
  "$APP" --headless --size 1280x720 --storage "$WORK/st_$1" --documents "$WORK/doc_$1" \
    --params "$WORK/$1.json" --script "$HERE/$2" > "$1.out" 2>&1 || fail "$1 run: exit code"
  for f in start shown closed; do [ -e "$f.dump" ] && mv "$f.dump" "$1.$f.dump"; done
  [ -e shown.png ] && mv shown.png "$1.png"
  mv more.log "$1.log"
}

# Start-up takes the list; the settings box's more-apps button shows entry 0,
# a tap on the picture opens its address, the close button takes it down.
run zero more.txt "3||Sums||$BASE/pic/640x480/sums.png||$BASE/app/sums\\n0||Word Fun||$BASE/pic/640x640/zero.png||$BASE/app/word-fun"
has zero.start.dump 'UIMap2'
hasnt zero.start.dump 'BoxSpread'
has zero.shown.dump 'name="more_btn" .* alpha=1'
has zero.shown.dump 'BoxSpread name="" x=0 y=0 visible=true'
has zero.shown.dump 'ImageLoader name="img" x=280 y=0'
has zero.shown.dump 'name="close_btn" x=955 y=45 visible=true'
has zero.shown.dump '^  Black '
has zero.log "browser.open url=$BASE/app/word-fun"
hasnt zero.log "$BASE/app/sums"
hasnt zero.closed.dump 'BoxSpread'
hasnt zero.closed.dump '^  Black '
has zero.closed.dump 'BoxSetting'
has st_zero/sprxx.sav '"showCount":1'

# Without an entry 0 one is picked at random; its picture loads the same way.
run random more.txt "7||Only||$BASE/pic/854x480/only.png||$BASE/app/only"
has random.shown.dump 'BoxSpread name="" x=0 y=0 visible=true'
has random.log "browser.open url=$BASE/app/only"

# A picture that is not there: the promotion goes at once and the settings box stays usable.
run missing missing.txt "0||Gone||$BASE/missing.png||$BASE/app/gone"
hasnt missing.shown.dump 'BoxSpread'
hasnt missing.shown.dump '^  Black '
has missing.shown.dump 'BoxSetting'
hasnt missing.log 'browser.open'
echo "promotion scenarios passed"
