// The shared dialog drawing: zoom outline, framed box, OK button.
#include "screens/dialog.h"

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "screens/title.h"
#include "settings/artwork.h"

// Filled by ui_remember_ok_button; the box closers read it to press the same button they drew.
UiOkButton ui_ok_button;

namespace {

constexpr int ZOOM_STEPS = 15;

// The four rounded rectangles of the button; a pressed button fills its
// face with ink and writes "OK" in the fill colour.
void draw_button(int x, int y, int w, uint8_t fill, uint8_t ink, bool pressed) {
  // Outer ink ring 4 pixels out, a fill gap, an ink border, then the face. "OK" is centred across
  // the width with its baseline at y + 14.
  gfx_fill_round_rect(x - 4, y - 4, w + 8, 28, 12, ink);
  gfx_fill_round_rect(x - 1, y - 1, w + 2, 22, 9, fill);
  gfx_fill_round_rect(x, y, w, 20, 8, ink);
  gfx_fill_round_rect(x + 1, y + 1, w - 2, 18, 8, pressed ? ink : fill);
  const Font* f = &art.font_chicago12;
  gfx_draw_text(f, x + (w - gfx_text_width(f, "OK", 0)) / 2, y + 14, "OK", pressed ? fill : ink, 0);
}

}  // namespace

// Step s draws an outline s/15 of the box, centred, over a freshly drawn title, so only one
// outline shows at a time and the whole zoom takes 15 ticks. Example: w = 340, s = 1 gives ow = 22
// and left = x + 159; s = 15 gives the full box.
void ui_zoom_rect(int x, int y, int w, int h, uint8_t colour) {
  for (int s = 1; s <= ZOOM_STEPS; s++) {
    ui_draw_title();
    const int ow = w * s / ZOOM_STEPS, oh = h * s / ZOOM_STEPS;
    const int left = x + (w - ow) / 2, top = y + (h - oh) / 2;
    const int right = left + ow - 1, bottom = top + oh - 1;
    gfx_draw_line(left, top, right, top, colour);
    gfx_draw_line(left, bottom, right, bottom, colour);
    gfx_draw_line(left, top, left, bottom, colour);
    gfx_draw_line(right, top, right, bottom, colour);
    plat_show();
    plat_wait_ticks(1);
  }
}

void ui_draw_frame_box(int x, int y, int w, int h, uint8_t fill, uint8_t line) {
  // Each later fill covers the inside of the one before, so the order is what leaves the two line
  // rings and the gap between them.
  gfx_fill_rect(x - 4, y - 4, w + 8, h + 8, line);
  gfx_fill_rect(x - 3, y - 3, w + 6, h + 6, fill);
  gfx_fill_rect(x - 1, y - 1, w + 2, h + 2, line);
  gfx_fill_rect(x, y, w, h, fill);
}

void ui_draw_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  draw_button(x, y, w, fill, ink, false);
}

// Blocks for 120 ms after presenting, so the pressed look is seen before the caller redraws.
void ui_press_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  draw_button(x, y, w, fill, ink, true);
  plat_show();
  plat_present_frame();
  plat_delay_ms(120);
}

void ui_remember_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink) {
  ui_ok_button = UiOkButton{x, y, w, fill, ink};
}
