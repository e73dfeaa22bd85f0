// The serif ("New York"-style) pixel fonts of the stand-in download, our own
// drawings at 14, 18 and 24 points, as 'NFNT' resources of the "Vorpane" fork.
// They cover printable ASCII (the space is drawn as a blank glyph), the
// ellipsis (0xC9), the dashes and the curly quotes (0xD0..0xD5); the missing
// glyph, drawn for every other code, is a hollow box.
#pragma once
#include <cstdint>
#include <vector>

#include "extract/glyph_drawings.h"

struct DemoFontDesign {
  int points;
  int nfnt_id;            // its id in the "Vorpane" fork
  const char* drawings;   // extract/glyph_drawings.h format
  int ascent, descent, leading;
  int spacing;            // default columns between letters
  int cap_top;            // the row where capitals start (the box's top)
};

// 14, 18 and 24 points, in this order.
extern const DemoFontDesign demo_font_designs[3];
// The drawings (demo_font_serif14.cpp, ...18.cpp, ...24.cpp).
extern const char demo_serif14_drawings[];
extern const char demo_serif18_drawings[];
extern const char demo_serif24_drawings[];

// The NFNT bytes of the font of that size (14, 18 or 24); empty otherwise.
std::vector<uint8_t> demo_font_nfnt(int points);
