// The system entry: hands control to SDL, which runs the program's main.
// "--version" and "--help" are answered here, before SDL starts.
#define SDL_MAIN_HANDLED 1
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screens/version.h"
#include "settings/location.h"

#if defined(_WIN32)
#include <windows.h>
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return SDL_RunApp(0, nullptr, plat_main, nullptr);
}
#else
int main(int argc, char* argv[]) {
#if defined(VORPANE_INSTALLED)
  art_places.installed = true;
#endif
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("vorpane %s (%s)\n", UI_BUILD_TAG, UI_BUILD_STAMP);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::printf(
        "usage: vorpane [ARTWORK_FOLDER]\n"
        "Starts the game on its artwork folder: the one given, else the one it finds\n"
        "or makes from the old game's download (see vorpane(6)).\n"
        "  --version  print the build and stop\n"
        "  --help     print this and stop\n");
    return 0;
  }
  // SDL recovers the command line by itself only on Windows; elsewhere it is
  // handed over, or the artwork folder argument would be lost.
  return SDL_RunApp(argc, argv, plat_main, nullptr);
}
#endif
