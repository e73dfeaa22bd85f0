// The 'NFNT' writer and the three serif fonts of the stand-in download: the
// resource layout byte for byte on a tiny font, the writer's refusals, and
// each demo font read back (tables, missing glyphs, every drawing intact)
// and drawn through the game's own font loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "extract/glyph_drawings.h"
#include "font_files.h"
#include "gfx/font.h"
#include "nfnt_reader.h"
#include "nfnt_writer.h"
#include "test_support.h"

namespace {

// Builds a present glyph whose ink is read from the row string cell by cell, '#' inked and
// anything else blank, row after row. The string must hold width times (ascent plus descent)
// cells, or the writer refuses the image.
NfntGlyph glyph(int width, int x_offset, int advance, const char* rows) {
  NfntGlyph g;
  g.present = true;
  g.width = width;
  g.x_offset = x_offset;
  g.advance = advance;
  for (const char* p = rows; *p; p++) g.ink.push_back(*p == '#');
  return g;
}

TEST(NfntWriter, LaysOutATinyFontByteForByte) {
  auto font = std::make_unique<NfntFont>();
  font->ascent = 2;
  font->descent = 1;
  // With a 2-point ascent and 1-point descent each glyph has three rows. 'B' is left absent, so
  // the range 'A'..'C' gets a hole.
  font->glyph['A'] = glyph(2, -1, 3, "##" "#." "..");
  font->glyph['C'] = glyph(1, 0, 2, "." "#" ".");
  font->missing = glyph(1, 0, 2, "###");
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(nfnt_write(*font, &bytes, &error)) << error;
  // Worked from the glyphs: kern -1 is 'A's x_offset, and widest 3 is 'A's advance. Locations
  // 0,2,2,3,4 give 'A' columns 0..1, 'B' none, 'C' column 2 and the missing glyph column 3. The
  // four-pixel strike fits one word, and row 0 is ##,.,# = 1101 = 0xD0. Each offset/width word is
  // (x_offset minus kern) in the high byte and the advance in the low byte: 'A' (-1+1, 3) =
  // 0x0003, 'C' (0+1, 2) = 0x0102. 'B' and the closing slot are 0xFFFF.
  const std::vector<uint8_t> expected = {
      0x90, 0x00, 0x00, 0x41, 0x00, 0x43,  // type, first 'A', last 'C'
      0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF,  // widest 3, kern -1, -descent
      0x00, 0x02, 0x00, 0x03, 0x00, 0x0D,  // rect 2 x 3, table 13 words on
      0x00, 0x02, 0x00, 0x01, 0x00, 0x00,  // ascent, descent, leading
      0x00, 0x01,                          // one row word
      0xD0, 0x00, 0xB0, 0x00, 0x10, 0x00,  // the strike: A A . miss / A . C miss / . . . miss
      0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04,  // locations
      0x00, 0x03, 0xFF, 0xFF, 0x01, 0x02, 0x01, 0x02, 0xFF, 0xFF,  // offset/width
  };
  EXPECT_EQ(bytes, expected);
}

TEST(NfntWriter, RefusesFontsTheFormatCannotHold) {
  struct Case {
    const char* what;
    void (*spoil)(NfntFont*);
  };
  const Case cases[] = {
      {"no glyphs", [](NfntFont* f) { f->glyph['A'].present = f->glyph['B'].present = false; }},
      {"one character", [](NfntFont* f) { f->glyph['B'].present = false; }},
      {"advance past a byte", [](NfntFont* f) { f->glyph['A'].advance = 256; }},
      {"offsets a byte apart", [](NfntFont* f) { f->glyph['A'].x_offset = -200, f->glyph['B'].x_offset = 60; }},
      {"image not matching width", [](NfntFont* f) { f->glyph['B'].width = 2; }},
      {"no height", [](NfntFont* f) { f->ascent = 0, f->descent = 0; }},
      {"strike too wide", [](NfntFont* f) { f->glyph['A'] = glyph(8200, 0, 5, ""), f->glyph['A'].ink.assign(8200 * 3, 0); }},
  };
  // Each case starts from a fresh two-glyph font and first proves the writer accepts it. Any
  // refusal then comes from the single spoiled field, and the error text must not be empty.
  for (const Case& c : cases) {
    auto font = std::make_unique<NfntFont>();
    font->ascent = 2;
    font->descent = 1;
    font->glyph['A'] = glyph(1, 0, 2, "###");
    font->glyph['B'] = glyph(1, 0, 2, "#.#");
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nfnt_write(*font, &bytes, &error)) << c.what;
    c.spoil(font.get());
    EXPECT_FALSE(nfnt_write(*font, &bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// A demo size: point size, the expected 'NFNT' id, and the height that ascent plus descent must
// reach.
struct Size {
  int points, id, height;
};
const Size SIZES[] = {{14, 1067, 17}, {18, 32121, 22}, {24, 28514, 29}};

// Each demo font read back by the strict reader: the tables hold together
// and every drawing is in the strike with its offset and advance.
TEST(DemoFonts, ReadBackWithEveryDrawingInPlace) {
  auto set = std::make_unique<XtrGlyphSet>();
  for (const Size& s : SIZES) {
    SCOPED_TRACE(s.points);
    const DemoFontDesign* d = nullptr;
    // Takes the design whose point size matches. If none matches, d stays null and the assertion
    // below stops this size.
    for (const DemoFontDesign& each : demo_font_designs)
      if (each.points == s.points) d = &each;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nfnt_id, s.id);
    ASSERT_TRUE(xtr_glyph_set_parse(set.get(), d->drawings, s.height, d->spacing))
        << "line " << set->error_line << ": " << set->error;

    const std::vector<uint8_t> bytes = demo_font_nfnt(s.points);
    NfntParsed f;
    std::string error;
    ASSERT_TRUE(nfnt_read(bytes.data(), bytes.size(), &f, &error)) << error;
    EXPECT_EQ(f.first, 32);
    EXPECT_GE(f.last, 0xC9);
    EXPECT_EQ(f.height, s.height);
    EXPECT_EQ(f.ascent + f.descent, s.height);
    EXPECT_EQ(f.ascent, d->ascent);
    // Bytes 10..11 hold the negated descent as a big-endian signed word, as in the tiny layout.
    EXPECT_EQ((int16_t)((bytes[10] << 8) | bytes[11]), -f.descent);
    // One slot per code from first to last, plus the missing glyph and a closing slot. For
    // 32..0xC9 that is 201-32+3 = 172.
    const int slots = f.last - f.first + 3;
    ASSERT_EQ((int)f.location.size(), slots);
    // The offset/width table follows the location table directly.
    EXPECT_EQ(16 + 2 * ((bytes[16] << 8) | bytes[17]), 26 + f.row_words * 2 * f.height + 2 * slots);
    EXPECT_EQ((size_t)(26 + f.row_words * 2 * f.height + 4 * slots), bytes.size());
    for (int i = 1; i < slots; i++) EXPECT_LE(f.location[i - 1], f.location[i]) << i;
    EXPECT_LE(f.location[slots - 1], f.strike_width);
    // The strike is padded to whole 16-bit row words, so the last location lies within 16 pixels
    // of its width.
    EXPECT_GT(f.location[slots - 1], f.strike_width - 16);
    EXPECT_EQ(f.offset_width[slots - 1], 0xFFFF);
    // The missing glyph takes the second-to-last slot and must have an image of its own.
    const int missing = slots - 2;
    EXPECT_NE(f.offset_width[missing], 0xFFFF);
    EXPECT_GT(f.location[missing + 1] - f.location[missing], 0) << "the missing glyph has an image";
    int widest = 0;
    for (int code = f.first; code <= f.last; code++) {
      const int g = code - f.first;
      const XtrGlyphArt& a = set->glyph[code];
      const bool printable = code >= 32 && code < 127;
      // A code without a drawing, other than space, may not be printable ASCII. It is marked
      // 0xFFFF, and nfnt_slot sends it to the missing glyph.
      if (!a.present && code != ' ') {
        EXPECT_FALSE(printable) << code;
        EXPECT_EQ(f.offset_width[g], 0xFFFF) << code;
        EXPECT_EQ(nfnt_slot(f, code), missing);
        continue;
      }
      ASSERT_NE(f.offset_width[g], 0xFFFF) << code;
      const int width = f.location[g + 1] - f.location[g];
      // The low byte is the advance. The high byte, added to kern_max, gives back the drawing's
      // x_offset.
      const int advance = f.offset_width[g] & 0xFF;
      widest = std::max(widest, advance);
      // Space has no image but must still move the pen.
      if (code == ' ') {
        EXPECT_EQ(width, 0);
        EXPECT_GT(advance, 2);
        continue;
      }
      ASSERT_EQ(width, a.width) << code;
      EXPECT_GT(width, 0) << code;
      EXPECT_EQ(f.kern_max + (f.offset_width[g] >> 8), a.x_offset) << code;
      EXPECT_EQ(advance, a.advance) << code;
      // Every strike pixel must match the drawing's ink at the same column and row.
      for (int y = 0; y < f.height; y++)
        for (int x = 0; x < width; x++)
          ASSERT_EQ(f.strike[(size_t)y * f.strike_width + f.location[g] + x] != 0,
                    xtr_glyph_ink(set.get(), code, x, y))
              << "code " << code << " at " << x << "," << y;
    }
    // The font's widest advance must cover the missing glyph as well as the drawn codes.
    EXPECT_EQ(f.widest, std::max(widest, f.offset_width[missing] & 0xFF));
    EXPECT_EQ(nfnt_slot(f, 0), missing);
    EXPECT_EQ(nfnt_slot(f, 255), missing);
    EXPECT_EQ(nfnt_slot(f, 0xC9), 0xC9 - f.first);
  }
  // Twelve points is not a demo size, so no bytes come back.
  EXPECT_TRUE(demo_font_nfnt(12).empty());
}

TEST(DemoFonts, SameBytesOnEveryCall) {
  for (const Size& s : SIZES) EXPECT_EQ(demo_font_nfnt(s.points), demo_font_nfnt(s.points)) << s.points;
}

// Converted the way the artwork folder holds fonts, each loads with the
// game's loader and draws a line of text; codes without a glyph draw the box.
TEST(DemoFonts, LoadAndDrawThroughTheGameLoader) {
  vt::TempDir dir;
  for (const Size& s : SIZES) {
    SCOPED_TRACE(s.points);
    const std::vector<uint8_t> bytes = demo_font_nfnt(s.points);
    NfntParsed f;
    ASSERT_TRUE(nfnt_read(bytes.data(), bytes.size(), &f, nullptr));
    const std::string name = "font_newyork" + std::to_string(s.points);
    // Writes the strike and table in the artwork folder's font form under the game's font name.
    ASSERT_TRUE(font_files_write(dir.path, name, f.strike_width, f.height, f.strike, nfnt_fnt_text(f)));
    Font font;
    ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), name.c_str()));
    EXPECT_EQ(font.height, s.height);
    // Code 0x80 has no glyph, so it takes the same nonzero width as code 0, the box drawn for
    // missing codes.
    EXPECT_EQ(font.glyphs.width[0x80], font.glyphs.width[0]);
    EXPECT_GT(font.glyphs.width[0x80], 0);
    std::memset(plat_screen, 0, sizeof plat_screen);
    // The line ends with 0xC9 so a Macintosh character is drawn as well as ASCII.
    const char* text = "Wave 7: 1250 hits\xC9";
    // Draws at x 10 with baseline y 200 in colour 5. The width it returns must equal the measured
    // text width.
    const int width = gfx_draw_text(&font, 10, 200, text, 5, 0);
    EXPECT_EQ(width, gfx_text_width(&font, text, 0));
    int ink = 0, top = SCREEN_H, bottom = -1;
    for (int y = 0; y < SCREEN_H; y++)
      for (int x = 0; x < SCREEN_W; x++)
        if (plat_screen[y * SCREEN_W + x]) {
          ink++;
          top = std::min(top, y), bottom = std::max(bottom, y);
          // No ink may lie right of the pen's end.
          EXPECT_LT(x, 10 + width);
        }
    EXPECT_GT(ink, 150);
    // Ink starts no higher than the ascent above the baseline. Nothing reaches the baseline row
    // because the text has no descenders.
    EXPECT_GE(top, 200 - font.ascent);
    EXPECT_LT(bottom, 200);  // no descenders in the text
    gfx_free_bitmap(&font.bitmap);
  }
}

}  // namespace
