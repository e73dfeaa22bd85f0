// The two bitmap fonts that the program carries itself and writes into every
// artwork folder it makes: "font_geneva9", a plain sans-serif for small text,
// and "font_chicago12", a bold face for menus and buttons. Both are this
// project's own drawings (extract/font_geneva9.cpp, extract/font_chicago12.cpp).
//
// A record holds the strike at 1 bit per pixel (height rows of
// ceil(width / 8) bytes, the leftmost pixel in the most significant bit) and
// the complete .fnt text: "FONT ascent descent height" and 256 lines
// "strip_x width x_offset advance" (the format gfx_load_font reads).
// Codes without a glyph have width 0 and still move the pen: by the space's
// advance for the codes 0..32 (space included), by about a letter's width
// for the others, so that a missing letter leaves a visible gap.
#pragma once
#include <cstddef>
#include <cstdint>

struct XtrBuiltinFont {
  const char* name;       // base name of the two files, e.g. "font_geneva9"
  int width, height;      // the strike in pixels
  const uint8_t* bits;    // height x ceil(width / 8) bytes
  const char* fnt_text;   // the whole .fnt file
  size_t fnt_length;      // its length in bytes
};

// Built once, at the first call, from the drawings; later calls return the
// same record. Nothing is allocated.
const XtrBuiltinFont& xtr_builtin_font_geneva9();
const XtrBuiltinFont& xtr_builtin_font_chicago12();

// The drawings the records are built from (extract/glyph_drawings.h format),
// and the numbers that go with them.
struct XtrBuiltinFontDesign {
  const char* name;
  const char* drawings;
  int strike_width;
  int ascent, descent;   // height = ascent + descent
  int spacing;           // default columns between letters
  int blank_advance;     // codes 0..32
  int missing_advance;   // codes 127..255 without a glyph
};
extern const char xtr_geneva9_drawings[];
extern const char xtr_chicago12_drawings[];
extern const XtrBuiltinFontDesign xtr_geneva9_design;
extern const XtrBuiltinFontDesign xtr_chicago12_design;
