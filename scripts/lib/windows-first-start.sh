#!/usr/bin/env bash
# A Windows player's first start, under Wine in a real X window (Xvfb with
# openbox), driven by synthetic keys:
#   bash scripts/lib/windows-first-start.sh WIN_BUILD LINUX_BUILD
# vorpane.exe and SDL3.dll alone in a folder whose name has accented
# letters, with the stand-in download (LINUX_BUILD/demo/vorpane-demo.zip)
# beside them, started from another folder in a fresh Wine prefix: the
# "Found your copy" screen shows; Return makes the artwork into
# vorpane_classic_assets beside the program, equal byte for byte to the
# Linux build's demo artwork; the intro and the title menu follow; "q"
# quits with status 0. Progress is read from the program's log, which a
# Windows GUI program sends to the debugger: Wine's debug channel for it
# prints it. The screenshots stay in WIN_BUILD/windows-first-start.
set -euo pipefail
cd "$(dirname "$0")/../.."
win="$1"
linux="$2"
check_name=windows-first-start
. scripts/lib/xwindow.sh

work="$(mktemp -d)"
shots="$win/windows-first-start"
rm -rf "$shots"
mkdir -p "$shots"
cleanup() {
  stop_x
  WINEPREFIX="$work/prefix" "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_x

game_dir="$work/Spiele für Vorpane – Café"
mkdir -p "$game_dir" "$work/cwd"
cp "$win/vorpane.exe" "$win/SDL3.dll" "$game_dir/"
cp "$linux/demo/vorpane-demo.zip" "$game_dir/"
log="$work/log"
: >"$log"
(cd "$work/cwd" && WINEPREFIX="$work/prefix" WINEDEBUG=-all,+debugstr,warn+seh SDL_AUDIO_DRIVER=dummy \
  exec "$OLDPWD/scripts/lib/wine-run.sh" "$game_dir/vorpane.exe") >>"$log" 2>&1 &
game=$!
x_pids+=("$game")

# The first start in a fresh Wine prefix makes the prefix first: allow minutes.
wait_log() {
  for _ in $(seq 1800); do
    grep -qF -- "$1" "$log" && return 0
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  grep -qF -- "$1" "$log" || fail "no '$1' in the log; it ends: $(tail -n 5 "$log")"
}
find_window() {
  local seen=""
  win_id=""
  for _ in $(seq 100); do
    win_id="$(xdotool search --onlyvisible --name '^Vorpane \(SDL3 port\)$' 2>/dev/null | head -n 1 || true)"
    [ -n "$win_id" ] && [ "$win_id" = "$seen" ] && return 0
    seen="$win_id"
    sleep 0.3
  done
  fail "no window"
}
press() {
  xdotool windowactivate --sync "$win_id" >/dev/null 2>&1 || true
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

wait_log "vorpane: found a game zip at 'Z:"
wait_log "vorpane-demo.zip'"
find_window
sleep 1
shot "$win_id" "$work/shot.xwd"
to_png "$work/shot.xwd" "$shots/found-your-copy.png"
press Return
wait_log "convert: done: 249 files"
[ -f "$game_dir/vorpane_classic_assets/spr/shooter.bmp" ] || fail "no artwork beside the program"
diff -r "$game_dir/vorpane_classic_assets" "$linux/demo/artwork" >&2 ||
  fail "the artwork made under Wine differs from the Linux build's"
wait_title "$win_id"
shot "$win_id" "$work/shot.xwd"
to_png "$work/shot.xwd" "$shots/title.png"
press q
status=0
wait "$game" || status=$?
[ "$status" = 0 ] || fail "status $status after q on the title; the log ends: $(tail -n 8 "$log")"
cp "$log" "$shots/log.txt"
echo "windows-first-start: in '$(basename "$game_dir")' the download beside vorpane.exe made the same artwork as on Linux, the title showed (rules #$title) and q quit with status 0"
