# The web build's folder, configured. Sourced by scripts/web-check and
# scripts/lib/package-web.sh; defines
#   web_configure DIR   installs what is missing (deps-web.sh) and configures
#                       DIR for the browser: Emscripten through
#                       cmake/web.cmake, the web SDL, warnings as errors, no
#                       tests or benchmarks (the game and the soak tool), a
#                       Release build (the link itself runs at -O1), compiles
#                       through ccache as scripts/configure does
web_configure() {
  local dir="$1" prefix launcher
  prefix="$(bash scripts/lib/deps-web.sh | tail -n 1)"
  # Emscripten 3.1.6's JavaScript tools find acorn among Debian's node modules.
  export NODE_PATH=/usr/share/nodejs
  local args=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/web.cmake"
              "-DCMAKE_PREFIX_PATH=$prefix" -DCMAKE_BUILD_TYPE=Release
              -DVORPANE_WERROR=ON -DVORPANE_TESTS=OFF -DVORPANE_BENCH=OFF)
  if command -v ccache >/dev/null; then
    launcher="env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;ccache"
    args+=("-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher")
  fi
  cmake -S . -B "$dir" "${args[@]}" >/dev/null
}
