#include "gfx/bmp_check.h"

#include <SDL3/SDL.h>

namespace {

uint32_t le16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS and BI_ALPHABITFIELDS.
enum : uint32_t { PLAIN = 0, RLE8 = 1, RLE4 = 2, BITFIELDS = 3, ALPHA_BITFIELDS = 6 };

// A run-length pair of two bytes paints at most 255 pixels.
constexpr int64_t RLE_MAX_EXPANSION = 128;

}  // namespace

const char* gfx_check_bmp(SDL_IOStream* io) {
  const Sint64 file_size = SDL_GetIOSize(io);
  // The 14-byte file header and the start of the info header: its size and,
  // for every kind but the oldest, width, height, planes, depth and
  // compression (40 bytes in all).
  uint8_t h[14 + 40] = {};
  const size_t got = SDL_ReadIO(io, h, sizeof h);
  if (file_size < 0 || got < 14 + 12) return "file too short for a picture";
  if (h[0] != 'B' || h[1] != 'M') return "not a BMP picture";
  const int64_t offset = le32(h + 10);
  const uint32_t info_size = le32(h + 14);
  int64_t width, height;
  uint32_t depth, compression = PLAIN;
  if (info_size == 12) {  // the old core header: unsigned 16-bit sides
    width = le16(h + 18);
    height = le16(h + 20);
    depth = le16(h + 24);
  } else if (info_size >= 40 && got == sizeof h) {
    width = (int32_t)le32(h + 18);
    height = (int32_t)le32(h + 22);
    depth = le16(h + 28);
    compression = le32(h + 30);
  } else {
    return "unknown picture header";
  }
  if (height < 0) height = -height;  // top-down rows (64-bit: -2^31 negates)
  if (width <= 0 || height <= 0) return "picture with no pixels";
  if (width > GFX_BMP_MAX_SIDE || height > GFX_BMP_MAX_SIDE) return "picture too large";
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16 && depth != 24 &&
      depth != 32)
    return "unknown bit depth";
  if (offset < 14 + (int64_t)info_size || offset > file_size) return "picture larger than its file";
  const int64_t data = file_size - offset;
  if (compression == RLE8 || compression == RLE4) {
    if ((compression == RLE8 && depth != 8) || (compression == RLE4 && depth != 4))
      return "unknown compression";
    if (width * height > data * RLE_MAX_EXPANSION) return "picture larger than its file";
    return nullptr;
  }
  if (compression != PLAIN && compression != BITFIELDS && compression != ALPHA_BITFIELDS)
    return "unknown compression";
  const int64_t row_bytes = (width * depth + 31) / 32 * 4;
  if (row_bytes * height > data) return "picture larger than its file";
  return nullptr;
}
