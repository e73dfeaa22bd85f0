// Shared by the converter tests: a run that writes into a temporary folder,
// and the written 8-bit BMPs read back through the game's own loader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "extract/output.h"
#include "gfx/bitmap.h"
#include "test_support.h"
#include "xtr_test_util.h"

// Runs fn as an extraction run whose output folder is folder (no callback);
// "" when it went through, else the message.
template <typename Fn>
std::string xtr_try_in(const std::string& folder, Fn&& fn) {
  xtr_output_begin(folder.c_str(), nullptr, nullptr);
  std::string message = xtr_try(fn);
  xtr_output_end();
  return message;
}

// A written BMP as the game loads it; width 0 when it did not load.
struct ReadBmp {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;   // top row first
  std::vector<uint32_t> colours;  // 0xRRGGBB per palette entry
  uint8_t at(int x, int y) const { return pixels[(size_t)(y * width + x)]; }
};

inline ReadBmp read_bmp(const std::string& path) {
  ReadBmp r;
  Bitmap b;
  if (!gfx_load_bmp(&b, path.c_str())) return r;
  r.width = b.width;
  r.height = b.height;
  r.pixels.assign(b.pixels, b.pixels + (size_t)b.width * (size_t)b.height);
  for (int i = 0; i < 256; i++)
    r.colours.push_back((uint32_t)(b.palette[i].r / 257) << 16 |
                        (uint32_t)(b.palette[i].g / 257) << 8 | (uint32_t)(b.palette[i].b / 257));
  gfx_free_bitmap(&b);
  return r;
}

// A palette whose entry i is the given function of i.
template <typename F>
RgbPalette palette_of(F colour) {
  RgbPalette p;
  for (int i = 0; i < 256; i++) {
    uint32_t c = colour(i);
    p.colours[i][0] = (uint8_t)(c >> 16);
    p.colours[i][1] = (uint8_t)(c >> 8);
    p.colours[i][2] = (uint8_t)c;
  }
  return p;
}
