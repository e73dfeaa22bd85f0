#include "png.h"

#include <algorithm>

#if VORPANE_TOOLS_ZLIB
#include <zlib.h>
#endif

#include "files.h"
#include "platform/screen.h"

namespace vt {
namespace {

#if !VORPANE_TOOLS_ZLIB
// Where there is no zlib (the web build's tools), the pictures are stored
// uncompressed: larger files, read by any PNG reader all the same.
uint32_t crc32(uint32_t, const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; i++) {
    c ^= p[i];
    for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// A zlib stream of stored blocks (at most 65535 bytes each).
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.insert(z.end(), {(uint8_t)(last ? 1 : 0), (uint8_t)n, (uint8_t)(n >> 8), (uint8_t)~n,
                       (uint8_t)(~n >> 8)});
    z.insert(z.end(), raw.begin() + (long)at, raw.begin() + (long)(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  const uint32_t adler = b << 16 | a;
  for (int s = 24; s >= 0; s -= 8) z.push_back((uint8_t)(adler >> s));
  return z;
}
#endif

void put_be32(std::vector<uint8_t>* b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b->push_back((uint8_t)(v >> s));
}

void chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  put_be32(out, (uint32_t)data.size());
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out->insert(out->end(), body.begin(), body.end());
  put_be32(out, (uint32_t)crc32(0, body.data(), body.size()));
}

// Colour type 2 (RGB) or 6 (RGBA) by the number of channels.
std::vector<uint8_t> encode_png(int w, int h, const uint8_t* pixels, int channels, int scale) {
  const int ow = w * scale, oh = h * scale;
  std::vector<uint8_t> raw;
  raw.reserve((size_t)oh * ((size_t)ow * channels + 1));
  for (int y = 0; y < oh; y++) {
    raw.push_back(0);  // no filter
    const uint8_t* row = pixels + (size_t)(y / scale) * (size_t)w * channels;
    for (int x = 0; x < ow; x++)
      raw.insert(raw.end(), row + (x / scale) * channels, row + (x / scale) * channels + channels);
  }
#if VORPANE_TOOLS_ZLIB
  uLongf zlen = compressBound((uLong)raw.size());
  std::vector<uint8_t> z(zlen);
  compress2(z.data(), &zlen, raw.data(), (uLong)raw.size(), 6);
  z.resize(zlen);
#else
  const std::vector<uint8_t> z = zlib_stored(raw);
#endif
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  put_be32(&ihdr, (uint32_t)ow);
  put_be32(&ihdr, (uint32_t)oh);
  ihdr.insert(ihdr.end(), {8, (uint8_t)(channels == 4 ? 6 : 2), 0, 0, 0});
  chunk(&png, "IHDR", ihdr);
  chunk(&png, "IDAT", z);
  chunk(&png, "IEND", {});
  return png;
}

}  // namespace

std::vector<uint8_t> encode_png_rgb(int w, int h, const uint8_t* rgb, int scale) {
  return encode_png(w, h, rgb, 3, scale);
}

std::vector<uint8_t> encode_png_rgba(int w, int h, const uint8_t* rgba, int scale) {
  return encode_png(w, h, rgba, 4, scale);
}

void write_png_rgb(const std::string& path, int w, int h, const uint8_t* rgb, int scale) {
  write_file(path, encode_png_rgb(w, h, rgb, scale));
}

void write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                      int scale) {
  write_screen_part_png(path, screen, palette, 0, 0, SCREEN_W, SCREEN_H, scale);
}

void write_screen_part_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                           int x, int y, int w, int h, int scale) {
  const int x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
  const int x1 = x + w > SCREEN_W ? SCREEN_W : x + w, y1 = y + h > SCREEN_H ? SCREEN_H : y + h;
  if (x1 <= x0 || y1 <= y0) return;
  std::vector<uint8_t> rgb((size_t)(x1 - x0) * (size_t)(y1 - y0) * 3);
  uint8_t* out = rgb.data();
  for (int row = y0; row < y1; row++)
    for (int col = x0; col < x1; col++) {
      const PaletteEntry& e = palette[screen[row * SCREEN_W + col]];
      *out++ = (uint8_t)(e.r >> 8);
      *out++ = (uint8_t)(e.g >> 8);
      *out++ = (uint8_t)(e.b >> 8);
    }
  write_png_rgb(path, x1 - x0, y1 - y0, rgb.data(), scale);
}

}  // namespace vt
