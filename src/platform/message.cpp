// The system's own message box.
#include "platform/message.h"

#include <SDL3/SDL.h>

#include "platform/platform.h"

bool plat_message(const char* title, const char* text) {
  SDL_Log("%s: %s", title, text);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, plat_video.window);
}
