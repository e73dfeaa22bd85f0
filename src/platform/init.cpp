// Bringing up SDL, the window, the renderer, the audio device and the
// gamepad.
#include <cstdlib>

#include "platform/icon.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pad.h"
#include "platform/platform.h"

namespace {

bool is_maximized() {
  return (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_MAXIMIZED) != 0;
}


void maximize_window() {
  SDL_PumpEvents();
  SDL_SyncWindow(plat_video.window);
  if (!is_maximized()) {
    SDL_MaximizeWindow(plat_video.window);
    SDL_SyncWindow(plat_video.window);
  }
  SDL_Rect usable;
  if (!is_maximized() &&
      SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(plat_video.window), &usable) &&
      usable.w >= SCREEN_W && usable.h >= SCREEN_H) {
    SDL_SetWindowPosition(plat_video.window, usable.x, usable.y);
    SDL_SetWindowSize(plat_video.window, usable.w, usable.h);
  }
  SDL_RaiseWindow(plat_video.window);
}

bool phone_from_environment() {
  const char* v = SDL_getenv("VORPANE_PHONE");
  if (!v || !*v) return false;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return end != v && *end == '\0' && n != 0;
}

}  // namespace

void plat_initial_window_size(int usable_w, int usable_h, int* w, int* h) {
  *w = 1280;
  *h = 960;
  if (usable_w <= 0) return;
  while ((*w > usable_w || *h > usable_h) && *w > SCREEN_W) {
    *w -= SCREEN_W;
    *h -= SCREEN_H;
  }
}

bool plat_init(const char* title) {
  SDL_SetHint("SDL_WINDOW_ACTIVATE_WHEN_RAISED", "1");
  SDL_SetHint("SDL_WINDOW_ACTIVATE_WHEN_SHOWN", "1");
  SDL_SetHint("SDL_FORCE_RAISEWINDOW", "1");
  // Absolute tracking needs real warps, not SDL's relative-mode emulation.
  SDL_SetHint(SDL_HINT_MOUSE_EMULATE_WARP_WITH_RELATIVE, "0");

  if (!SDL_Init(SDL_INIT_VIDEO)) {
    plat_log("SDL_Init failed: %s", SDL_GetError());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMEPAD)) plat_open_pad();

  plat_video.audio_ok = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (plat_video.audio_ok) {
    plat_video.audio_device = SDL_OpenAudioDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, nullptr);
    if (plat_video.audio_device == 0) {
      plat_video.audio_ok = false;
      plat_log("no audio device (%s)", SDL_GetError());
    }
  }
  if (!plat_video.audio_ok) plat_log("no audio (%s) - continuing silently", SDL_GetError());

  if (!plat_open_window(title, plat_settings.maximize)) return false;
#ifndef __EMSCRIPTEN__
  // In a browser the page sizes the canvas, smaller than the screen on a
  // phone; a minimum would give it a drawing buffer of another size.
  SDL_SetWindowMinimumSize(plat_video.window, SCREEN_W, SCREEN_H);
#endif
  plat_set_window_icon(plat_video.window);

  plat_video.phone = phone_from_environment();
  if (plat_video.phone) plat_input.touch_last = true;

  SDL_SetRenderVSync(plat_video.renderer, 1);
  SDL_StartTextInput(plat_video.window);
  SDL_HideCursor();
  SDL_ShowWindow(plat_video.window);
  SDL_RaiseWindow(plat_video.window);
  SDL_SetWindowFocusable(plat_video.window, true);
  SDL_FlashWindow(plat_video.window, SDL_FLASH_BRIEFLY);
  if (plat_settings.maximize) maximize_window();

  const char* renderer_name = SDL_GetRendererName(plat_video.renderer);
  if (!plat_make_frame_textures(renderer_name && SDL_strcmp(renderer_name, "opengl") == 0
                                    ? SDL_PIXELFORMAT_ABGR8888
                                    : SDL_PIXELFORMAT_ARGB8888)) {
    // Without the screen texture nothing can be shown; treat it like a
    // window that could not be made.
    plat_log("window creation failed: %s", SDL_GetError());
    return false;
  }
  return true;
}
