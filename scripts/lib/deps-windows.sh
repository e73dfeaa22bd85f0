#!/usr/bin/env bash
# Installs what the Windows cross build needs, and nothing twice.
#   bash scripts/lib/deps-windows.sh
# Prints, as its last line, the CMake prefixes to hand to the cross build
# (SDL 3 and GoogleTest built for Windows, separated by ";").
#
# 1. Debian packages: the MinGW-w64 cross compilers (POSIX thread model),
#    zlib for MinGW (the tools and tests only), Wine (64-bit) to run what is
#    built, and Debian's googletest sources.
# 2. SDL 3 for Windows: cross-built from the same Debian source tarball as
#    the Linux build of scripts/deps (scripts/lib/sdl-source.sh), once, into
#    ${XDG_CACHE_HOME:-~/.cache}/vorpane/sdl3-mingw-<version>. Debian's
#    tarball (+ds) leaves out the compiled shaders of the Direct3D, Vulkan
#    and GPU back ends, which no tool here can remake: this SDL draws with
#    OpenGL, or with its software renderer where there is no OpenGL.
# 3. GoogleTest for Windows: Debian's /usr/src/googletest built with the
#    same toolchain, once, into .../gtest-mingw-<version>.
set -euo pipefail
cd "$(dirname "$0")/../.."

log() { printf 'deps-windows: %s\n' "$*" >&2; }

. scripts/lib/apt.sh

# --- 1. Debian packages ----------------------------------------------------
PACKAGES=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev wine64 googletest cmake ninja-build zip unzip xz-utils
)
apt_install_missing "${PACKAGES[@]}"

toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/vorpane"
mkdir -p "$CACHE_ROOT"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT


# --- 2. SDL 3 ----------------------------------------------------------------
. scripts/lib/sdl-source.sh
tarball="$(sdl_source_tarball)"
version="$(sdl_source_version "$tarball")"
sdl_prefix="$CACHE_ROOT/sdl3-mingw-$version"
if [ -e "$sdl_prefix/.complete" ]; then
  log "using cached SDL $version for Windows in $sdl_prefix"
else
  log "cross-building SDL $version for Windows"
  mkdir -p "$work/sdl"
  tar -xf "$tarball" -C "$work/sdl"
  srcdir="$(find "$work/sdl" -maxdepth 1 -mindepth 1 -type d | head -n 1)"
  rm -rf "$sdl_prefix"
  cmake -S "$srcdir" -B "$work/sdl-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF \
    -DSDL_EXAMPLES=OFF -DSDL_INSTALL_TESTS=OFF \
    -DSDL_RENDER_D3D=OFF -DSDL_RENDER_D3D11=OFF -DSDL_RENDER_D3D12=OFF \
    -DSDL_RENDER_VULKAN=OFF -DSDL_GPU=OFF >&2
  cmake --build "$work/sdl-build" -j "${VORPANE_JOBS:-2}" >&2
  cmake --install "$work/sdl-build" >&2
  install -m 644 "$srcdir/LICENSE.txt" "$sdl_prefix/LICENSE.txt"
  touch "$sdl_prefix/.complete"
  log "SDL $version for Windows installed in $sdl_prefix"
fi

# --- 3. GoogleTest -----------------------------------------------------------
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest_prefix="$CACHE_ROOT/gtest-mingw-${gtest_version%%-*}"
if [ -e "$gtest_prefix/.complete" ]; then
  log "using cached GoogleTest for Windows in $gtest_prefix"
else
  log "cross-building GoogleTest $gtest_version for Windows"
  rm -rf "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$work/gtest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF >&2
  cmake --build "$work/gtest-build" -j "${VORPANE_JOBS:-2}" >&2
  cmake --install "$work/gtest-build" >&2
  touch "$gtest_prefix/.complete"
  log "GoogleTest for Windows installed in $gtest_prefix"
fi

echo "$sdl_prefix;$gtest_prefix"
