/*
 * Keeps one active draw log behind a file-level pointer, swapped by gfx_set_draw_log;
 * gfx_log_drawn appends each rectangle only while that pointer is set.
 */
#include "gfx/draw_log.h"

#include "platform/text.h"

namespace {

GfxDrawLog* draw_log = nullptr;

}  // namespace

void gfx_set_draw_log(GfxDrawLog* log) { draw_log = log; }

bool gfx_draw_log_on() { return draw_log != nullptr; }

void gfx_log_drawn(bool text, int left, int top, int right, int bottom, const char* what) {
  if (!draw_log) return;
  // A full log stores nothing more, but count still rises below, so count minus capacity is the
  // number of rectangles lost.
  if (draw_log->count < draw_log->capacity) {
    GfxDrawn& d = draw_log->entries[draw_log->count];
    d.text = text;
    d.left = left;
    d.top = top;
    d.right = right;
    d.bottom = bottom;
    plat_copy(d.what, sizeof d.what, what ? what : "");
  }
  draw_log->count++;
}
