// Building the records of the two built-in fonts from their drawings.
//
// The glyphs live in the source as drawings (font_geneva9.cpp,
// font_chicago12.cpp) so that they can be read and reviewed as pictures. The
// strike and the .fnt text are made from them once, at the first call, into
// static storage: no build step and no generated file to keep in step, and
// the cost (a few thousand pixels) is paid only by a run that writes fonts.
//
//  1. Parse the drawings (glyph_drawings.h).
//  2. Lay the inked columns of the glyphs side by side in the strike, in code
//     order from 33 up, starting at column 0; columns past the last glyph stay
//     empty up to the strike's width. A glyph that would not fit is left out
//     (the tests keep every drawing inside the strike).
//  3. Write the .fnt text: the header, then for each code 0..255 its strip x,
//     width, x offset and advance; codes without a glyph get "0 0 0 advance".
#include "extract/builtin_fonts.h"

#include <cstring>

#include "extract/glyph_drawings.h"
#include "platform/text.h"

namespace {

constexpr int GENEVA_W = 976, GENEVA_H = 12;
constexpr int CHICAGO_W = 1145, CHICAGO_H = 15;
// Header plus 256 lines of at most four numbers of 5 characters.
constexpr size_t FNT_BYTES = 32 + 256 * 26;

template <int W, int H>
struct FontStore {
  uint8_t bits[H * ((W + 7) / 8)];
  char text[FNT_BYTES];
  XtrGlyphSet set;
  XtrBuiltinFont record;
};

FontStore<GENEVA_W, GENEVA_H> geneva_store;
FontStore<CHICAGO_W, CHICAGO_H> chicago_store;

void set_bit(uint8_t* bits, int stride, int x, int y) { bits[y * stride + x / 8] |= (uint8_t)(0x80 >> (x % 8)); }

template <int W, int H>
const XtrBuiltinFont* build(FontStore<W, H>* store, const XtrBuiltinFontDesign& design) {
  static_assert(W > 0 && H > 0, "a strike has a size");
  const int stride = (W + 7) / 8;
  XtrGlyphSet& set = store->set;
  // A drawing that cannot be read keeps the glyphs before it; the tests
  // parse every design in full.
  xtr_glyph_set_parse(&set, design.drawings, H, design.spacing);
  std::memset(store->bits, 0, sizeof store->bits);

  size_t n = plat_format(store->text, sizeof store->text, "FONT %d %d %d\n", design.ascent,
                         design.descent, design.ascent + design.descent);
  int column = 0;
  for (int code = 0; code < 256; code++) {
    const XtrGlyphArt& g = set.glyph[code];
    int strip_x = 0, width = 0, x_offset = 0;
    int advance = code <= 32 ? design.blank_advance : design.missing_advance;
    if (code > 32 && g.present && column + g.width <= W) {
      advance = g.advance;
      x_offset = g.x_offset;
      width = g.width;
      strip_x = width > 0 ? column : 0;
      for (int y = 0; y < H; y++)
        for (int x = 0; x < width; x++)
          if (xtr_glyph_ink(&set, code, x, y)) set_bit(store->bits, stride, column + x, y);
      column += width;
    }
    n += plat_format(store->text + n, sizeof store->text - n, "%d %d %d %d\n", strip_x, width,
                     x_offset, advance);
  }
  store->record = XtrBuiltinFont{design.name, W, H, store->bits, store->text, n};
  return &store->record;
}

}  // namespace

// Geneva-style: caps 8 rows, x-height 6; a missing letter leaves 5 columns.
const XtrBuiltinFontDesign xtr_geneva9_design = {
    "font_geneva9", xtr_geneva9_drawings, GENEVA_W, 10, 2, 1, 3, 5};
// Chicago-style: strokes two columns wide; a missing letter leaves 7.
const XtrBuiltinFontDesign xtr_chicago12_design = {
    "font_chicago12", xtr_chicago12_drawings, CHICAGO_W, 12, 3, 1, 4, 7};

const XtrBuiltinFont& xtr_builtin_font_geneva9() {
  static const XtrBuiltinFont* record = build(&geneva_store, xtr_geneva9_design);
  return *record;
}

const XtrBuiltinFont& xtr_builtin_font_chicago12() {
  static const XtrBuiltinFont* record = build(&chicago_store, xtr_chicago12_design);
  return *record;
}
