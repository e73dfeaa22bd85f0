// PNG files for looking at what the program draws: plain RGB, written with
// zlib, optionally enlarged by a whole factor.
#pragma once
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace vt {

// Writes w x h pixels of 3 bytes (r, g, b, rows top first), each pixel
// drawn as scale x scale. False when the file cannot be written.
bool write_png(const std::string& path, int w, int h, const uint8_t* rgb, int scale);
// The indexed screen as the player sees it through a palette (the high byte
// of each component, as presenting does).
bool write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette);
// A part of it (x, y, w, h, inside the screen), enlarged scale times.
bool write_screen_png(const std::string& path, const uint8_t* screen, const Palette& palette,
                      int x, int y, int w, int h, int scale);

}  // namespace vt
