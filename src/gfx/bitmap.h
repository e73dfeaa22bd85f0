// 8-bit indexed bitmaps and the drawing primitives of the indexed screen.
#pragma once
#include <cstdint>

#include "platform/screen.h"

struct Bitmap {
  int32_t width, height;
  uint8_t* pixels;  // width x height indices, row-major, top row first
  Palette palette;  // the bitmap's own colours
};
