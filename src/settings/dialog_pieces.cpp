// The classic dialog pieces the boxes and the high-score entry share: the
// framed box and the rounded OK button. The button's label is drawn with the
// artwork's Chicago font, so the pieces live with the artwork, below both the
// game (the name entry) and the screens (the about and poem boxes).
#include "settings/dialog_pieces.h"

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "settings/artwork.h"

UiOkButton ui_ok_button;

void ui_draw_button(int x, int y, int w, const char* label, uint8_t fill, uint8_t ink,
                    bool pressed) {
  gfx_fill_round_rect(x - 4, y - 4, w + 8, 28, 12, ink);
  gfx_fill_round_rect(x - 1, y - 1, w + 2, 22, 9, fill);
  gfx_fill_round_rect(x, y, w, 20, 8, ink);
  gfx_fill_round_rect(x + 1, y + 1, w - 2, 18, 8, pressed ? ink : fill);
  const Font* f = &art.font_chicago12;
  gfx_draw_text(f, x + (w - gfx_text_width(f, label, 0)) / 2, y + 14, label, pressed ? fill : ink,
                0);
}

void ui_draw_frame_box(int x, int y, int w, int h, uint8_t fill, uint8_t line) {
  gfx_fill_rect(x - 4, y - 4, w + 8, h + 8, line);
  gfx_fill_rect(x - 3, y - 3, w + 6, h + 6, fill);
  gfx_fill_rect(x - 1, y - 1, w + 2, h + 2, line);
  gfx_fill_rect(x, y, w, h, fill);
}

void ui_draw_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  ui_draw_button(x, y, w, "OK", fill, ink, false);
}

void ui_press_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  ui_draw_button(x, y, w, "OK", fill, ink, true);
  plat_show();
  plat_present_frame();
  plat_delay_ms(120);
}

void ui_remember_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  ui_ok_button = UiOkButton{x, y, w, fill, ink};
}
