// Clipping in whole spans instead of pixel by pixel: the same pixels, found
// without walking the ones that miss. Positions and lengths come in as 64-bit
// so that no sum of a far-off position and a large size can overflow.
#pragma once
#include <cstdint>

#include "platform/screen.h"

struct GfxSpan {
  int first, last;  // the indices first..last - 1 of 0..len - 1 that land in range
};

// The indices i in 0..len - 1 with lo <= pos + i < hi.
inline GfxSpan gfx_span(int64_t pos, int64_t len, int64_t lo, int64_t hi) {
  int64_t a = lo - pos > 0 ? lo - pos : 0;
  int64_t b = hi - pos < len ? hi - pos : len;
  if (b <= a) return GfxSpan{0, 0};
  return GfxSpan{(int)a, (int)b};
}
inline GfxSpan gfx_span_x(int64_t pos, int64_t len) { return gfx_span(pos, len, 0, SCREEN_W); }
inline GfxSpan gfx_span_y(int64_t pos, int64_t len) { return gfx_span(pos, len, 0, SCREEN_H); }

// Two spans over the same indices, intersected.
inline GfxSpan gfx_span_and(GfxSpan a, GfxSpan b) {
  GfxSpan s{a.first > b.first ? a.first : b.first, a.last < b.last ? a.last : b.last};
  if (s.last <= s.first) return GfxSpan{0, 0};
  return s;
}
