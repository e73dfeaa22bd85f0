// Bitmap fonts (.bmp strip + .fnt table), text drawing with bold and
// underline, and the built-in 5 x 8 font.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gfx/font.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "test_support.h"

namespace {

using gfxt::at;

constexpr uint8_t BG = 0xEE;
constexpr uint8_t INK = 9;
constexpr int STRIP_W = 24, STRIP_H = 10, ASCENT = 8;

// Strip pixel (X, j): a diagonal hatching with two ink values, so that every
// glyph has a shape of its own and "not 0" (not just 1) counts as ink.
uint8_t strip_pixel(int x, int j) { return (x * 3 + j) % 4 == 0 ? 1 : (x + j) % 5 == 0 ? 7 : 0; }

// Glyph lines: A (5 wide), B (6 wide, one column right of the pen), byte 200
// (the strip's last columns), everything else "0 0 0 3".
std::string glyph_line(int c) {
  if (c == 'A') return "0 5 0 6";
  if (c == 'B') return "5 6 1 7";
  if (c == 200) return "19\t5   0 6";
  return "0 0 0 3";
}

std::string fnt_text(int lines, const char* header = "FONT 8 2 10\n", const char* eol = "\n") {
  std::string t = header;
  for (int c = 0; c < lines; c++) t += glyph_line(c) + eol;
  return t;
}

struct FontDir {
  vt::TempDir dir;
  void write(const std::string& name, const std::string& fnt) {
    std::vector<uint8_t> px(STRIP_W * STRIP_H);
    for (int j = 0; j < STRIP_H; j++)
      for (int x = 0; x < STRIP_W; x++) px[(size_t)(j * STRIP_W + x)] = strip_pixel(x, j);
    vt::write_file(dir.file(name + ".bmp"), gfxt::bmp(STRIP_W, STRIP_H, px, gfxt::grey_table(8)));
    vt::write_file(dir.file(name + ".fnt"), fnt);
  }
  const char* path() const { return dir.path.c_str(); }
};

struct OwnedFont {
  Font f;
  ~OwnedFont() { gfx_free_bitmap(&f.bitmap); }
};

TEST(GfxFontLoad, ReadsTheHeaderAndAll256Lines) {
  FontDir d;
  d.write("font_geneva9", fnt_text(256));
  d.write("crlf", fnt_text(256, "FONT 8 2 10\r\n", "\r\n"));
  for (const char* name : {"font_geneva9", "crlf"}) {
    SCOPED_TRACE(name);
    OwnedFont o;
    ASSERT_TRUE(gfx_load_font(&o.f, d.path(), name));
    EXPECT_EQ(o.f.ascent, 8);
    EXPECT_EQ(o.f.descent, 2);
    EXPECT_EQ(o.f.height, 10);
    EXPECT_EQ(o.f.bitmap.width, STRIP_W);
    EXPECT_EQ(o.f.glyphs.strip_x['B'], 5);
    EXPECT_EQ(o.f.glyphs.width['B'], 6);
    EXPECT_EQ(o.f.glyphs.x_offset['B'], 1);
    EXPECT_EQ(o.f.glyphs.advance['B'], 7);
    EXPECT_EQ(o.f.glyphs.strip_x[200], 19);  // whitespace between numbers is free
    EXPECT_EQ(o.f.glyphs.advance[255], 3);
  }
}

TEST(GfxFontLoad, RefusesBadFilesWithTheirMessage) {
  FontDir d;
  // Each refusal says which number is wrong and on which line (the header
  // is line 1, character c's line is c + 2).
  struct Case {
    const char* name;
    std::string fnt;
    const char* why;
  } cases[] = {
      {"short", fnt_text(255), "the file ends before character 255's strip x"},
      // The height is taken from the next line, and every line after it
      // one number late.
      {"header", fnt_text(256, "FONT 8 2\n"), "the file ends before character 255's advance"},
      {"keyword", fnt_text(256, "font 8 2 10\n"), "line 1: it does not start with FONT"},
      {"letters", "FONT 8 2 10\n0 0 0 3\n0 0 x 3\n",
       "line 3: character 1's x offset is \"x\", not a number"},
      {"empty", "", "line 1: it does not start with FONT"},
      // Numbers no strip of at most 8192 pixels can use: damage, not a font.
      {"advance 2^31 - 1", fnt_text(255) + "0 0 0 2147483647\n",
       "line 257: character 255's advance 2147483647 is outside -1024..1024"},
      {"advance -2^31", "FONT 8 2 10\n0 0 0 -2147483648\n" + fnt_text(255, ""),
       "line 2: character 0's advance -2147483648 is outside -1024..1024"},
      {"advance 1025", fnt_text(255) + "0 0 0 1025\n",
       "line 257: character 255's advance 1025 is outside -1024..1024"},
      {"offset -1025", fnt_text(255) + "0 0 -1025 3\n",
       "line 257: character 255's x offset -1025 is outside -1024..1024"},
      {"width past any strip", fnt_text(255) + "0 8193 0 3\n",
       "line 257: character 255's width 8193 is outside 0..8192"},
      {"strip x negative", fnt_text(255) + "-1 0 0 3\n",
       "line 257: character 255's strip x -1 is outside 0..8192"},
      {"height 8193", fnt_text(256, "FONT 8 2 8193\n"), "line 1: the height 8193 is outside 0..8192"},
      {"ascent -2^31", fnt_text(256, "FONT -2147483648 2 10\n"),
       "line 1: the ascent -2147483648 is outside -8192..8192"},
      {"bytes", "FONT 8 2 10\n0 0 0 3\n\x01\xff\"zz 0 0 3\n",
       "line 3: character 1's strip x is \"???zz\", not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.write(c.name, c.fnt);
    vt::LogCapture log;
    OwnedFont o;
    EXPECT_FALSE(gfx_load_font(&o.f, d.path(), c.name));
    const std::string want = "bad font file " + d.dir.file(std::string(c.name) + ".fnt") + ": " + c.why;
    EXPECT_TRUE(log.has_line(want)) << want << "\n" << (log.lines.empty() ? "" : log.lines.back());
  }
  // At the bounds the font is whole.
  d.write("edges", fnt_text(254) + "8192 0 -1024 1024\n0 8192 1024 -1024\n");
  {
    OwnedFont o;
    EXPECT_TRUE(gfx_load_font(&o.f, d.path(), "edges"));
    EXPECT_EQ(o.f.glyphs.advance[254], 1024);
    EXPECT_EQ(o.f.glyphs.width[255], 8192);
  }
  // A number out of bounds is not kept: the table stops before it.
  {
    OwnedFont o;
    EXPECT_FALSE(gfx_load_font(&o.f, d.path(), "advance 2^31 - 1"));
    EXPECT_EQ(o.f.glyphs.advance[255], 0);
  }
  // 255 lines: what was read stays in place.
  OwnedFont o;
  EXPECT_FALSE(gfx_load_font(&o.f, d.path(), "short"));
  EXPECT_EQ(o.f.height, 10);
  EXPECT_EQ(o.f.glyphs.advance['B'], 7);
  EXPECT_EQ(o.f.glyphs.advance[254], 3);
  EXPECT_EQ(o.f.glyphs.advance[255], 0);

  vt::LogCapture log;
  vt::remove_tree(d.dir.file("short.fnt"));
  EXPECT_FALSE(gfx_load_font(&o.f, d.path(), "short"));
  EXPECT_TRUE(log.has_line("cannot open " + d.dir.file("short.fnt")));
  EXPECT_FALSE(gfx_load_font(&o.f, d.path(), "nothing"));
  EXPECT_TRUE(log.has_prefix("cannot load " + d.dir.file("nothing.bmp") + ": "));
}

class GfxText : public testing::Test {
 protected:
  void SetUp() override {
    d.write("f", fnt_text(256));
    ASSERT_TRUE(gfx_load_font(&font.f, d.path(), "f"));
    gfxt::clear_screen(BG);
  }
  // Where glyph c drawn with the pen at pen and the baseline at y puts ink.
  std::set<std::pair<int, int>> glyph_ink(int c, int pen, int y) {
    std::set<std::pair<int, int>> ink;
    const GlyphTable& g = font.f.glyphs;
    for (int j = 0; j < STRIP_H; j++)
      for (int k = 0; k < g.width[c]; k++)
        if (strip_pixel(g.strip_x[c] + k, j)) ink.insert({pen + g.x_offset[c] + k, y - ASCENT + j});
    return ink;
  }
  std::set<std::pair<int, int>> screen_ink() {
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < SCREEN_H; y++)
      for (int x = 0; x < SCREEN_W; x++)
        if (at(x, y) != BG) {
          EXPECT_EQ(at(x, y), INK);
          ink.insert({x, y});
        }
    return ink;
  }
  FontDir d;
  OwnedFont font;
};

TEST_F(GfxText, DrawsEachGlyphFromTheStripAtThePen) {
  EXPECT_EQ(gfx_draw_text(&font.f, 100, 50, "AB", INK, 0), 13);
  std::set<std::pair<int, int>> want = glyph_ink('A', 100, 50);
  std::set<std::pair<int, int>> b = glyph_ink('B', 106, 50);
  want.insert(b.begin(), b.end());
  EXPECT_EQ(screen_ink(), want);
  // B's first column lands one right of its pen, on row 50 - 8 + j.
  EXPECT_EQ(at(107, 42), strip_pixel(5, 0) ? INK : BG);
  EXPECT_EQ(at(106, 42), BG);
}

TEST_F(GfxText, BoldDrawsTwiceAndWidens) {
  // Advances 6 and 7, plus one each: 15.
  EXPECT_EQ(gfx_draw_text(&font.f, 100, 50, "AB", INK, TEXT_BOLD), 15);
  EXPECT_EQ(gfx_text_width(&font.f, "AB", TEXT_BOLD), 15);
  EXPECT_EQ(gfx_text_width(&font.f, "AB", 0), 13);
  EXPECT_EQ(gfx_text_width(&font.f, "AB", 2 | 8), 13);  // other bits mean nothing
  std::set<std::pair<int, int>> want;
  for (auto [c, pen] : {std::pair<int, int>{'A', 100}, {'A', 101}, {'B', 107}, {'B', 108}}) {
    std::set<std::pair<int, int>> g = glyph_ink(c, pen, 50);
    want.insert(g.begin(), g.end());
  }
  EXPECT_EQ(screen_ink(), want);
}

TEST_F(GfxText, ZeroWidthGlyphsOnlyMoveThePen) {
  EXPECT_EQ(gfx_draw_text(&font.f, 100, 50, " A", INK, 0), 9);
  EXPECT_EQ(screen_ink(), glyph_ink('A', 103, 50));
  // Bytes 128..255 are ordinary codes with their own table lines.
  gfxt::clear_screen(BG);
  EXPECT_EQ(gfx_draw_text(&font.f, 10, 20, "\xC8", INK, 0), 6);
  EXPECT_EQ(screen_ink(), glyph_ink(200, 10, 20));
  EXPECT_EQ(gfx_draw_text(&font.f, 10, 20, "", INK, TEXT_UNDERLINE), 0);
}

TEST_F(GfxText, UnderlinesRowBelowTheBaselineWhenOnScreen) {
  const std::string text = "  ";  // no ink: only the underline shows
  EXPECT_EQ(gfx_draw_text(&font.f, 30, 478, text.c_str(), INK, TEXT_UNDERLINE), 6);
  EXPECT_EQ(gfxt::count_not(BG), 6);
  for (int x = 30; x < 36; x++) EXPECT_EQ(at(x, 479), INK);
  gfxt::clear_screen(BG);
  gfx_draw_text(&font.f, 30, 479, text.c_str(), INK, TEXT_UNDERLINE);
  EXPECT_EQ(gfxt::count_not(BG), 0);
  // Bold underlines the widened run; the screen edge cuts it.
  gfx_draw_text(&font.f, 636, 100, text.c_str(), INK, TEXT_UNDERLINE | TEXT_BOLD);
  EXPECT_EQ(gfxt::count_not(BG), 4);
  EXPECT_EQ(at(639, 101), INK);
}

TEST_F(GfxText, ClipsAtTheScreenEdgesAndReturnsTheFullWidth) {
  const char* text = "AAAAA";
  gfx_draw_text(&font.f, 100, 200, text, INK, 0);
  const std::vector<uint8_t> far = gfxt::screen_copy();
  gfxt::clear_screen(BG);
  EXPECT_EQ(gfx_draw_text(&font.f, -20, 200, text, INK, 0), 30);
  for (int y = 190; y < 205; y++)
    for (int x = 0; x < 20; x++) ASSERT_EQ(at(x, y), far[(size_t)(y * SCREEN_W + x + 120)]);
  int far_visible = 0;  // the far copy's ink from its column 120 on
  for (size_t i = 0; i < far.size(); i++) far_visible += far[i] != BG && i % SCREEN_W >= 120;
  EXPECT_EQ(gfxt::count_not(BG), far_visible);
  // Off the top and bottom: only the rows on the screen.
  gfxt::clear_screen(BG);
  gfx_draw_text(&font.f, 300, 3, text, INK, 0);
  gfx_draw_text(&font.f, 300, 482, text, INK, 0);
  for (int y = 5; y < 474; y++)
    for (int x = 0; x < SCREEN_W; x++) ASSERT_EQ(at(x, y), BG);
  EXPECT_GT(gfxt::count_not(BG), 0);
}

TEST_F(GfxText, ReadsOnlyInsideTheStrip) {
  // A table line that points past the strip, into negative columns, or
  // taller than the strip draws only the strip's own pixels.
  font.f.glyphs.strip_x['Z'] = 20;
  font.f.glyphs.width['Z'] = 50;
  font.f.glyphs.strip_x['Y'] = -3;
  font.f.glyphs.width['Y'] = 5;
  font.f.height = 400;
  gfx_draw_text(&font.f, 100, 50, "Z", INK, 0);
  gfx_draw_text(&font.f, 200, 50, "Y", INK, 0);
  for (auto p : screen_ink()) {
    EXPECT_TRUE((p.first >= 100 && p.first < 104) || (p.first >= 203 && p.first < 205));
    EXPECT_LT(p.second, 50 - ASCENT + STRIP_H);
  }
  // A font whose strip never loaded draws nothing but still measures.
  gfxt::clear_screen(BG);
  Font bare = font.f;
  bare.bitmap.pixels = nullptr;
  EXPECT_EQ(gfx_draw_text(&bare, 100, 50, "AB", INK, TEXT_BOLD), 15);
  EXPECT_EQ(gfxt::count_not(BG), 0);
  // Huge advances saturate instead of wrapping.
  font.f.glyphs.advance['W'] = 2147483647;
  EXPECT_EQ(gfx_text_width(&font.f, "WW", 0), 2147483647);
  EXPECT_EQ(gfx_text_width(&font.f, "W", TEXT_BOLD), 2147483647);
  EXPECT_EQ(gfx_draw_text(&font.f, 10, 10, "WW", INK, TEXT_BOLD | TEXT_UNDERLINE), 2147483647);
}

// --- The built-in 5 x 8 font ------------------------------------------------

// The glyph of code c as rows of "#" and ".".
std::string builtin_rows(int c) {
  std::string s;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 5; col++)
      s += gfx_small_font[c - GFX_SMALL_FIRST][row] & (0x80 >> col) ? '#' : '.';
  return s;
}

TEST(GfxBuiltinFont, HasADistinctGlyphForEveryPrintableCode) {
  std::set<std::string> seen;
  for (int c = 32; c <= 126; c++) {
    SCOPED_TRACE(c);
    for (int row = 0; row < 8; row++) EXPECT_EQ(gfx_small_font[c - 32][row] & 0x07, 0);
    std::string rows = builtin_rows(c);
    if (c != ' ') {
      EXPECT_NE(rows.find('#'), std::string::npos);
    }
    EXPECT_TRUE(seen.insert(rows).second) << "same as another glyph";
    // Capitals and digits stand on rows 0..6.
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      EXPECT_EQ(rows.substr(35), ".....");
    }
  }
  EXPECT_EQ(builtin_rows(' '), std::string(40, '.'));
  EXPECT_NE(builtin_rows('g').substr(35), ".....");  // descenders use row 7
}

// What the screen shows in the 6 x 8 cell at (x, y), as rows of "#" and ".".
std::string cell(int x, int y, int scale) {
  std::string s;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 5; col++) {
      const uint8_t v = at(x + col * scale, y + row * scale);
      for (int d = 0; d < scale * scale; d++)
        EXPECT_EQ(at(x + col * scale + d % scale, y + row * scale + d / scale), v);
      s += v == INK ? '#' : '.';
    }
  return s;
}

TEST(GfxBuiltinFont, DrawsSmallAndBigGlyphs) {
  gfxt::clear_screen(BG);
  gfx_draw_small_text(10, 20, "Hi?", INK);
  EXPECT_EQ(cell(10, 20, 1), builtin_rows('H'));
  EXPECT_EQ(cell(16, 20, 1), builtin_rows('i'));
  EXPECT_EQ(cell(22, 20, 1), builtin_rows('?'));
  // The sixth column of each cell stays clear.
  for (int y = 20; y < 28; y++) EXPECT_EQ(at(15, y), BG);

  gfxt::clear_screen(BG);
  gfx_draw_big_text(100, 200, "Hg", INK);
  EXPECT_EQ(cell(100, 200, 2), builtin_rows('H'));
  EXPECT_EQ(cell(112, 200, 2), builtin_rows('g'));
  for (int y = 200; y < 216; y++) {
    EXPECT_EQ(at(110, y), BG);
    EXPECT_EQ(at(111, y), BG);
  }
}

TEST(GfxBuiltinFont, DrawsUnknownCodesAsQuestionMarks) {
  gfxt::clear_screen(BG);
  gfx_draw_small_text(0, 0, "\xC8\t\x7F", INK);
  for (int x : {0, 6, 12}) EXPECT_EQ(cell(x, 0, 1), builtin_rows('?'));
}

TEST(GfxBuiltinFont, ClipsAtTheScreenEdges) {
  gfxt::clear_screen(BG);
  gfx_draw_small_text(-3, -2, "M", INK);
  gfx_draw_big_text(636, 474, "M", INK);
  gfx_draw_big_text(-2000000000, 2000000000, "MMMM", INK);
  // Only the parts on the screen: M's columns 3..4 of rows 2..7, and the big
  // M's top-left 4 x 6 pixels.
  int small = 0, big = 0;
  for (int row = 2; row < 8; row++)
    for (int col = 3; col < 5; col++) small += builtin_rows('M')[(size_t)(row * 5 + col)] == '#';
  for (int row = 0; row < 3; row++)
    for (int col = 0; col < 2; col++) big += 4 * (builtin_rows('M')[(size_t)(row * 5 + col)] == '#');
  EXPECT_EQ(gfxt::count_not(BG), small + big);
}

}  // namespace
