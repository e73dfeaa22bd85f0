// Sprite sheets: the .bmp + .spr pair, frame numbers, the four draws and
// their clipping, and sheets whose description and picture disagree.
#include <gtest/gtest.h>

#include "gfx/sprite_sheet.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "test_support.h"

namespace {

using gfxt::at;

constexpr uint8_t BG = 0xEE;

// A sheet folder with spr/N.bmp (w x h, every pixel of frame k = k, one
// frame every fh rows, pixel (0, 0) of each frame 0) and spr/N.spr.
struct SheetDir {
  vt::TempDir dir;
  SheetDir() { vt::make_dirs(dir.file("spr")); }
  void write(const std::string& name, int w, int h, int fh, const std::string& spr) {
    std::vector<uint8_t> px((size_t)(w * h));
    for (int r = 0; r < h; r++)
      for (int c = 0; c < w; c++) px[(size_t)(r * w + c)] = (uint8_t)(r / fh + 1);
    for (int r = 0; r < h; r += fh) px[(size_t)(r * w)] = 0;
    vt::write_file(dir.file("spr/" + name + ".bmp"), gfxt::bmp(w, h, px, gfxt::grey_table(16)));
    if (!spr.empty()) vt::write_file(dir.file("spr/" + name + ".spr"), spr);
  }
  const char* path() const { return dir.path.c_str(); }
};

struct Sheet {
  SpriteSheet s;
  ~Sheet() { gfx_free_bitmap(&s.bitmap); }
};

TEST(GfxSpriteSheet, LoadsThePictureAndItsDescription) {
  SheetDir d;
  d.write("shooter", 16, 64, 16, "SPRITE 4 16 16 0\n");
  d.write("wide", 16, 64, 16, "SPRITE 4 16 16 256 and a comment\n");
  d.write("crlf", 16, 64, 16, "SPRITE 2 16 32 7\r\n");
  Sheet a, b, c;
  ASSERT_TRUE(gfx_load_sprite_sheet(&a.s, d.path(), "shooter"));
  EXPECT_EQ(a.s.frames, 4);
  EXPECT_EQ(a.s.frame_width, 16);
  EXPECT_EQ(a.s.frame_height, 16);
  EXPECT_EQ(a.s.transparent, 0);
  EXPECT_EQ(a.s.bitmap.width, 16);
  EXPECT_EQ(a.s.bitmap.height, 64);
  // 256 keeps its low byte: index 0 is transparent.
  ASSERT_TRUE(gfx_load_sprite_sheet(&b.s, d.path(), "wide"));
  EXPECT_EQ(b.s.transparent, 0);
  ASSERT_TRUE(gfx_load_sprite_sheet(&c.s, d.path(), "crlf"));
  EXPECT_EQ(c.s.frame_height, 32);
  EXPECT_EQ(c.s.transparent, 7);
}

TEST(GfxSpriteSheet, RefusesBadFilesWithTheirMessage) {
  SheetDir d;
  struct Case {
    const char* name;
    const char* spr;  // null: no .spr file
    const char* message;  // after the folder; null: the BMP loader's message
  } cases[] = {
      {"three", "SPRITE 4 16 16\n",
       "bad sprite file %s/spr/three.spr: the file ends before the transparent index"},
      {"empty", "", nullptr},
      {"word", "SPRITE 4 16 x 0\n",
       "bad sprite file %s/spr/word.spr: line 1: the frame height is \"x\", not a number"},
      {"lower", "sprite 4 16 16 0\n",
       "bad sprite file %s/spr/lower.spr: line 1: it does not start with SPRITE"},
      {"blank", " SPRITE 4 16 16 0\n",
       "bad sprite file %s/spr/blank.spr: line 1: it does not start with SPRITE"},
      {"nospr", nullptr, "cannot open %s/spr/nospr.spr"},
      // Sizes and counts no picture of at most 8192 x 8192 can hold.
      {"wide", "SPRITE 11 2147483647 32 0\n",
       "bad sprite file %s/spr/wide.spr: line 1: the frame width 2147483647 is outside 1..8192"},
      {"tall", "SPRITE 8 16 100000 0\n",
       "bad sprite file %s/spr/tall.spr: line 1: the frame height 100000 is outside 1..8192"},
      {"many", "SPRITE 8193 16 16 0\n",
       "bad sprite file %s/spr/many.spr: line 1: the frame count 8193 is outside 1..8192"},
      {"none", "SPRITE 0 16 16 0\n",
       "bad sprite file %s/spr/none.spr: line 1: the frame count 0 is outside 1..8192"},
      {"negative", "SPRITE 4 -16 16 0\n",
       "bad sprite file %s/spr/negative.spr: line 1: the frame width -16 is outside 1..8192"},
      // The number that is wrong is found on its own line.
      {"lines", "SPRITE\n4\n16\n\n16 ?\n",
       "bad sprite file %s/spr/lines.spr: line 5: the transparent index is \"?\", not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.spr && !*c.spr) continue;  // covered by the missing picture below
    d.write(c.name, 16, 32, 16, c.spr ? c.spr : "");
    Sheet s;
    vt::LogCapture log;
    EXPECT_FALSE(gfx_load_sprite_sheet(&s.s, d.path(), c.name));
    std::string want = c.message;
    want.replace(want.find("%s"), 2, d.dir.path);
    EXPECT_TRUE(log.has_line(want)) << want;
    EXPECT_TRUE(log.all_in_platform_ring());
  }
  // Three numbers: the ones read keep their values, the fourth reads as 0.
  Sheet s;
  s.s.transparent = 9;
  EXPECT_FALSE(gfx_load_sprite_sheet(&s.s, d.path(), "three"));
  EXPECT_EQ(s.s.frames, 4);
  EXPECT_EQ(s.s.frame_height, 16);
  EXPECT_EQ(s.s.transparent, 0);
  // A size out of bounds is not kept: such a sheet draws nothing.
  Sheet wide;
  EXPECT_FALSE(gfx_load_sprite_sheet(&wide.s, d.path(), "wide"));
  EXPECT_EQ(wide.s.frames, 11);
  EXPECT_EQ(wide.s.frame_width, 0);
  // At the bound the sheet is whole.
  d.write("edge", 16, 32, 16, "SPRITE 8192 8192 8192 0\n");
  Sheet edge;
  EXPECT_TRUE(gfx_load_sprite_sheet(&edge.s, d.path(), "edge"));
  // No picture: the BMP loader says why and the .spr is never read.
  vt::write_file(d.dir.file("spr/lonely.spr"), std::string("SPRITE 1 1 1 0\n"));
  vt::LogCapture log;
  Sheet lonely;
  EXPECT_FALSE(gfx_load_sprite_sheet(&lonely.s, d.path(), "lonely"));
  EXPECT_TRUE(log.has_prefix("cannot load " + d.dir.file("spr/lonely.bmp") + ": "));
  EXPECT_EQ(lonely.s.frames, 0);
}

class GfxSpriteDraw : public testing::Test {
 protected:
  void SetUp() override {
    d.write("sheet", 16, 64, 16, "SPRITE 4 16 16 0\n");
    ASSERT_TRUE(gfx_load_sprite_sheet(&sheet.s, d.path(), "sheet"));
    gfxt::clear_screen(BG);
  }
  SheetDir d;
  Sheet sheet;
};

TEST_F(GfxSpriteDraw, FrameNumbersWrapAround) {
  const struct {
    int asked, drawn;
  } cases[] = {{1, 1}, {2, 2}, {4, 4}, {5, 1}, {0, 1}, {-3, 1}, {8, 4}, {10, 2}, {2000000001, 1}};
  for (auto c : cases) {
    SCOPED_TRACE(c.asked);
    gfxt::clear_screen(BG);
    gfx_draw_sprite(&sheet.s, c.asked, 100, 50);
    EXPECT_EQ(at(101, 50), c.drawn);
    EXPECT_EQ(at(115, 65), c.drawn);
    EXPECT_EQ(at(100, 50), BG);  // the transparent pixel
    EXPECT_EQ(gfxt::count_not(BG), 255);
  }
}

TEST_F(GfxSpriteDraw, ExceptTakesOnlyRealFramesAndLeavesOutTheSkipIndex) {
  for (int frame : {5, 0, -1}) gfx_draw_sprite_except(&sheet.s, frame, 0, 0, 99);
  EXPECT_EQ(gfxt::count_not(BG), 0);
  gfx_draw_sprite_except(&sheet.s, 3, 0, 0, 99);
  EXPECT_EQ(at(1, 0), 3);
  EXPECT_EQ(gfxt::count_not(BG), 255);
  gfxt::clear_screen(BG);
  gfx_draw_sprite_except(&sheet.s, 3, 0, 0, 3);  // every opaque pixel is 3
  EXPECT_EQ(gfxt::count_not(BG), 0);
  gfx_draw_sprite_except(&sheet.s, 2, 630, -10, 99);  // clipped to the screen
  EXPECT_EQ(gfxt::count_not(BG), 10 * 6);
}

TEST_F(GfxSpriteDraw, ClipsToTheRectangleAndTheScreen) {
  // A clip of (0, 0, 432, 480) cuts a frame at x = 425 after 7 columns.
  gfx_draw_sprite_clipped(&sheet.s, 1, 425, 100, 0, 0, 432, 480);
  EXPECT_EQ(gfxt::count_not(BG), 7 * 16 - 1);
  EXPECT_EQ(at(431, 101), 1);
  EXPECT_EQ(at(432, 101), BG);
  gfxt::clear_screen(BG);
  gfx_draw_sprite_clipped(&sheet.s, 1, 100, 100, 104, 98, 3, 5);
  EXPECT_EQ(gfxt::count_not(BG), 3 * 3);
  EXPECT_EQ(at(104, 100), 1);
  EXPECT_EQ(at(106, 102), 1);
  // A clip reaching past the screen is still cut by the screen.
  gfxt::clear_screen(BG);
  gfx_draw_sprite_clipped(&sheet.s, 2, 630, 470, -1000, -1000, 5000, 5000);
  EXPECT_EQ(gfxt::count_not(BG), 100 - 1);  // less the transparent corner
  gfxt::clear_screen(BG);
  gfx_draw_sprite(&sheet.s, 2, -15, -15);
  EXPECT_EQ(gfxt::count_not(BG), 1);
  EXPECT_EQ(at(0, 0), 2);
  gfx_draw_sprite_clipped(&sheet.s, 2, 10, 10, 0, 0, 0, 480);
  gfx_draw_sprite_clipped(&sheet.s, 2, 10, 10, 0, 0, 640, -5);
  EXPECT_EQ(gfxt::count_not(BG), 1);
}

// A sheet that has frames but no pixels (a pack reload that failed) and
// descriptions that promise more than the picture holds draw only what the
// picture has; the sanitizer build checks that nothing past it is read.
TEST_F(GfxSpriteDraw, DrawsOnlyWhatThePictureHolds) {
  SpriteSheet bare;
  bare.frames = 4;
  bare.frame_width = bare.frame_height = 16;
  bare.transparent = 200;
  gfx_draw_sprite(&bare, 1, 0, 0);
  gfx_draw_sprite_except(&bare, 1, 0, 0, 5);
  gfx_draw_sprite_circle(&bare, 1, 0, 0, 0, 0, 640, 480);
  gfx_draw_sprite_circle(&bare, 1, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(gfxt::count_not(BG), 0);

  // Eight frames promised, four in the picture: 5..8 draw nothing.
  sheet.s.frames = 8;
  for (int k = 5; k <= 8; k++) gfx_draw_sprite(&sheet.s, k, 0, 0);
  EXPECT_EQ(gfxt::count_not(BG), 0);
  gfx_draw_sprite(&sheet.s, 4, 0, 0);
  EXPECT_EQ(gfxt::count_not(BG), 255);

  // Frames of 32 x 24 in a 16 x 64 picture: the bytes are read with the
  // promised stride, so frame 2 starts 768 bytes in (row 48, the picture's
  // frame 4) and runs out after 8 of its rows.
  gfxt::clear_screen(BG);
  sheet.s.frames = 2;
  sheet.s.frame_width = 32;
  sheet.s.frame_height = 24;
  gfx_draw_sprite(&sheet.s, 2, 0, 0);
  EXPECT_EQ(at(1, 0), 4);
  EXPECT_EQ(at(31, 7), 4);
  EXPECT_EQ(at(0, 8), BG);
  EXPECT_EQ(gfxt::count_not(BG), 32 * 8 - 1);

  // Absurd sizes cost nothing and read nothing.
  sheet.s.frames = 2000000000;
  sheet.s.frame_width = 2000000000;
  sheet.s.frame_height = 2000000000;
  gfx_draw_sprite(&sheet.s, 1999999999, -5, -5);
  gfx_draw_sprite_circle(&sheet.s, 7, 0, 0, 0, 0, 640, 480);
}

// The circle draw with a grey-ramp screen palette (index i is grey i) and a
// frame whose every pixel is white index 5: a blended pixel lands on the grey
// of its coverage.
class GfxSpriteCircle : public GfxSpriteDraw {
 protected:
  void SetUp() override {
    std::vector<uint8_t> px(16 * 16, 5);
    std::vector<gfxt::Rgb> colours = gfxt::grey_table(16);
    colours[5] = {255, 255, 255};
    vt::write_file(d.dir.file("spr/ball.bmp"), gfxt::bmp(16, 16, px, colours));
    vt::write_file(d.dir.file("spr/ball.spr"), std::string("SPRITE 1 16 16 0\n"));
    ASSERT_TRUE(gfx_load_sprite_sheet(&ball.s, d.path(), "ball"));
    GfxSpriteDraw::SetUp();
    for (int i = 0; i < 256; i++) plat_palette[i] = {i * 257, i * 257, i * 257};
  }
  Sheet ball;
};

TEST_F(GfxSpriteCircle, BlendsTheRimAndCopiesTheInside) {
  gfxt::clear_screen(0);
  gfx_draw_sprite_circle(&ball.s, 1, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(at(0, 0), 0);   // coverage 0: never drawn
  EXPECT_EQ(at(8, 8), 5);   // coverage 64: copied as it is
  EXPECT_EQ(at(7, 7), 5);
  EXPECT_EQ(at(0, 7), 5);   // all 64 samples lie inside the rim
  // Coverage 39 of white over black: 39 x 65535 / 64 = 39935, grey 155.
  EXPECT_EQ(at(0, 5), 155);
  EXPECT_EQ(at(3, 1), 155);
  // Coverage 49: 50175, grey 195.
  EXPECT_EQ(at(2, 2), 195);
  // Over grey 100: (39 x 65535 + 25 x 25700) / 64 = 49974, grey 194.
  gfxt::clear_screen(100);
  gfx_draw_sprite_circle(&ball.s, 1, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(at(0, 5), 194);
  EXPECT_EQ(at(0, 0), 100);
  // The circle is symmetric about the frame's centre.
  for (int r = 0; r < 16; r++)
    for (int c = 0; c < 16; c++) ASSERT_EQ(at(c, r), at(15 - c, 15 - r)) << c << "," << r;
}

TEST_F(GfxSpriteCircle, RebuildsTheMaskForEachNewFrameSize) {
  gfxt::clear_screen(0);
  gfx_draw_sprite_circle(&ball.s, 1, 0, 0, 0, 0, 640, 480);
  const std::vector<uint8_t> first = gfxt::screen_copy();
  // A frame of another size in between, then the ball again.
  d.write("tall", 10, 24, 12, "SPRITE 2 10 12 0\n");
  Sheet tall;
  ASSERT_TRUE(gfx_load_sprite_sheet(&tall.s, d.path(), "tall"));
  gfxt::clear_screen(0);
  gfx_draw_sprite_circle(&tall.s, 2, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(at(5, 6), 2);   // the centre of the 10 x 12 frame
  EXPECT_EQ(at(5, 0), 0);   // above its circle of diameter 10
  EXPECT_EQ(at(10, 6), 0);  // beyond the frame
  gfxt::clear_screen(0);
  gfx_draw_sprite_circle(&ball.s, 1, 0, 0, 0, 0, 640, 480);
  EXPECT_EQ(gfxt::screen_copy(), first);
  // The clip rectangle applies too.
  gfxt::clear_screen(0);
  gfx_draw_sprite_circle(&ball.s, 1, 0, 0, 8, 0, 640, 480);
  EXPECT_EQ(at(7, 8), 0);
  EXPECT_EQ(at(8, 8), 5);
}

TEST_F(GfxSpriteCircle, FramesPast64DrawAsTheClippedDraw) {
  SheetDir big;
  big.write("wide", 65, 40, 20, "SPRITE 2 65 20 0\n");
  Sheet wide;
  ASSERT_TRUE(gfx_load_sprite_sheet(&wide.s, big.path(), "wide"));
  gfxt::clear_screen(BG);
  gfx_draw_sprite_clipped(&wide.s, 2, 600, 470, 0, 0, 620, 480);
  const std::vector<uint8_t> clipped = gfxt::screen_copy();
  gfxt::clear_screen(BG);
  gfx_draw_sprite_circle(&wide.s, 2, 600, 470, 0, 0, 620, 480);
  EXPECT_EQ(gfxt::screen_copy(), clipped);
  EXPECT_EQ(gfxt::count_not(BG), 20 * 10 - 1);  // less the transparent corner
}

}  // namespace
