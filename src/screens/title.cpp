// Drawing the title screen.
#include "screens/title.h"

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "screens/ui_common.h"
#include "screens/version.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

// The one byte ui_fit_score_name puts at the end of a shortened name.
constexpr uint8_t ELLIPSIS = 0xC9;
constexpr int NAME_COLUMN = 212;  // a name and its 20-pixel margin fit in this

// The letterbox frame from the outer ring inwards.
constexpr PaletteEntry FRAME_RINGS[7] = {
    {30000, 30000, 65535}, {30000, 30000, 65535}, {40000, 40000, 65535}, {40000, 40000, 65535},
    {50000, 50000, 65535}, {40000, 40000, 65535}, {30000, 30000, 65535}};

// The menu buttons' labels: string numbers, 0 for the fixed "Options".
constexpr int BUTTON_STRINGS[UI_MENU_BUTTONS] = {8, 9, 0, 11, 12, 13};

// i must lie in 0..UI_MENU_BUTTONS-1; entry 2 of BUTTON_STRINGS is 0, so the third button reads
// "Options" and the others come from ui_string.
const char* button_label(int i) {
  return BUTTON_STRINGS[i] ? ui_string(BUTTON_STRINGS[i]) : "Options";
}

// Draws text so that it ends at x; returns its width.
int draw_right_aligned(const Font* f, int right, int y, const char* text, uint8_t colour, int flags) {
  int w = gfx_text_width(f, text, flags);
  gfx_draw_text(f, right - w, y, text, colour, flags);
  return w;
}

// A selector row: its label, the down and up buttons and the value centred
// in the 120 pixels between them.
void draw_selector(int label_string, int top, const char* value, uint8_t light, uint8_t white) {
  const Font* g = &art.font_geneva9;
  gfx_draw_text(g, 400, top - 2, ui_string(label_string), light, TEXT_BOLD);
  gfx_draw_bitmap(&art.btn_down, 410, top);
  gfx_draw_bitmap(&art.btn_up, 530, top);
  // The value is centred across 120 pixels from x 426: a 40-pixel value starts at 426 + (120 - 40)
  // / 2 = 466, 20 pixels below the buttons' top.
  gfx_draw_text(g, 426 + (120 - gfx_text_width(g, value, TEXT_BOLD)) / 2, top + 20, value, white,
                TEXT_BOLD);
}

// A label in light blue followed, 10 pixels on, by its value in white.
void draw_label_line(int label_string, int value_string, int y, uint8_t light, uint8_t white) {
  const Font* g = &art.font_geneva9;
  const char* label = ui_string(label_string);
  gfx_draw_text(g, 10, y, label, light, TEXT_BOLD);
  // The value starts 10 pixels past the label's bold width, both measured and drawn bold.
  gfx_draw_text(g, 20 + gfx_text_width(g, label, TEXT_BOLD), y, ui_string(value_string), white,
                TEXT_BOLD);
}

void draw_high_scores(uint8_t yellow, uint8_t grey) {
  const Font* f = &art.font_newyork18;
  gfx_draw_text(f, 12, 185, ui_string(6), yellow, TEXT_UNDERLINE);
  gfx_draw_text(f, 232, 185, ui_string(7), yellow, TEXT_UNDERLINE);
  gfx_draw_text(f, 315, 185, ui_string(14), yellow, TEXT_UNDERLINE);
  // One line per row, 20 pixels apart from y 205: the fitted name from x 20, the score
  // right-aligned to 282 and the wave to 365, under headings at 12, 232 and 315. text is reused
  // for all three.
  for (int r = 0; r < HIGH_SCORE_ROWS; r++) {
    const int y = 205 + 20 * r;
    char text[HIGH_SCORE_NAME_BYTES];
    ui_fit_score_name(high_scores[r].name, text, sizeof text);
    gfx_draw_text(f, 20, y, text, grey, 0);
    plat_format(text, sizeof text, "%ld", (long)high_scores[r].score);
    draw_right_aligned(f, 282, y, text, grey, 0);
    plat_format(text, sizeof text, "%d", (int)high_scores[r].wave);
    draw_right_aligned(f, 365, y, text, grey, 0);
  }
}

}  // namespace

void ui_fit_score_name(const char* name, char* out, size_t size) {
  char text[HIGH_SCORE_NAME_BYTES];
  // A null name becomes empty, and at most 63 characters are kept before measuring.
  plat_format(text, sizeof text, "%.63s", name ? name : "");
  size_t n = std::strlen(text);
  // Each pass drops the last two characters and turns the new last one into ELLIPSIS, so "ABCDEF"
  // becomes "ABC" plus ELLIPSIS, then "A" plus ELLIPSIS. It stops once the width plus the 20-pixel
  // margin fits NAME_COLUMN, or two characters remain.
  while (n > 2 && gfx_text_width(&art.font_newyork18, text, 0) + 20 > NAME_COLUMN) {
    text[n - 3] = (char)ELLIPSIS;
    text[n - 2] = '\0';
    n -= 2;
  }
  plat_copy(out, size, text);
}

void ui_draw_title() {
  plat_set_backdrop(&art.pattern_400);
  const uint8_t black = ui_index(UI_BLACK), white = ui_index(UI_WHITE);
  const uint8_t light = ui_index(UI_LIGHT_BLUE), grey = ui_index(UI_GREY);
  const uint8_t yellow = ui_index(UI_YELLOW);
  std::memset(plat_screen, black, sizeof plat_screen);

  uint8_t rings[7];
  // Each ring colour becomes a palette index through ui_index before plat_set_screen_frame gets
  // the seven rings.
  for (int j = 0; j < 7; j++) rings[j] = ui_index(FRAME_RINGS[j]);
  plat_set_screen_frame(rings, true);

  gfx_draw_line(0, 150, 380, 150, light);
  gfx_draw_line(0, 405, 380, 405, light);
  gfx_draw_line(380, 0, 380, SCREEN_H - 1, light);
  gfx_draw_line(380, 218, SCREEN_W - 1, 218, light);
  gfx_draw_line(380, 345, SCREEN_W - 1, 345, light);

  gfx_draw_bitmap(&art.title_logo, 0, 0);
  const Font* g = &art.font_geneva9;
  gfx_draw_text(g, 2, 148, ui_string(32), white, 0);

  for (int i = 0; i < UI_MENU_BUTTONS; i++) {
    gfx_draw_bitmap(&art.btn_up, UI_MENU_X, UI_MENU_TOP + UI_MENU_PITCH * i);
    gfx_draw_text(&art.font_newyork18, 449, 29 + UI_MENU_PITCH * i, button_label(i), white, 0);
  }

  // The volume is clamped to 0..5 so its string stays in 23..28: -1 shows string 23, 9 shows 28.
  const int volume = sound_volume < 0 ? 0 : sound_volume > 5 ? 5 : sound_volume;
  draw_selector(15, UI_SELECTOR_TOP[0], ui_string(23 + volume), light, white);
  // Music shows string 30 when on and 29 when off.
  draw_selector(16, UI_SELECTOR_TOP[1], ui_string(music_on ? 30 : 29), light, white);

  draw_label_line(2, 33, 430, light, white);
  draw_label_line(3, 34, 442, light, white);
  gfx_draw_text(g, 2, 478, ui_string(1), white, TEXT_BOLD);

  char version[128];
  plat_format(version, sizeof version, "SDL3 port  %s  %s", UI_BUILD_TAG, UI_BUILD_STAMP);
  draw_right_aligned(g, 376, 478, version, grey, 0);

  draw_high_scores(yellow, grey);
  gfx_draw_bitmap(&art.title_quandler, 381, 346);
}
