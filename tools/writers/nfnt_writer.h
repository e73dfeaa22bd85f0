// Macintosh 'NFNT' bitmap font resources, written from a set of glyphs.
//
// Format notes (all fields big-endian 16-bit words):
//   0 font type          0x9000, a proportional font
//   2 first character    the lowest code with a glyph
//   4 last character     the highest code with a glyph
//   6 widest advance
//   8 kern maximum       the most negative x offset of any glyph (or 0)
//  10 negated descent
//  12 rectangle width    the width of all glyph images laid over each other
//  14 rectangle height   the strike's height: ascent + descent
//  16 offset/width table location, in words from this field
//  18 ascent, 20 descent, 22 leading
//  24 row words          the strike's width in 16-bit words
//  26 the strike         row words x 2 bytes per row, one bit per pixel,
//                        the most significant bit leftmost
//  then the location table: last - first + 3 values, the strike column where
//     each glyph's image starts (the next value minus this one is its width)
//  then the offset/width table: last - first + 3 values, the high byte the
//     columns from the pen to the image minus the kern maximum, the low byte
//     the advance; 0xFFFF marks a code without a glyph.
// Slot last - first + 1 holds the missing glyph (drawn for codes without a
// glyph), slot last - first + 2 closes both tables (its offset/width value is
// 0xFFFF, its location the end of the used strike).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct NfntGlyph {
  bool present = false;
  int width = 0;       // columns of the image
  int x_offset = 0;    // columns from the pen to the image (may be negative)
  int advance = 0;     // 0..255
  std::vector<uint8_t> ink;  // width x (ascent + descent), 1 = ink, top row first
};

struct NfntFont {
  int ascent = 0, descent = 0, leading = 0;
  NfntGlyph glyph[256];
  NfntGlyph missing;   // present or not, it fills the missing-glyph slot
};

// The resource bytes; false with a reason when the font does not fit the
// format (no glyphs, an advance or offset beyond a byte, a strike too wide).
bool nfnt_write(const NfntFont& font, std::vector<uint8_t>* out, std::string* error);
