// Fixtures shared by the graphics tests: hand-written BMP files and a look
// at the indexed screen.
#pragma once
#include <SDL3/SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace gfxt {

using Rgb = std::array<uint8_t, 3>;

inline void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
inline void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}

// An uncompressed BMP of the given depth (8 or 24). For 8 bits, pixels are
// w x h indices top row first and colours the colour table (its length is
// the table's size); for 24 bits, pixels are ignored and every pixel is grey.
inline std::vector<uint8_t> bmp(int w, int h, const std::vector<uint8_t>& pixels,
                                const std::vector<Rgb>& colours, int depth = 8) {
  const int row_bytes = (w * depth / 8 + 3) & ~3;
  const uint32_t table = depth == 8 ? 4 * (uint32_t)colours.size() : 0;
  const uint32_t offset = 14 + 40 + table;
  std::vector<uint8_t> v;
  v.push_back('B');
  v.push_back('M');
  put32(v, offset + (uint32_t)(row_bytes * h));
  put32(v, 0);
  put32(v, offset);
  put32(v, 40);  // BITMAPINFOHEADER
  put32(v, (uint32_t)w);
  put32(v, (uint32_t)h);  // positive: bottom row first
  put16(v, 1);
  put16(v, (uint32_t)depth);
  put32(v, 0);  // no compression
  put32(v, (uint32_t)(row_bytes * h));
  put32(v, 2835);
  put32(v, 2835);
  put32(v, depth == 8 ? (uint32_t)colours.size() : 0);
  put32(v, 0);
  if (depth == 8)
    for (const Rgb& c : colours) {
      v.push_back(c[2]);
      v.push_back(c[1]);
      v.push_back(c[0]);
      v.push_back(0);
    }
  for (int r = h - 1; r >= 0; r--) {
    std::vector<uint8_t> row((size_t)row_bytes, 0x80);
    if (depth == 8)
      for (int c = 0; c < w; c++) row[(size_t)c] = pixels[(size_t)(r * w + c)];
    v.insert(v.end(), row.begin(), row.end());
  }
  return v;
}

// A grey ramp colour table: colour i is (i, i, i).
inline std::vector<Rgb> grey_table(int n) {
  std::vector<Rgb> t;
  for (int i = 0; i < n; i++) t.push_back(Rgb{(uint8_t)i, (uint8_t)i, (uint8_t)i});
  return t;
}

inline uint8_t at(int x, int y) { return plat_screen[y * SCREEN_W + x]; }
inline void clear_screen(uint8_t index) {
  for (uint8_t& p : plat_screen) p = index;
}
// How many screen pixels differ from index.
inline int count_not(uint8_t index) {
  int n = 0;
  for (uint8_t p : plat_screen) n += p != index;
  return n;
}
// How many pixels of the rectangle (x, y, w, h) hold index.
inline int count_in(int x0, int y0, int w, int h, uint8_t index) {
  int n = 0;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) n += at(x, y) == index;
  return n;
}
inline std::vector<uint8_t> screen_copy() {
  return std::vector<uint8_t>(plat_screen, plat_screen + SCREEN_PIXELS);
}

}  // namespace gfxt
