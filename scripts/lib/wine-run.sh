#!/usr/bin/env bash
# Runs a Windows program of a cross build under Wine:
#   scripts/lib/wine-run.sh PROGRAM.exe [ARGS...]
# The Wine prefix is WINEPREFIX when set, otherwise "wineprefix" in the
# program's folder (the build folder): made on first use, and kept apart
# from the user's own. Wine's own chatter is off, and it never offers to
# install Mono or Gecko. Without DISPLAY Wine draws nothing (the tests use
# SDL's offscreen driver).
set -euo pipefail
program="$1"
shift
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$program")" && pwd)/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Debian's wine64 package keeps its loader out of PATH (the wine package
# adds a wrapper there).
wine="$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)"
if [ ! -e "$WINEPREFIX/.vorpane-ready" ]; then
  mkdir -p "$WINEPREFIX"
  # One maker at a time: build steps and tests may start together.
  (
    flock 9
    if [ ! -e "$WINEPREFIX/.vorpane-ready" ]; then
      "$wine" wineboot --init >/dev/null 2>&1 || true
      "$(command -v wineserver || echo /usr/lib/wine/wineserver)" -w 2>/dev/null || true
      touch "$WINEPREFIX/.vorpane-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$program" "$@"
