// The message screen: the system's message box, or a page of its own drawn
// with the built-in fonts.
#include "platform/message.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "setup/diagnostics.h"

const Palette PLAT_MESSAGE_PALETTE = {{
    {0, 0, 0},
    {0x1000, 0x1800, 0x2600},
    {0xE800, 0xE800, 0xE800},
    {0xFFFF, 0xD800, 0x3000},
}};

namespace {

constexpr uint8_t BACKGROUND = 1, TEXT = 2, GOLD = 3;
constexpr uint64_t MESSAGE_TIMEOUT_MS = 120000;
constexpr int SC_D = 7, SC_Q = 20, SC_RETURN = 40, SC_ESCAPE = 41, SC_SPACE = 44;
constexpr int SC_RIGHT = 79, SC_LEFT = 80;

void draw_page(const char* title, const PlatWrappedText& text) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, BACKGROUND);
  gfx_draw_big_text(40, 60, title, GOLD);
  for (int j = 0; j < text.count; j++) gfx_draw_small_text(40, 100 + 12 * j, text.lines[j], TEXT);
  gfx_draw_small_text(40, 438, "left/right or D: what the game can see", GOLD);
  gfx_draw_small_text(40, 450, "any other key, button or tap carries on", GOLD);
  plat_show();
  plat_present_frame();
}

// Keeps presenting (and pumping) for ms milliseconds.
void present_for(uint64_t ms, uint32_t step) {
  const uint64_t end = plat_now_ms() + ms;
  do {
    plat_pump_events();
    plat_present_frame();
    plat_delay_ms(step);
  } while (plat_now_ms() < end);
}

}  // namespace

bool plat_message_dismissed(uint64_t shown_at) {
  char c;
  if (plat_take_char(&c)) return true;
  if (plat_take_click(nullptr, nullptr)) return true;
  if (plat_pad_face_held() || plat_pad_start_held()) return true;
  if (plat_key_held(SC_RETURN)) return true;
  if (plat_key_held(SC_ESCAPE)) return true;  // also the back key, middle button, touch back
  if (plat_key_held(SC_SPACE)) return true;
  if (plat_key_held(SC_Q)) return true;
  return plat_now_ms() - shown_at > MESSAGE_TIMEOUT_MS;
}

void plat_wrap_message(const char* text, PlatWrappedText* out) {
  out->count = 0;
  const char* p = text ? text : "";
  while (*p && out->count < PLAT_MESSAGE_LINES) {
    size_t n = std::strlen(p);
    size_t take = n;
    size_t next = n;
    if (n > (size_t)PLAT_MESSAGE_WIDTH) {
      take = next = PLAT_MESSAGE_WIDTH;
      // The last blank among the first 93 characters, not the very first.
      for (size_t i = PLAT_MESSAGE_WIDTH - 1; i > 0; i--)
        if (p[i] == ' ') {
          take = i;
          next = i + 1;
          break;
        }
    }
    std::memcpy(out->lines[out->count], p, take);
    out->lines[out->count][take] = '\0';
    out->count++;
    p += next;
    while (*p == ' ') p++;
  }
}

void plat_message(const char* title, const char* text) {
  SDL_Log("%s: %s", title, text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, plat_video.window)) return;
  if (!plat_video.window || !plat_video.renderer || !plat_video.screen_tex) return;

  plat_set_palette(PLAT_MESSAGE_PALETTE, true);
  PlatWrappedText wrapped;
  plat_wrap_message(text, &wrapped);
  const uint64_t shown_at = plat_now_ms();
  for (;;) {
    draw_page(title, wrapped);
    if (plat_is_headless()) return;
    if (plat_key_held(SC_D) || plat_key_held(SC_LEFT) || plat_key_held(SC_RIGHT)) {
      setup_diag_page();
      plat_set_palette(PLAT_MESSAGE_PALETTE, true);
      // Long enough that the key that closed the diagnostics does not act here.
      present_for(150, 1);
      continue;
    }
    if (plat_message_dismissed(shown_at)) return;
    present_for(16, 1);
  }
}
