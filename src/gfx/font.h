// Bitmap fonts, the built-in 5 x 8 font, and text.
//
// Format notes. A font named N in the artwork folder A is two files:
//   A/N.bmp  the glyph strip: 8-bit indexed, as tall as the font, glyphs side
//            by side; any pixel other than 0 is ink;
//   A/N.fnt  text: "FONT ascent descent height", then exactly 256 lines of
//            "strip_x width x_offset advance", one per character code 0..255.
//            Whitespace between the numbers is free.
// Text is a NUL-terminated byte string; every byte is a character code.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/text_scan.h"

constexpr int TEXT_BOLD = 1;
constexpr int TEXT_UNDERLINE = 4;

struct GlyphTable {
  int32_t strip_x[256];   // the glyph's first column in the strip
  int32_t width[256];     // columns to draw
  int32_t x_offset[256];  // columns from the pen to the glyph's first column
  int32_t advance[256];   // how far the pen moves
};

struct Font {
  Bitmap bitmap;  // the glyph strip
  int32_t ascent = 0, descent = 0, height = 0;
  GlyphTable glyphs = {};
};

// No glyph stands off from the pen, or moves it, by more than this.
constexpr int32_t GFX_GLYPH_STEP_MAX = 1024;

// Loads A/N.bmp and A/N.fnt. Logs "cannot open %s" or "bad font file %s:
// <where and why>" (after gfx_load_bmp's own messages); values read before
// a failure stay.
bool gfx_load_font(Font* font, const char* folder, const char* name);
// Reads a .fnt table held in data (size bytes) into the font's header and
// glyph table; false unless the header and all 256 lines are there, every
// size within the strip's bound (GFX_BMP_MAX_SIDE) and every offset and
// advance within +-GFX_GLYPH_STEP_MAX. On failure, fault (when given) says
// which number is wrong and where.
bool gfx_parse_font_table(Font* font, const char* data, size_t size, TextFault* fault = nullptr);

// Draws with the pen starting at x and the baseline on row y; returns the
// total advance. Ink is drawn in one index; the background is left alone.
int gfx_draw_text(const Font* font, int x, int y, const char* text, uint8_t index, int flags);
// What gfx_draw_text would return.
int gfx_text_width(const Font* font, const char* text, int flags);

// The built-in 5 x 8 font: one glyph every 6 pixels, the top row at y.
// Codes outside 32..126 are drawn as "?".
void gfx_draw_small_text(int x, int y, const char* text, uint8_t index);
// The same doubled: 2 x 2 blocks, one glyph every 12 pixels, 16 rows high.
void gfx_draw_big_text(int x, int y, const char* text, uint8_t index);

// The built-in glyphs for codes 32..126: 8 rows from the top, bit 7 the
// leftmost of the five used columns, row 7 for descenders.
constexpr int GFX_SMALL_FIRST = 32;
constexpr int GFX_SMALL_GLYPHS = 95;
extern const uint8_t gfx_small_font[GFX_SMALL_GLYPHS][8];
