/*
 * Writes RGB pictures as PNG files with its own chunk writer and zlib. Each row, enlarged by
 * repeating pixels, gets a leading filter byte 0, and the whole is deflated at level 6 into one
 * IDAT chunk between IHDR and IEND. The screen overloads turn palette indices into the high bytes
 * of their components before writing.
 */
#include "png_file.h"

#include <zlib.h>

#include <vector>

#include "files.h"

namespace vt {

namespace {

void put_be32(std::vector<uint8_t>* b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b->push_back((uint8_t)(v >> s));
}

// A chunk is the data length, the four-letter type and the data, then a CRC-32 taken over type and
// data together; all numbers are big-endian.
void chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  put_be32(out, (uint32_t)data.size());
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out->insert(out->end(), body.begin(), body.end());
  put_be32(out, (uint32_t)crc32(0, body.data(), (uInt)body.size()));
}

}  // namespace

bool write_png(const std::string& path, int w, int h, const uint8_t* rgb, int scale) {
  if (w <= 0 || h <= 0 || scale <= 0) return false;
  const int ow = w * scale, oh = h * scale;
  std::vector<uint8_t> raw;
  // Each row holds ow * 3 pixel bytes plus its filter byte, so a 2 x 2 picture at scale 2 needs 4
  // * 13 = 52 bytes.
  raw.reserve((size_t)oh * (size_t)(ow * 3 + 1));
  for (int y = 0; y < oh; y++) {
    raw.push_back(0);
    for (int x = 0; x < ow; x++) {
      const uint8_t* p = rgb + 3 * ((size_t)(y / scale) * (size_t)w + (size_t)(x / scale));
      raw.insert(raw.end(), p, p + 3);
    }
  }
  uLongf zlen = compressBound((uLong)raw.size());
  std::vector<uint8_t> z(zlen);
  if (compress2(z.data(), &zlen, raw.data(), (uLong)raw.size(), 6) != Z_OK) return false;
  z.resize(zlen);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  put_be32(&ihdr, (uint32_t)ow);
  put_be32(&ihdr, (uint32_t)oh);
  // Bit depth 8 and colour type 2 (RGB), then compression method, filter method and interlace all
  // 0.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(&png, "IHDR", ihdr);
  chunk(&png, "IDAT", z);
  chunk(&png, "IEND", {});
  write_file(path, png);
  // Success is judged by the file being there after the write.
  return file_exists(path);
}

bool write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette) {
  return write_screen_png(path, screen, palette, 0, 0, SCREEN_W, SCREEN_H, 1);
}

bool write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                      int x, int y, int w, int h, int scale) {
  // A rectangle that is empty or reaches past any edge of the screen is refused with false rather
  // than clipped.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > SCREEN_W || y + h > SCREEN_H) return false;
  std::vector<uint8_t> rgb((size_t)w * (size_t)h * 3);
  uint8_t* p = rgb.data();
  for (int row = y; row < y + h; row++)
    for (int col = x; col < x + w; col++) {
      const PaletteEntry& e = palette[screen[row * SCREEN_W + col]];
      *p++ = (uint8_t)(e.r >> 8);
      *p++ = (uint8_t)(e.g >> 8);
      *p++ = (uint8_t)(e.b >> 8);
    }
  return write_png(path, w, h, rgb.data(), scale);
}

}  // namespace vt
