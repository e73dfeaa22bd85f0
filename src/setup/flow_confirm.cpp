// The "Found your copy" screen.
#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "setup/flow.h"

const Palette SETUP_PALETTE = {{
    {0, 0, 0},
    {0x1000, 0x1800, 0x2600},
    {0xE800, 0xE800, 0xE800},
    {0x7800, 0x8000, 0x8800},
    {0x2800, 0x5000, 0x3800},
    {0xFFFF, 0xFFFF, 0xFFFF},
    {0x60FF, 0xD000, 0x80FF},
    {0xFFFF, 0xD800, 0x3000},
}};

namespace {

constexpr int YES_KEYS[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE};
constexpr int NO_KEYS[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B, SDL_SCANCODE_AC_BACK,
                           SDL_SCANCODE_Q};

bool any_held(const int* keys, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (plat_key_held(keys[i])) return true;
  return false;
}

void draw_confirm(const char* path_line) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, SETUP_BACKGROUND);
  gfx_draw_big_text(40, 40, "Found your copy of Vorpane", SETUP_TITLE);
  gfx_draw_small_text(40, 90, path_line, SETUP_TEXT);
  gfx_draw_small_text(40, 120,
                      "The game does not come with Brindlex's artwork, sounds or fonts. It can make "
                      "its own",
                      SETUP_DIM);
  gfx_draw_small_text(
      40, 132, "from this zip - once, in a few seconds - and keeps them in its own folder.",
      SETUP_DIM);
  gfx_fill_rect(34, 200, 572, 26, SETUP_BAR);
  gfx_draw_big_text(46, 205, "Make the artwork now", SETUP_BAR_TEXT);
  gfx_draw_small_text(40, 236, "Start / A / Return / click", SETUP_DIM);
  gfx_fill_rect(34, 290, 572, 20, SETUP_BACKGROUND);
  gfx_draw_small_text(46, 296, "Choose a different file instead", SETUP_TEXT);
  gfx_draw_small_text(40, 318, "B / Esc / Back", SETUP_DIM);
  plat_show();
  plat_present_frame();
}

}  // namespace

void setup_path_line(const char* path, char* out, size_t size) {
  // The end of a long path names the zip or the folder: it is what shows.
  const size_t n = std::strlen(path);
  if (n > 88)
    plat_format(out, size, "...%s", path + n - 85);
  else
    plat_copy(out, size, path);
}

bool setup_confirm_zip(const char* zip_path) {
  if (plat_is_headless()) return false;
  plat_set_palette(SETUP_PALETTE, true);
  char path_line[PLAT_LINE_BYTES];
  setup_path_line(zip_path, path_line, sizeof path_line);
  // The key that brought the player here must not answer.
  plat_wait_ms(300);
  plat_clear_input();
  for (;;) {
    const SetupAnswer answer = setup_confirm_pass(path_line);
    if (answer != SETUP_WAITING) return answer == SETUP_YES;
    plat_pump_events();
    plat_idle();
  }
}

SetupAnswer setup_confirm_pass(const char* path_line) {
  draw_confirm(path_line);
  const bool yes =
      any_held(YES_KEYS, SDL_arraysize(YES_KEYS)) || plat_pad_yes_held() || plat_pad_start_held();
  // The east button is the B that the screen names under its "no".
  bool no = any_held(NO_KEYS, SDL_arraysize(NO_KEYS)) ||
            plat_pad_button_held(SDL_GAMEPAD_BUTTON_EAST);
  int x, y;
  SetupAnswer answer = SETUP_WAITING;
  if (plat_take_click(&x, &y)) {
    if (y >= 195 && y <= 231) answer = SETUP_YES;  // the "Make the artwork now" bar
    if (y >= 280) no = true;                       // "Choose a different file instead" and below
  }
  if (answer == SETUP_WAITING) answer = yes ? SETUP_YES : no ? SETUP_NO : SETUP_WAITING;
  // The key that answered must not act again on the screens that follow
  // (it would cut the intro short).
  if (answer != SETUP_WAITING) plat_clear_input();
  return answer;
}
