// Filled rectangles, rounded rectangles and lines on the indexed screen.
#include <cmath>
#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/clip.h"

namespace {

// Fills columns first..last - 1 (screen coordinates, already clipped) of row y.
void fill_row(int y, int64_t x0, int64_t x1, uint8_t index) {
  if (y < 0 || y >= SCREEN_H) return;
  if (x0 < 0) x0 = 0;
  if (x1 > SCREEN_W) x1 = SCREEN_W;
  if (x1 > x0) std::memset(plat_screen + y * SCREEN_W + x0, index, (size_t)(x1 - x0));
}

// The whole square root, exact for every 64-bit value the corners can need.
int64_t isqrt(int64_t v) {
  int64_t r = (int64_t)std::sqrt((double)v);
  while (r > 0 && r * r > v) r--;
  while ((r + 1) * (r + 1) <= v) r++;
  return r;
}

}  // namespace

void gfx_fill_rect(int x, int y, int w, int h, uint8_t index) {
  const GfxSpan rows = gfx_span_y(y, h);
  for (int r = rows.first; r < rows.last; r++) fill_row(y + r, x, (int64_t)x + w, index);
}

// Row i of the h rows lies g rows deep into a corner (g = 0 between the
// corners). Its inset j is the smallest in 0..n - 1 with
// g^2 + (n - j)^2 <= n^2, or n when there is none: that is
// j = n - floor(sqrt(n^2 - g^2)), worked out directly so that a large radius
// costs no more than a small one.
void gfx_fill_round_rect(int x, int y, int w, int h, int radius, uint8_t index) {
  int64_t rad = radius;
  if (w < 2 * rad) rad = w / 2;
  const int64_t n = h < 2 * rad ? h / 2 : rad;
  const GfxSpan rows = gfx_span_y(y, h);
  for (int i = rows.first; i < rows.last; i++) {
    int64_t g = 0;
    if (i < n)
      g = n - i;
    else if (i >= h - n)
      g = n + i - h + 1;
    const int64_t j = g <= 0 ? 0 : n - isqrt(n * n - g * g);
    fill_row(y + i, x + j, (int64_t)x + w - j, index);
  }
}

void gfx_draw_line(int x0, int y0, int x1, int y1, uint8_t index) {
  const int64_t dx = x1 > x0 ? (int64_t)x1 - x0 : (int64_t)x0 - x1;
  const int64_t dy = -(y1 > y0 ? (int64_t)y1 - y0 : (int64_t)y0 - y1);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int64_t err = dx + dy;
  int64_t x = x0, y = y0;
  for (;;) {
    if (x >= 0 && x < SCREEN_W && y >= 0 && y < SCREEN_H) plat_screen[y * SCREEN_W + x] = index;
    if (x == x1 && y == y1) break;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}
