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

namespace {

// Lines up to this many steps are walked from their own ends, pixel for
// pixel as drawn; longer ones (only a damaged page can hold them) are first
// cut to the screen, so a frame never walks billions of off-screen points.
constexpr int64_t LINE_WALK_MAX = 4096;

// Cuts the segment to the screen grown by one pixel on every side (so the
// cut ends round onto the edges' neighbours); false when nothing of it is
// near the screen.
bool cut_to_screen(int64_t* x0, int64_t* y0, int64_t* x1, int64_t* y1) {
  const double dx = (double)(*x1 - *x0), dy = (double)(*y1 - *y0);
  double t0 = 0, t1 = 1;
  // Each edge as p t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {(double)*x0 + 1, (double)SCREEN_W - (double)*x0,
                       (double)*y0 + 1, (double)SCREEN_H - (double)*y0};
  for (int i = 0; i < 4; i++) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t0) t0 = t;
    } else if (t < t1) {
      t1 = t;
    }
  }
  if (t0 > t1) return false;
  const int64_t ax = *x0, ay = *y0;
  *x0 = ax + std::llround(t0 * dx);
  *y0 = ay + std::llround(t0 * dy);
  *x1 = ax + std::llround(t1 * dx);
  *y1 = ay + std::llround(t1 * dy);
  return true;
}

}  // namespace

void gfx_draw_line(int from_x, int from_y, int to_x, int to_y, uint8_t index) {
  int64_t x0 = from_x, y0 = from_y, x1 = to_x, y1 = to_y;
  // Wholly to one side of the screen: nothing to walk.
  if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= SCREEN_W && x1 >= SCREEN_W) ||
      (y0 >= SCREEN_H && y1 >= SCREEN_H))
    return;
  const int64_t span_x = x1 > x0 ? x1 - x0 : x0 - x1, span_y = y1 > y0 ? y1 - y0 : y0 - y1;
  if ((span_x > LINE_WALK_MAX || span_y > LINE_WALK_MAX) && !cut_to_screen(&x0, &y0, &x1, &y1))
    return;
  const int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int64_t dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int64_t err = dx + dy;
  int64_t x = x0, y = y0;
  bool was_on = false;
  for (;;) {
    const bool on = x >= 0 && x < SCREEN_W && y >= 0 && y < SCREEN_H;
    if (on) plat_screen[y * SCREEN_W + x] = index;
    // A straight line that has left the screen never comes back to it.
    if (was_on && !on) break;
    was_on = on;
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
