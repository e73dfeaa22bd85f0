// The window's record for the whole run, and the one way out of the
// program.
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

PlatVideo plat_video;

void plat_quit(int code) {
  if (plat_video.backdrop_tex) SDL_DestroyTexture(plat_video.backdrop_tex);
  if (plat_video.screen_tex) SDL_DestroyTexture(plat_video.screen_tex);
  if (plat_video.renderer) SDL_DestroyRenderer(plat_video.renderer);
  if (plat_video.window) SDL_DestroyWindow(plat_video.window);
  SDL_Quit();
  std::exit(code);
}

bool plat_is_headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}
