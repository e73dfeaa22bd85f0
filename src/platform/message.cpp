// The system's own message box.
#include "platform/message.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text.h"

bool plat_message(const char* title, const char* text) {
  plat_log("%s: %s", title, text);
#ifdef __EMSCRIPTEN__
  // A browser's only box is alert(), which holds up the whole page: the
  // game draws its own message page instead.
  return false;
#else
  // Some systems' boxes (SDL's own on X11) never wrap: one long line makes
  // a box wider than the screen, its text cut off at the edge.
  const char* shown = text ? text : "";
  const size_t n = std::strlen(shown);
  // A cut without a blank adds a line feed at least every half width.
  const size_t size = n + n / (PLAT_MESSAGE_BOX_WIDTH / 2) + 2;
  char* wrapped = static_cast<char*>(SDL_malloc(size));
  if (wrapped) {
    plat_wrap_text(wrapped, size, shown, PLAT_MESSAGE_BOX_WIDTH);
    shown = wrapped;
  }
  const bool ok =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, shown, plat_video.window);
  SDL_free(wrapped);
  return ok;
#endif
}
