#!/usr/bin/env bash
# Installs what the web build needs, and nothing twice.
#   bash scripts/lib/deps-web.sh
# Prints, as its last line, the prefix of SDL 3 built for the web.
#
# 1. Debian packages: Emscripten (with its clang, lld, binaryen and the
#    prebuilt C and C++ libraries), Node.js to run what it builds, Chromium
#    for the browser check, and Python 3 to serve the page.
# 2. The browser check's own npm packages (web/check/package-lock.json:
#    playwright-core, which drives the system's chromium), installed with
#    `npm ci` into web/check/node_modules when the lock file changes.
# 3. SDL 3 for the web: built with emcmake from the same Debian source
#    tarball as the Linux build (scripts/lib/sdl-source.sh), once, into
#    ${XDG_CACHE_HOME:-~/.cache}/vorpane/sdl3-web-<version>, static, with
#    cmake/em-js-deps.h forced into its compile (Emscripten 3.1.6 lacks the
#    EM_JS_DEPS macro SDL uses).
set -euo pipefail
cd "$(dirname "$0")/../.."

log() { printf 'deps-web: %s\n' "$*" >&2; }

. scripts/lib/apt.sh

# --- 1. Debian packages ----------------------------------------------------
PACKAGES=(emscripten chromium python3 cmake ninja-build xz-utils gzip)
# Node.js may come from elsewhere than Debian; any node 18 or newer serves.
node=()
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then node=(nodejs npm); fi
apt_install_missing "${PACKAGES[@]}" "${node[@]}"

# --- 2. The browser check's npm packages -----------------------------------
lock=web/check/package-lock.json
stamp=web/check/node_modules/.lock-installed
if [ ! -f "$stamp" ] || ! cmp -s "$lock" "$stamp"; then
  log "installing the browser check's packages (npm ci)"
  (cd web/check && npm ci --no-audit --no-fund --ignore-scripts >&2)
  cp "$lock" "$stamp"
fi

# --- 3. SDL 3 for the web ----------------------------------------------------
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/vorpane"
mkdir -p "$CACHE_ROOT"
. scripts/lib/sdl-source.sh
tarball="$(sdl_source_tarball)"
version="$(sdl_source_version "$tarball")"
sdl_prefix="$CACHE_ROOT/sdl3-web-$version"
if [ -e "$sdl_prefix/.complete" ]; then
  log "using cached SDL $version for the web in $sdl_prefix"
else
  log "building SDL $version for the web"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/sdl"
  tar -xf "$tarball" -C "$work/sdl"
  srcdir="$(find "$work/sdl" -maxdepth 1 -mindepth 1 -type d | head -n 1)"
  rm -rf "$sdl_prefix"
  compat="$PWD/cmake/em-js-deps.h"
  emcmake cmake -S "$srcdir" -B "$work/sdl-build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DCMAKE_C_FLAGS="-include $compat" -DCMAKE_CXX_FLAGS="-include $compat" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF \
    -DSDL_EXAMPLES=OFF -DSDL_INSTALL_TESTS=OFF -DSDL_CAMERA=OFF >&2
  cmake --build "$work/sdl-build" -j "${VORPANE_JOBS:-2}" >&2
  cmake --install "$work/sdl-build" >&2
  install -m 644 "$srcdir/LICENSE.txt" "$sdl_prefix/LICENSE.txt"
  touch "$sdl_prefix/.complete"
  log "SDL $version for the web installed in $sdl_prefix"
fi

echo "$sdl_prefix"
