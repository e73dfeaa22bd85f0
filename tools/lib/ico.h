// Windows icon files (.ico) holding one picture per size.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

// One picture: size x size pixels, four bytes each (red, green, blue and
// straight alpha), row by row; size 1..256.
struct IcoImage {
  int size;
  std::vector<uint8_t> rgba;
};

// The .ico file. Pictures of 256 pixels are stored as PNG, the others as
// 32-bit bitmaps with their transparency mask, which every version of
// Windows reads. Empty when a picture's size or pixel count is wrong.
std::vector<uint8_t> encode_ico(const std::vector<IcoImage>& images);

}  // namespace vt
