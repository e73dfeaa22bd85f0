// The serif demo fonts: drawings (demo_font_serif*.cpp) turned into 'NFNT'
// resources with nfnt_writer.
#include "demo_fonts.h"

#include <memory>

#include "nfnt_writer.h"

// The fields are points, id, drawings, ascent, descent, leading, spacing and cap_top. For 14
// points the cells are 13 + 4 = 17 rows high, and capitals start at row 3.
const DemoFontDesign demo_font_designs[3] = {
    {14, 1067, demo_serif14_drawings, 13, 4, 1, 1, 3},
    {18, 32121, demo_serif18_drawings, 17, 5, 1, 1, 4},
    {24, 28514, demo_serif24_drawings, 22, 7, 1, 2, 5},
};

namespace {

// The missing glyph: a hollow box from the capitals' top to the baseline,
// about as wide as a lower-case n.
NfntGlyph missing_box(const DemoFontDesign& d) {
  // For 14 points: height 17, width (13 - 3) * 3 / 5 = 6, advance 6 + 1 + 1 = 8. The border covers
  // rows 3..12 only; rows above the capitals and below the baseline stay blank.
  const int height = d.ascent + d.descent;
  const int width = (d.ascent - d.cap_top) * 3 / 5;
  NfntGlyph g;
  g.present = true;
  g.width = width;
  g.x_offset = 1;
  g.advance = width + 1 + d.spacing;
  g.ink.assign((size_t)width * height, 0);
  for (int y = d.cap_top; y < d.ascent; y++)
    for (int x = 0; x < width; x++)
      if (y == d.cap_top || y == d.ascent - 1 || x == 0 || x == width - 1) g.ink[(size_t)y * width + x] = 1;
  return g;
}

}  // namespace

// Takes the design whose size matches, and returns empty for an unknown size, a failed parse or a
// failed write. Each present drawing is copied into a width-by-height grid at the full cell
// height. Codes with no drawing stay absent and fall back to the box.
std::vector<uint8_t> demo_font_nfnt(int points) {
  const DemoFontDesign* d = nullptr;
  for (const DemoFontDesign& each : demo_font_designs)
    if (each.points == points) d = &each;
  if (!d) return {};
  const int height = d->ascent + d->descent;
  auto set = std::make_unique<XtrGlyphSet>();
  if (!xtr_glyph_set_parse(set.get(), d->drawings, height, d->spacing)) return {};
  auto font = std::make_unique<NfntFont>();
  font->ascent = d->ascent;
  font->descent = d->descent;
  font->leading = d->leading;
  for (int code = 0; code < 256; code++) {
    const XtrGlyphArt& a = set->glyph[code];
    if (!a.present) continue;
    NfntGlyph& g = font->glyph[code];
    g.present = true;
    g.width = a.width;
    g.x_offset = a.x_offset;
    g.advance = a.advance;
    g.ink.resize((size_t)a.width * height);
    for (int y = 0; y < height; y++)
      for (int x = 0; x < a.width; x++) g.ink[(size_t)y * a.width + x] = xtr_glyph_ink(set.get(), code, x, y);
  }
  font->missing = missing_box(*d);
  std::vector<uint8_t> bytes;
  if (!nfnt_write(*font, &bytes, nullptr)) return {};
  return bytes;
}
