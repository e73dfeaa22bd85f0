// Writing fonts as the artwork folder holds them (a strike BMP with index 1
// for ink on index 0, and a .fnt text) for tests and tools, and loading them
// back with the game's own loader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "extract/builtin_fonts.h"
#include "gfx/font.h"

// Writes folder/name.bmp (8-bit, palette 0 black, 1 white) from width x
// height index bytes and folder/name.fnt from the text. False on any failure.
bool font_files_write(const std::string& folder, const std::string& name, int width, int height,
                      const std::vector<uint8_t>& pixels, const std::string& fnt_text);

// The 1-bit strike of a built-in font as index bytes (1 ink, 0 background).
std::vector<uint8_t> font_files_expand(const XtrBuiltinFont& font);

// Writes a built-in font's two files under its own name.
bool font_files_write_builtin(const std::string& folder, const XtrBuiltinFont& font);

// Writes an 8-bit BMP of width x height indices with the given colours
// (0xRRGGBB, as many as given; the rest black).
bool font_files_save_bmp(const std::string& path, int width, int height, const uint8_t* pixels,
                         const std::vector<uint32_t>& colours);
