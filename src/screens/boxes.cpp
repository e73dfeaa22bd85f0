// The about box and the poem box over the title screen.
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "screens/boxes.h"
#include "screens/dialog.h"
#include "screens/page_draw.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"
#include "settings/pages.h"
#include "sound/sound.h"

namespace {

constexpr int SOUND_ABOUT = 135;
constexpr int SOUND_POEM_KEY = 133;
constexpr int THANKS_TICKS = 40;  // how long a thanks line stays
constexpr uint64_t TICK_NS = (uint64_t)(TICK_MS * 1000000);

struct BoxLayout {
  int x, y, w, h;
  int ok_x, ok_y, ok_w;
};
constexpr BoxLayout ABOUT = {186, 98, 268, 284, 383, 358, 67};
constexpr BoxLayout POEM = {203, 61, 233, 357, 286, 394, 68};

// Zooms the box open over the title screen and draws it, white with black
// lines.
void open_box(const BoxLayout& b, uint8_t white, uint8_t black) {
  ui_zoom_rect(b.x, b.y, b.w, b.h, black);
  ui_draw_title();
  ui_draw_frame_box(b.x, b.y, b.w, b.h, white, black);
}

// Draws the OK button, remembers it and offers it to the pointer keys.
void place_ok_button(const BoxLayout& b, uint8_t white, uint8_t black) {
  ui_draw_ok_button(b.ok_x, b.ok_y, b.ok_w, white, black);
  ui_remember_ok_button(b.ok_x, b.ok_y, b.ok_w, white, black);
  const SDL_Rect ok = {b.ok_x, b.ok_y, b.ok_w, 20};
  plat_set_focus_targets(&ok, 1, 0);
}

bool closing_key_held() {
  return plat_key_held(SDL_SCANCODE_RETURN) || plat_key_held(SDL_SCANCODE_SPACE) ||
         plat_key_held(SDL_SCANCODE_ESCAPE);
}

// Presses the remembered button and gives the title screen back.
void close_box() {
  const UiOkButton& ok = ui_ok_button;
  ui_press_ok_button(ok.x, ok.y, ok.w, ok.fill, ok.ink);
  ui_draw_title();
  plat_show();
  ui_wait_keys_released();
  plat_clear_input();
}

}  // namespace

const char* ui_thanks_line(int tick) {
  if (art_thanks_count <= 0) return nullptr;
  const char* line = art_thanks[(tick / THANKS_TICKS) % art_thanks_count];
  return line ? line : "";
}

void ui_about_box() {
  const uint8_t white = ui_index(UI_WHITE), black = ui_index(UI_BLACK);
  snd_play(SOUND_ABOUT);
  open_box(ABOUT, white, black);
  gfx_draw_bitmap(&art.about_logo, 263, 113);
  gfx_draw_bitmap(&art.about_credits, 232, 182);
  gfx_draw_bitmap(&art.about_strip, 188, 372);
  place_ok_button(ABOUT, white, black);
  plat_show();
  plat_clear_input();

  // The thanks lines change every THANKS_TICKS ticks; in between the box
  // only waits for the player.
  const uint64_t opened = plat_now_ns();
  const char* shown = nullptr;
  for (;;) {
    const int tick = (int)((plat_now_ns() - opened) / TICK_NS);
    const char* line = ui_thanks_line(tick);
    if (line && line != shown) {
      gfx_fill_rect(304, 323, 150, 16, white);
      if (line[0]) gfx_draw_text(&art.font_chicago12, 304, 335, line, black, 0);
      plat_show();
      shown = line;
    }
    if (plat_take_click_any() || closing_key_held()) break;
    plat_idle_until_ns(opened + (uint64_t)(tick / THANKS_TICKS + 1) * THANKS_TICKS * TICK_NS);
  }
  close_box();
}

void ui_poem_box() {
  const uint8_t white = ui_index(UI_WHITE), black = ui_index(UI_BLACK);
  open_box(POEM, white, black);
  for (int i = 0; i < art.poem.item_count; i++) {
    PageItem item = art.poem.items[i];
    if (item.kind != 'T') continue;
    item.colour = black;
    ui_draw_page_item(art.poem, item, POEM.x, POEM.y);
  }
  place_ok_button(POEM, white, black);
  plat_show();
  plat_clear_input();

  // While X is held its sound plays over and over.
  while (plat_key_held(SDL_SCANCODE_X)) {
    if (!snd_is_playing(SOUND_POEM_KEY)) snd_play(SOUND_POEM_KEY);
    const uint64_t end = snd_end_ms(SOUND_POEM_KEY);
    plat_idle_until_ns(end > plat_now_ms() ? end * 1000000 : UINT64_MAX);
  }
  plat_clear_input();

  while (!plat_take_click_any() && !closing_key_held()) plat_idle();
  close_box();
}
