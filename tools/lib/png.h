// PNG files for looking at what the program draws.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Palette;

namespace vt {

// An 8-bit RGB PNG of w x h pixels (rgb holds 3 bytes per pixel, row by
// row), each pixel enlarged to scale x scale.
std::vector<uint8_t> encode_png_rgb(int w, int h, const uint8_t* rgb, int scale = 1);
// The same with four bytes a pixel: red, green, blue and straight alpha.
std::vector<uint8_t> encode_png_rgba(int w, int h, const uint8_t* rgba, int scale = 1);
void write_png_rgb(const std::string& path, int w, int h, const uint8_t* rgb, int scale = 1);
// The indexed screen (640 x 480 indices) through a palette (the high byte of
// each 16-bit component).
void write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                      int scale = 1);
// A part of it, (x, y, w, h) cut to the screen; nothing is written when
// nothing is left.
void write_screen_part_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                           int x, int y, int w, int h, int scale = 1);

}  // namespace vt
