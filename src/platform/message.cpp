// The system's own message box.
#include "platform/message.h"

#include <SDL3/SDL.h>

#include "platform/platform.h"

bool plat_message(const char* title, const char* text) {
  SDL_Log("%s: %s", title, text);
#ifdef __EMSCRIPTEN__
  // A browser's only box is alert(), which holds up the whole page: the
  // game draws its own message page instead.
  return false;
#else
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, plat_video.window);
#endif
}
