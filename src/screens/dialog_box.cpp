// The opening animation of the about and poem boxes.
#include "screens/dialog.h"

#include "gfx/bitmap.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "screens/title.h"

namespace {

constexpr int ZOOM_STEPS = 15;

}  // namespace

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
