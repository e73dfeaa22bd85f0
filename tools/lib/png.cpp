/*
 * Turns pixel buffers into PNG bytes and files. The RGB and RGBA entry points share one encoder,
 * which enlarges the picture when scale is not 1 and hands it to the platform's PNG writer. The
 * screen writers clip a rectangle to the screen, turn each palette index into three bytes, and
 * write them through the RGB path.
 */
#include "png.h"

#include <SDL3/SDL.h>

#include "files.h"
#include "platform/png.h"
#include "platform/screen.h"

namespace vt {
namespace {

// Colour type 2 (RGB) or 6 (RGBA) by the number of channels, through the
// program's own writer.
std::vector<uint8_t> encode_png(int w, int h, const uint8_t* pixels, int channels, int scale) {
  // Each output pixel (x, y) copies source pixel (x / scale, y / scale): with scale 3 a 4 x 2
  // picture becomes 12 x 6, and output columns 0..2 all repeat source column 0.
  const int ow = w * scale, oh = h * scale;
  std::vector<uint8_t> big;
  const uint8_t* image = pixels;
  if (scale != 1) {
    big.reserve((size_t)ow * (size_t)oh * (size_t)channels);
    for (int y = 0; y < oh; y++) {
      const uint8_t* row = pixels + (size_t)(y / scale) * (size_t)w * channels;
      for (int x = 0; x < ow; x++)
        big.insert(big.end(), row + (x / scale) * channels, row + (x / scale) * channels + channels);
    }
    image = big.data();
  }
  size_t size = 0;
  uint8_t* png = plat_png_encode({ow, oh, channels, image, nullptr}, &size);
  // An encoder failure gives an empty vector; otherwise its buffer is copied out and released with
  // SDL_free.
  if (!png) return {};
  std::vector<uint8_t> out(png, png + size);
  SDL_free(png);
  return out;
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
  // The rectangle is clipped rather than refused: x = -10 with w = 50 keeps columns 0..39, and a
  // rectangle wholly off the screen writes no file.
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
