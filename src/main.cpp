// The system entry: hands control to SDL, which runs the program's main.
#define SDL_MAIN_HANDLED 1
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include "app/startup.h"

#if defined(_WIN32)
#include <windows.h>
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return SDL_RunApp(0, nullptr, app_main, nullptr);
}
#else
int main(int argc, char* argv[]) {
  // SDL recovers the command line by itself only on Windows; elsewhere it is
  // handed over, or the artwork folder argument would be lost.
  return SDL_RunApp(argc, argv, app_main, nullptr);
}
#endif
