// The system entry: hands control to SDL, which runs the program's main.
#define SDL_MAIN_HANDLED 1
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include "app/startup.h"
#include "settings/location.h"
#include "setup/message_page.h"

namespace {

int run(int argc, char* argv[]) {
#if defined(VORPANE_INSTALLED)
  // A program built for installing never writes beside itself, and its
  // messages name what the package installs.
  art_places.installed = true;
#endif
#if defined(VORPANE_INSTALLED_EXTRACT_TOOL)
  setup_shipped = {VORPANE_INSTALLED_EXTRACT_TOOL, "the manual page vorpane(6)"};
#elif defined(__EMSCRIPTEN__)
  // The page ships no tools: the desktop game's are the way round.
  setup_shipped = {"the desktop game's extract_assets", "the desktop game's README"};
#endif
  return SDL_RunApp(argc, argv, app_main, nullptr);
}

}  // namespace

#if defined(_WIN32)
#include <windows.h>
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return run(0, nullptr); }
#else
// SDL recovers the command line by itself only on Windows; elsewhere it is
// handed over, or the artwork folder argument would be lost.
int main(int argc, char* argv[]) { return run(argc, argv); }
#endif
