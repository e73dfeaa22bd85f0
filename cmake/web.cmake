# The web build with Debian's Emscripten (package emscripten, 3.1.6): the
# game and the soak tool compiled to WebAssembly. Used by
# scripts/lib/web-build.sh (scripts/package web, scripts/web-check); SDL 3
# for the web comes from scripts/lib/deps-web.sh, named in CMAKE_PREFIX_PATH.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# What the build runs (the soak tool under node) reads the wasm from its
# file: node 18 and later have a global fetch that 3.1.6's loader would try
# on a file path instead.
find_program(VORPANE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${VORPANE_NODE};--no-experimental-fetch"
    CACHE STRING "Runs what the web build makes" FORCE)

# Libraries and CMake packages come from Emscripten's sysroot and the
# prefixes handed over, never from the host.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
