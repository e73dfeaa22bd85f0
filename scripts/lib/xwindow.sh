# Helpers for checking the game in a real X window, sourced by the scripts
# that do (window-check, first-start-check):
#   start_x         Xvfb (1920 x 1200) with the openbox window manager on a
#                   free display, exported as DISPLAY; stopped by stop_x
#   shot WIN FILE   the window (or "root") as an xwd dump (tried again while
#                   the window is between states and cannot be read)
#   at FILE X Y     one pixel of a dump as RRGGBB
#   to_png FILE PNG a dump as a PNG file, for looking at
#   wait_title WIN  waits through the intro for the title screen (a space
#                   now and then cuts the intro short); its rules' colour
#                   in $title
#   fail MESSAGE    prints "NAME: MESSAGE" (NAME from $check_name) and exits 1
# Scripts keep their own scratch folder and add the processes they start to
# the x_pids array, which stop_x ends.

x_pids=()

fail() { echo "${check_name:-check}: $*" >&2; exit 1; }

start_x() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  x_pids+=($!)
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
  openbox --sm-disable >/dev/null 2>&1 &
  x_pids+=($!)
  sleep 0.5
}

stop_x() {
  local p
  for p in "${x_pids[@]}"; do kill "$p" 2>/dev/null || true; done
}

shot() {
  local target=(-id "$1")
  [ "$1" = root ] && target=(-root)
  for _ in $(seq 20); do
    xwd "${target[@]}" -silent >"$2" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "cannot read the window $1"
}

# An xwd dump: a big-endian header, a colour map of 12-byte entries, then
# rows of pixels, blue first, of 32 bits (a window) or 24 (the root of
# Xvfb's 24-bit screen).
at() {
  field() { od -An -t u4 --endian=big -j "$2" -N 4 "$1" | tr -d ' '; }
  local header ncolors bpl bytes offset
  header="$(field "$1" 0)"; ncolors="$(field "$1" 76)"; bpl="$(field "$1" 48)"
  bytes=$(($(field "$1" 44) / 8))
  offset=$((header + ncolors * 12 + $3 * bpl + $2 * bytes))
  od -An -t x1 -j "$offset" -N 3 "$1" | awk '{ print $3 $2 $1 }'
}

to_png() {
  python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
d = open(sys.argv[1], 'rb').read()
header, w, h = struct.unpack('>I', d[0:4])[0], *struct.unpack('>2I', d[16:24])
bpp, bpl = struct.unpack('>2I', d[44:52])
ncolors = struct.unpack('>I', d[76:80])[0]
start, n = header + ncolors * 12, bpp // 8
rows = b''.join(b'\0' + bytes(c for x in range(w)
                              for c in d[start + y * bpl + n * x: start + y * bpl + n * x + 3][::-1])
                for y in range(h))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
open(sys.argv[2], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>2I5B', w, h, 8, 2, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(rows, 6)) + chunk(b'IEND', b''))
PY
}

# The title screen's rules: column 380 and rows 405 and 218 of the screen,
# each shown two window pixels wide in a 1280 x 960 window. A key now and
# then cuts the intro's colour cycling short (on the title it only clicks).
wait_title() {
  local dump i r1 r2 r3
  dump="$(mktemp)"
  title=""
  for i in $(seq 80); do
    shot "$1" "$dump"
    r1="$(at "$dump" 760 600)"; r2="$(at "$dump" 400 810)"; r3="$(at "$dump" 1000 436)"
    # Light blue: the same at all three and more blue than red (the flashes
    # turn whole screens grey, which would match too).
    if [ "$r1" = "$r2" ] && [ "$r2" = "$r3" ] && [ $((16#${r1:4:2} > 16#${r1:0:2} + 64)) = 1 ]; then
      title="$r1"
      break
    fi
    [ $((i % 4)) = 0 ] && xdotool key --window "$1" space
    sleep 0.5
  done
  rm -f "$dump"
  [ -n "$title" ] || fail "no title screen after the intro (pixels $r1 $r2 $r3)"
}
