// The two built-in fonts and their credits: the records have the sizes and
// tables the artwork folder needs, every drawing reaches the strike intact,
// the files load with the game's own font loader and draw; the drawings
// parser refuses what it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "extract/builtin_fonts.h"
#include "extract/font_credits.h"
#include "extract/glyph_drawings.h"
#include "font_files.h"
#include "gfx/font.h"
#include "test_support.h"

namespace {

struct Expected {
  const XtrBuiltinFont& (*get)();
  const XtrBuiltinFontDesign* design;
  const char* name;
  int width, height;
  const char* header;
  int blank_advance;
};

const Expected FONTS[] = {
    {xtr_builtin_font_geneva9, &xtr_geneva9_design, "font_geneva9", 976, 12, "FONT 10 2 12\n", 3},
    {xtr_builtin_font_chicago12, &xtr_chicago12_design, "font_chicago12", 1145, 15, "FONT 12 3 15\n", 4},
};

// The Macintosh characters the game's texts use besides ASCII: ellipsis,
// copyright, trade mark, bullet, registered, dashes and curly quotes.
const int MAC_CHARACTERS[] = {0xC9, 0xA9, 0xAA, 0xA5, 0xA8, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5};

Font table_of(const XtrBuiltinFont& f) {
  Font font;
  EXPECT_TRUE(gfx_parse_font_table(&font, f.fnt_text, f.fnt_length)) << f.name;
  return font;
}

TEST(BuiltinFonts, RecordsHaveTheirSizesHeaderAndFullTable) {
  for (const Expected& e : FONTS) {
    const XtrBuiltinFont& f = e.get();
    SCOPED_TRACE(e.name);
    EXPECT_STREQ(f.name, e.name);
    EXPECT_EQ(f.width, e.width);
    EXPECT_EQ(f.height, e.height);
    const std::string text(f.fnt_text, f.fnt_length);
    EXPECT_EQ(std::strlen(f.fnt_text), f.fnt_length);
    EXPECT_EQ(text.compare(0, std::strlen(e.header), e.header), 0) << text.substr(0, 20);
    // The header and exactly 256 lines of four numbers, each ended by LF.
    int lines = 0;
    size_t start = text.find('\n') + 1;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      ASSERT_NE(end, std::string::npos) << "last line has no LF";
      int a, b, c, d;
      char extra;
      const std::string line = text.substr(start, end - start);
      EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d %d%c", &a, &b, &c, &d, &extra), 4) << line;
      lines++;
      start = end + 1;
    }
    EXPECT_EQ(lines, 256);
    // A second call gives the same record.
    EXPECT_EQ(&e.get(), &f);
  }
}

TEST(BuiltinFonts, GlyphsLieInsideTheStrikeWithoutOverlapping) {
  for (const Expected& e : FONTS) {
    const XtrBuiltinFont& f = e.get();
    SCOPED_TRACE(e.name);
    const Font font = table_of(f);
    const GlyphTable& g = font.glyphs;
    for (int c = 0; c <= 32; c++) {
      EXPECT_EQ(g.width[c], 0) << c;
      EXPECT_EQ(g.advance[c], e.blank_advance) << c;
    }
    for (int c = 33; c < 127; c++) EXPECT_GT(g.width[c], 0) << "no glyph for " << c;
    for (int c : MAC_CHARACTERS) EXPECT_GT(g.width[c], 0) << "no glyph for " << c;
    std::vector<int> owner(f.width, -1);
    for (int c = 0; c < 256; c++) {
      EXPECT_GT(g.advance[c], 0) << c;
      if (g.width[c] == 0) continue;
      ASSERT_GE(g.strip_x[c], 0) << c;
      ASSERT_LE(g.strip_x[c] + g.width[c], f.width) << c;
      for (int x = g.strip_x[c]; x < g.strip_x[c] + g.width[c]; x++) {
        EXPECT_EQ(owner[x], -1) << "codes " << owner[x] << " and " << c << " share column " << x;
        owner[x] = c;
      }
    }
  }
}

// Every drawing makes it into the record: the files written from it load
// with gfx_load_font and hold the same pixels, offsets and advances.
TEST(BuiltinFonts, FilesLoadWithTheGameLoaderAndMatchTheDrawings) {
  vt::TempDir dir;
  auto set = std::make_unique<XtrGlyphSet>();
  for (const Expected& e : FONTS) {
    const XtrBuiltinFont& f = e.get();
    SCOPED_TRACE(e.name);
    const XtrBuiltinFontDesign& d = *e.design;
    ASSERT_TRUE(xtr_glyph_set_parse(set.get(), d.drawings, d.ascent + d.descent, d.spacing))
        << "line " << set->error_line << ": " << set->error;
    EXPECT_EQ(d.ascent + d.descent, f.height);
    EXPECT_EQ(d.strike_width, f.width);
    ASSERT_TRUE(font_files_write_builtin(dir.path, f));
    Font font;
    ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), f.name));
    EXPECT_EQ(font.bitmap.width, f.width);
    EXPECT_EQ(font.bitmap.height, f.height);
    EXPECT_EQ(font.ascent, d.ascent);
    EXPECT_EQ(font.descent, d.descent);
    EXPECT_EQ(font.height, f.height);
    int drawn = 0;
    for (int c = 33; c < 256; c++) {
      const XtrGlyphArt& a = set->glyph[c];
      if (!a.present) {
        EXPECT_GE(c, 127) << "printable ASCII without a drawing";
        EXPECT_EQ(font.glyphs.width[c], 0) << c;
        EXPECT_EQ(font.glyphs.advance[c], d.missing_advance) << c;
        continue;
      }
      drawn++;
      ASSERT_EQ(font.glyphs.width[c], a.width) << "code " << c << " was left out";
      EXPECT_EQ(font.glyphs.x_offset[c], a.x_offset) << c;
      EXPECT_EQ(font.glyphs.advance[c], a.advance) << c;
      for (int y = 0; y < f.height; y++)
        for (int x = 0; x < a.width; x++)
          ASSERT_EQ(font.bitmap.pixels[y * f.width + font.glyphs.strip_x[c] + x] != 0,
                    xtr_glyph_ink(set.get(), c, x, y))
              << "code " << c << " at " << x << "," << y;
    }
    EXPECT_GE(drawn, 94 + (int)(sizeof MAC_CHARACTERS / sizeof MAC_CHARACTERS[0]));
    gfx_free_bitmap(&font.bitmap);
  }
}

// A few glyphs as they are drawn, by literal values: the inked columns of
// some rows (the glyph's strike image starts at its first inked column).
TEST(BuiltinFonts, KnownGlyphsByTheirDrawings) {
  struct Row {
    int y;
    const char* ink;
  };
  const struct {
    const Expected& font;
    char code;
    int width, x_offset, advance;
    Row rows[4];
  } glyphs[] = {
      {FONTS[0], 'A', 6, 0, 7, {{2, "..##.."}, {3, ".#..#."}, {6, "######"}, {10, "......"}}},
      {FONTS[0], '1', 3, 1, 6, {{2, ".#."}, {3, "##."}, {8, ".#."}, {9, "###"}}},
      {FONTS[0], 'g', 5, 0, 6, {{3, "....."}, {4, ".####"}, {10, "....#"}, {11, ".###."}}},
      {FONTS[0], 'i', 1, 0, 2, {{2, "#"}, {3, "."}, {4, "#"}, {9, "#"}}},
      {FONTS[1], 'A', 7, 0, 8, {{2, "......."}, {3, ".#####."}, {7, "#######"}, {11, "##...##"}}},
      {FONTS[1], '1', 4, 1, 7, {{3, "..##"}, {4, ".###"}, {5, "####"}, {11, "..##"}}},
  };
  vt::TempDir dir;
  for (const Expected& e : FONTS) ASSERT_TRUE(font_files_write_builtin(dir.path, e.get()));
  for (const auto& g : glyphs) {
    SCOPED_TRACE(std::string(g.font.name) + " " + g.code);
    Font font;
    ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), g.font.name));
    const int c = (unsigned char)g.code;
    EXPECT_EQ(font.glyphs.width[c], g.width);
    EXPECT_EQ(font.glyphs.x_offset[c], g.x_offset);
    EXPECT_EQ(font.glyphs.advance[c], g.advance);
    for (const Row& r : g.rows) {
      std::string row;
      for (int x = 0; x < g.width; x++)
        row += font.bitmap.pixels[r.y * font.bitmap.width + font.glyphs.strip_x[c] + x] ? '#' : '.';
      EXPECT_EQ(row, r.ink) << "row " << r.y;
    }
    gfx_free_bitmap(&font.bitmap);
  }
}

TEST(BuiltinFonts, DrawnTextHasInkWithinTheLineAndItsWidth) {
  vt::TempDir dir;
  const char* sample = "Vorpane \xD2High Scores\xD3 \xD1 1,234 pts\xC9";
  for (const Expected& e : FONTS) {
    const XtrBuiltinFont& f = e.get();
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(font_files_write_builtin(dir.path, f));
    Font font;
    ASSERT_TRUE(gfx_load_font(&font, dir.path.c_str(), f.name));
    std::memset(plat_screen, 0, sizeof plat_screen);
    const int x = 20, y = 100;
    const int width = gfx_draw_text(&font, x, y, sample, 9, 0);
    EXPECT_EQ(width, gfx_text_width(&font, sample, 0));
    int ink = 0, left = SCREEN_W, right = -1, top = SCREEN_H, bottom = -1;
    for (int py = 0; py < SCREEN_H; py++)
      for (int px = 0; px < SCREEN_W; px++) {
        const uint8_t v = plat_screen[py * SCREEN_W + px];
        if (v == 0) continue;
        EXPECT_EQ(v, 9);
        ink++;
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
      }
    EXPECT_GT(ink, 100);
    EXPECT_GE(left, x);
    EXPECT_LT(right, x + width);
    EXPECT_GE(top, y - font.ascent);
    EXPECT_LT(bottom, y + font.descent);
    // Capitals reach well above the baseline, and only descenders go below.
    EXPECT_LE(top, y - font.ascent + 3);
    gfx_free_bitmap(&font.bitmap);
  }
}

// --- The drawings parser -------------------------------------------------------

TEST(GlyphDrawings, ReadsGlyphsMarksAndMadeGlyphs) {
  const char* text =
      "; a comment\n"
      "[o]\n"
      "....\n"
      "....\n"
      ".##.\n"
      "#..#\n"
      ".##.\n"
      "[0x21] adv=2 off=-1\n"
      "#\n"
      "#\n"
      "#\n"
      "#\n"
      "#\n"
      "{bar} above\n"
      "##\n"
      "{hook} below\n"
      "#\n"
      "[0x97] = o bar dx=1\n"
      "[0x8D] = o hook\n"
      "[0xCA]\n"
      "...\n...\n...\n...\n...\n";
  auto set = std::make_unique<XtrGlyphSet>();
  ASSERT_TRUE(xtr_glyph_set_parse(set.get(), text, 5, 1)) << set->error_line << " " << set->error;
  EXPECT_EQ(set->count, 5);
  const XtrGlyphArt& o = set->glyph['o'];
  EXPECT_EQ(o.width, 4);
  EXPECT_EQ(o.x_offset, 0);
  EXPECT_EQ(o.advance, 5);
  EXPECT_TRUE(xtr_glyph_ink(set.get(), 'o', 0, 3));
  EXPECT_FALSE(xtr_glyph_ink(set.get(), 'o', 0, 2));
  EXPECT_FALSE(xtr_glyph_ink(set.get(), 'o', 4, 3));
  const XtrGlyphArt& bang = set->glyph['!'];
  EXPECT_EQ(bang.x_offset, -1);
  EXPECT_EQ(bang.advance, 2);
  // The bar sits over the o's top row (row 2) with row 1 blank: row 0,
  // centred over columns 1..2 and moved one right to columns 2..3.
  const XtrGlyphArt& ob = set->glyph[0x97];
  EXPECT_EQ(ob.mark_y, 0);
  EXPECT_EQ(ob.mark_x, 2);
  EXPECT_EQ(ob.width, 4);
  EXPECT_EQ(ob.advance, 5);
  EXPECT_TRUE(xtr_glyph_ink(set.get(), 0x97, 3, 0));
  EXPECT_FALSE(xtr_glyph_ink(set.get(), 0x97, 1, 0));
  // The hook would hang below the last row: pushed up into the font.
  EXPECT_EQ(set->glyph[0x8D].mark_y, 4);
  // A blank drawing is a glyph without ink that still moves the pen.
  EXPECT_EQ(set->glyph[0xCA].width, 0);
  EXPECT_EQ(set->glyph[0xCA].advance, 4);
  EXPECT_FALSE(xtr_glyph_ink(set.get(), 0x20, 0, 0));
}

TEST(GlyphDrawings, RefusesWhatItCannotReadAndNamesTheLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"##\n##\n", 1},                            // rows without a header
      {"[a]\n##\n#\n##\n", 3},                     // rows of different lengths
      {"[a]\n##\n##\n", 1},                        // too few rows
      {"[a]\n##\n##\n##\n##\n", 1},                 // too many rows
      {"[a]\n#\n#\n#\n[a]\n#\n#\n#\n", 5},         // drawn twice
      {"[0xZZ]\n#\n#\n#\n", 1},                    // bad code
      {"[a] wide=3\n#\n#\n#\n", 1},                // unknown option
      {"[a]\n#\n#\n#\n[b] = a acute\n", 5},        // unknown mark
      {"{acute} above\n#\n[b] = a acute\n", 3},    // letter not drawn yet
      {"{acute} sideways\n#\n", 1},                // a mark goes above or below
      {"{acute} above\n#\n{acute} above\n#\n", 3},  // mark drawn twice
      {"hello\n", 1},                              // not a header, row or comment
  };
  auto set = std::make_unique<XtrGlyphSet>();
  for (const Case& c : cases) {
    EXPECT_FALSE(xtr_glyph_set_parse(set.get(), c.text, 3, 1)) << c.text;
    EXPECT_EQ(set->error_line, c.line) << c.text;
    EXPECT_NE(set->error[0], '\0') << c.text;
  }
  // CR LF line ends read like LF.
  EXPECT_TRUE(xtr_glyph_set_parse(set.get(), "[a]\r\n#.\r\n.#\r\n##\r\n", 3, 1)) << set->error;
  EXPECT_TRUE(xtr_glyph_ink(set.get(), 'a', 1, 1));
}

// --- Credits -----------------------------------------------------------------------

TEST(FontCredits, ThreeTextsInOrderWithTheProjectLicenceInFull) {
  const std::string all(xtr_font_credits, xtr_font_credits_length);
  EXPECT_EQ(std::strlen(xtr_font_credits), xtr_font_credits_length);
  EXPECT_EQ(all, std::string(xtr_credit_chicago12) + xtr_credit_separator + xtr_credit_geneva9);
  const std::string chicago = xtr_credit_chicago12, geneva = xtr_credit_geneva9;
  EXPECT_NE(chicago.find("font_chicago12"), std::string::npos);
  EXPECT_NE(geneva.find("font_geneva9"), std::string::npos);
  EXPECT_NE(chicago.find("MIT"), std::string::npos);
  std::string licence;
  ASSERT_TRUE(vt::read_file(std::string(VORPANE_SOURCE_DIR) + "/LICENSE", &licence));
  ASSERT_GT(licence.size(), 1000u);
  // The Geneva credit ends with the whole licence, byte for byte.
  ASSERT_GE(geneva.size(), licence.size());
  EXPECT_EQ(geneva.substr(geneva.size() - licence.size()), licence);
  for (const char* t : {xtr_credit_chicago12, xtr_credit_separator, xtr_credit_geneva9})
    EXPECT_EQ(t[std::strlen(t) - 1], '\n');
}

}  // namespace
