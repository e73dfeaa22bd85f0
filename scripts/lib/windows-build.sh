# The Windows cross build's folder, configured. Sourced by
# scripts/windows-check and scripts/lib/package-windows.sh; defines
#   windows_configure DIR   installs what is missing (deps-windows.sh) and
#                           configures DIR for 64-bit Windows: MinGW-w64,
#                           the cross-built SDL and GoogleTest, warnings as
#                           errors, no benchmarks, compiles through ccache
#                           as scripts/configure does
# windows_configure DIR [ICON]: ICON, when the file exists, is the .ico
# that vorpane.exe carries (the Linux build's make_icons draws it).
windows_configure() {
  local dir="$1" icon="${2:-}" prefixes launcher
  prefixes="$(bash scripts/lib/deps-windows.sh | tail -n 1)"
  local args=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
              "-DCMAKE_PREFIX_PATH=$prefixes" -DVORPANE_WERROR=ON -DVORPANE_BENCH=OFF
              -DZLIB_USE_STATIC_LIBS=ON)
  if command -v ccache >/dev/null; then
    launcher="env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;ccache"
    args+=("-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher")
  fi
  if [ -n "$icon" ] && [ -f "$icon" ]; then args+=("-DVORPANE_WINDOWS_ICON=$icon"); fi
  cmake -S . -B "$dir" "${args[@]}" >/dev/null
}
