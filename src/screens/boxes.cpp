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
constexpr int THANKS_PASSES = 40;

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

const char* ui_thanks_line(int pass) {
  if (art_thanks_count <= 0) return nullptr;
  const char* line = art_thanks[(pass / THANKS_PASSES) % art_thanks_count];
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

  for (int pass = 0;; pass++) {
    if (const char* line = ui_thanks_line(pass)) {
      gfx_fill_rect(304, 323, 150, 16, white);
      if (line[0]) gfx_draw_text(&art.font_chicago12, 304, 335, line, black, 0);
      plat_show();
    }
    plat_pump_events();
    plat_present_frame();
    if (plat_take_click_any() || closing_key_held()) break;
    plat_wait_ticks(1);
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

  while (plat_key_held(SDL_SCANCODE_X)) {
    if (!snd_is_playing(SOUND_POEM_KEY)) snd_play(SOUND_POEM_KEY);
    plat_pump_events();
    plat_present_frame();
    plat_wait_ticks(1);
  }
  plat_clear_input();

  for (;;) {
    plat_pump_events();
    plat_present_frame();
    if (plat_take_click_any() || closing_key_held()) break;
    plat_delay_ms(10);
  }
  close_box();
}
