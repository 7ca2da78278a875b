#!/bin/sh
# Headless scenarios of the real app: run.sh KELVARA ENCIPHER SOURCE_ROOT WORK KEYS_HEADER
# The debug-mode scenario enciphers its configuration with the build's key
# text, read from the generated header and handed to the tool in the
# environment (never on a command line, never printed).
set -u
APP=$1 TOOL=$2 SRC=$3 WORK=$4 KEYS=$5
KELVARA_PRIVATE_KET=$(sed -n 's/^#define KELVARA_BUILD_PRIVATE_KET "\(.*\)"$/\1/p' "$KEYS")
export KELVARA_PRIVATE_KET
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK" && cd "$WORK" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
has() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }
hasnt() { ! grep -q -- "$2" "$1" || fail "$1 has: $2"; }
run() { # name size script [extra args]
  name=$1 size=$2 script=$3; shift 3
  "$APP" --headless --size "$size" --storage "$WORK/st_$name" --documents "$WORK/doc_$name" --script "$HERE/$script" "$@" \
    > "$name.out" 2>&1
  echo $?
}

[ "$(run map 1024x768 map.txt)" = 0 ] || fail "map run"
has map.dump 'UIMap2'
has map.dump 'symbol="ui_map2"'
has map.dump 'Robot name="" x=913.57 y=673.05 visible=true'
has map.dump 'name="setting_btn"'
has map.dump 'text="句子过桥"'
hasnt map.dump 'AppStartMovie'
has map.log 'ads.showBanner'
has map.dump 'name="tipsLayer"'  # the leaderboard started: its layers stand on the stage
has map.log 'play sound_b_bg2'

[ "$(run walk 1024x768 walk.txt)" = 0 ] || fail "walk run"
has walking.dump 'Arrow name="arrow" x=572.24 y=588.65 visible=true'
has walking.dump 'symbol="map.b7" name="b7" .* frame=2/2'
hasnt walking.dump 'Robot name="" x=913.57 y=673.05'
# Arrival launches the building's game: its host screen, or the failure tip
# while the game is not part of the app.
if ! grep -q 'UIGame' arrived.dump; then
  has arrived.dump 'Robot name="" x=572.24 y=588.65'
  has arrived.dump 'Arrow name="arrow" x=572.24 y=588.65 visible=false'
  has arrived.dump 'text="加载游戏失败"'
fi

[ "$(run ground 1024x768 ground.txt)" = 0 ] || fail "ground run"
has ground.dump 'Robot name="" x=692.71 y=419.85'
hasnt ground.dump 'text="加载游戏失败"'

[ "$(run back 1024x768 back.txt)" = 0 ] || fail "back run: exit code"
has back.dump 'text="再按一次将退出应用"'
[ ! -e after.dump ] || fail "the app went on after the second press"

[ "$(run slow 1024x768 back_slow.txt)" = 0 ] || fail "slow run"
has slow.dump 'text="再按一次将退出应用"'

[ "$(run settings 1024x768 settings.txt)" = 0 ] || fail "settings run"
has settings.dump 'BoxSetting'
has settings.dump 'text="排行榜"'
hasnt closed.dump 'BoxSetting'

for c in "960x640 ui_map2_ip4" "1136x640 ui_map2_ip5" "1280x800 ui_map2_ip4" "1920x1080 ui_map2_ip5"; do
  set -- $c
  [ "$(run "size$1" "$1" map.txt)" = 0 ] || fail "run at $1"
  has map.dump "symbol=\"$2\""
done

# Online parameters from a file: all on, advertising off, more-apps off, the leaderboard off.
params() { # name json
  printf '%s\n' "$2" > "$1.json"
  [ "$(run "$1" 1136x640 params.txt --params "$WORK/$1.json")" = 0 ] || fail "$1 run"
  for f in map settings game; do mv "$f.dump" "$1.$f.dump"; done
  mv game.log "$1.log"
}
params on '{"isShowAd":"true","isShowMore":"true","useRank":"true","spread":"0|x|http://127.0.0.1:9/a.png|http://127.0.0.1:9/"}'
has on.log 'ads.showBanner'
has on.settings.dump 'name="board_btn" .* alpha=1'
has on.settings.dump 'name="more_btn" .* alpha=1'
has on.game.dump 'Kva_skarnow name="" x=141.33 y=0'
params noads '{"isShowAd":"false"}'
hasnt noads.log 'ads\.'
params nomore '{"isShowMore":"false","spread":"0|x|http://127.0.0.1:9/a.png|http://127.0.0.1:9/"}'
has nomore.settings.dump 'name="more_btn" .* alpha=0.5'
has nomore.settings.dump 'name="board_btn" .* alpha=1'
has nomore.game.dump 'Kva_skarnow name="" x=0 y=0'
params norank '{"useRank":"false"}'
has norank.settings.dump 'name="board_btn" .* alpha=0.5'
hasnt norank.map.dump 'name="tipsLayer"'
has norank.settings.dump 'name="more_btn" .* alpha=0.5'
# Advertising off: no interstitial after a game's result either (the fish shooting's
# all-miss play, with no advertisement to close).
sed '/tapname adClose/d' "$HERE/../../skarnow/scenarios/miss.txt" > "$WORK/noadsgame.txt"
"$APP" --headless --storage "$WORK/st_noadsgame" --documents "$WORK/doc_noadsgame" --seed 11 \
  --params "$WORK/noads.json" --script "$WORK/noadsgame.txt" > noadsgame.out 2>&1 || fail "no-ads game run"
has end.dump 'text="得分：0"'
hasnt end.log 'ads\.'

# Debug mode from c.config: the debug log is shown and the movie skipped.
mkdir -p debugroot/lib2/data
cp "$SRC/lib2/data/data.word" debugroot/lib2/data/
ln -s "$SRC/assets" debugroot/assets
printf '<config><debugMode value="1"/></config>\n' > debug.xml
"$TOOL" enc --key-env KELVARA_PRIVATE_KET debug.xml debugroot/lib2/c.config > /dev/null 2>&1 || fail "encipher"
[ "$(run debug 1024x768 map.txt --resources "$WORK/debugroot/lib2")" = 0 ] || fail "debug run"
has map.dump 'name="debug_bg" .* visible=true'
has map.dump 'text=".*激活窗口'
has map.log '激活窗口'
has map.dump 'UIMap2'
# The resource root is the folder given, whatever its name; the asset libraries sit beside it.
mkdir -p named/res && ln -s "$SRC/assets" named/assets
for f in c.config data que; do ln -s "$SRC/lib2/$f" "named/res/$f"; done
[ "$(run named 1024x768 map.txt --resources "$WORK/named/res")" = 0 ] || fail "named root run: $(cat named.out)"
has map.dump 'UIMap2'
# Without its asset folder, or without the shell's library, the app says so and stops.
mkdir -p bare/lib2 && for f in c.config data que; do ln -s "$SRC/lib2/$f" "bare/lib2/$f"; done
[ "$(run bare 1024x768 map.txt --resources "$WORK/bare/lib2")" = 2 ] || fail "no assets: exit code"
has bare.out 'no asset folder'
mkdir -p bare/assets && ln -s "$SRC/assets/hostscreen" bare/assets/hostscreen
[ "$(run noshell 1024x768 map.txt --resources "$WORK/bare/lib2")" = 2 ] || fail "no shell library: exit code"
has noshell.out 'the shell asset library is missing'
# A window without a display: a clear message, exit code 2.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$APP" --run-ms 100 --storage "$WORK/st_nd" --documents "$WORK/doc_nd" \
  > nodisplay.out 2>&1
[ $? = 2 ] || fail "no display: exit code"
has nodisplay.out 'no display found'
echo "shell scenarios passed"
