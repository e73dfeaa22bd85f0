# Cross build for 64-bit Windows with Debian's MinGW-w64 toolchain (the
# g++-mingw-w64-x86-64-posix package: the POSIX thread model, whose
# std::thread and std::mutex the C++ library needs). Used by
# scripts/lib/deps-windows.sh for SDL and GoogleTest and by
# scripts/windows-check for the game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORPANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORPANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORPANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VORPANE_MINGW}-windres)
set(CMAKE_AR ${VORPANE_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VORPANE_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries, headers and CMake packages come from the toolchain's own root
# and the prefixes handed over in CMAKE_PREFIX_PATH, never from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VORPANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
