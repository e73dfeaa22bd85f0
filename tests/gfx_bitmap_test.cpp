// 8-bit BMP loading and the drawing primitives, checked pixel by pixel.
#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "test_support.h"

namespace {

using gfxt::at;

constexpr uint8_t BG = 0xEE;

// A w x h bitmap whose pixel (c, r) holds 1 + (r * w + c) % 200; owned by the
// test, so pixels point at the vector.
struct TestBitmap {
  TestBitmap(int w, int h) : data((size_t)(w * h)) {
    for (int i = 0; i < w * h; i++) data[(size_t)i] = (uint8_t)(1 + i % 200);
    bm.width = w;
    bm.height = h;
    bm.pixels = data.data();
  }
  std::vector<uint8_t> data;
  Bitmap bm;
};

TEST(GfxLoadBmp, ReadsPixelsAndWidensTheColourTable) {
  vt::TempDir dir;
  // 3 columns: the row pitch on disk is padded to 4, in memory it is not.
  std::vector<uint8_t> px = {1, 2, 3, 4, 5, 15};
  std::vector<gfxt::Rgb> colours = gfxt::grey_table(16);
  colours[1] = {255, 128, 0};
  vt::write_file(dir.file("a.bmp"), gfxt::bmp(3, 2, px, colours));

  Bitmap b;
  ASSERT_TRUE(gfx_load_bmp(&b, dir.file("a.bmp").c_str()));
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(std::vector<uint8_t>(b.pixels, b.pixels + 6), px);
  EXPECT_EQ(b.palette[1].r, 65535);
  EXPECT_EQ(b.palette[1].g, 128 * 257);
  EXPECT_EQ(b.palette[1].b, 0);
  EXPECT_EQ(b.palette[15].g, 15 * 257);
  // Entries past the file's 16-colour table stay black.
  for (int i = 16; i < 256; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.palette[i].r | b.palette[i].g | b.palette[i].b, 0);
  }

  // Loading over a loaded bitmap replaces its pixels (and frees the old ones).
  vt::write_file(dir.file("b.bmp"), gfxt::bmp(1, 1, {7}, gfxt::grey_table(8)));
  ASSERT_TRUE(gfx_load_bmp(&b, dir.file("b.bmp").c_str()));
  EXPECT_EQ(b.width, 1);
  EXPECT_EQ(b.pixels[0], 7);
  EXPECT_EQ(b.palette[1].r, 257);
  gfx_free_bitmap(&b);
  EXPECT_EQ(b.pixels, nullptr);
}

TEST(GfxLoadBmp, RefusesBadFilesWithTheirMessage) {
  vt::TempDir dir;
  std::vector<uint8_t> good = gfxt::bmp(8, 8, std::vector<uint8_t>(64, 1), gfxt::grey_table(4));
  vt::write_file(dir.file("keep.bmp"), good);
  vt::write_file(dir.file("rgb.bmp"), gfxt::bmp(4, 4, {}, {}, 24));
  vt::write_file(dir.file("short.bmp"), std::vector<uint8_t>(good.begin(), good.begin() + 80));
  vt::write_file(dir.file("header.bmp"), std::vector<uint8_t>(good.begin(), good.begin() + 20));
  vt::write_file(dir.file("text.bmp"), std::string("not a picture at all\n"));

  struct Case {
    const char* name;
    bool not_indexed;  // else "cannot load %s: ..."
  } cases[] = {{"rgb.bmp", true}, {"short.bmp", false}, {"header.bmp", false},
               {"text.bmp", false}, {"missing.bmp", false}};

  Bitmap b;
  ASSERT_TRUE(gfx_load_bmp(&b, dir.file("keep.bmp").c_str()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(c.name);
    vt::LogCapture log;
    EXPECT_FALSE(gfx_load_bmp(&b, path.c_str()));
    if (c.not_indexed)
      EXPECT_TRUE(log.has_line(path + " is not an 8-bit indexed BMP"));
    else  // and always with a reason after the colon
      EXPECT_TRUE(log.has_prefix("cannot load " + path + ": ") &&
                  log.lines[0].size() > ("cannot load " + path + ": ").size())
          << (log.lines.empty() ? "(nothing)" : log.lines[0]);
    EXPECT_TRUE(log.all_in_platform_ring()) << "the diagnostics page shows it";
    // A failed load leaves what was there.
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.pixels[63], 1);
  }
  gfx_free_bitmap(&b);
}

TEST(GfxDrawBitmap, CopiesEveryPixelAndClipsAtTheEdges) {
  TestBitmap t(20, 20);
  t.data[0] = 0;  // index 0 is copied too
  gfxt::clear_screen(BG);
  gfx_draw_bitmap(&t.bm, 5, 7);
  EXPECT_EQ(at(5, 7), 0);
  EXPECT_EQ(at(24, 26), t.data[399]);
  EXPECT_EQ(gfxt::count_not(BG), 400);

  // At (-10, 470) only the 10 x 10 block at the bottom left of the screen.
  gfxt::clear_screen(BG);
  gfx_draw_bitmap(&t.bm, -10, 470);
  EXPECT_EQ(gfxt::count_not(BG), 100);
  for (int y = 470; y < 480; y++)
    for (int x = 0; x < 10; x++) ASSERT_EQ(at(x, y), t.data[(size_t)((y - 470) * 20 + x + 10)]);

  // Wholly off the screen, or far away: nothing.
  gfxt::clear_screen(BG);
  for (int p : {-20, -2000000000, 2000000000}) {
    gfx_draw_bitmap(&t.bm, p, 0);
    gfx_draw_bitmap(&t.bm, 0, p);
  }
  gfx_draw_bitmap(&t.bm, 640, 0);
  gfx_draw_bitmap(&t.bm, 0, 480);
  Bitmap empty;
  gfx_draw_bitmap(&empty, 0, 0);
  EXPECT_EQ(gfxt::count_not(BG), 0);
}

TEST(GfxNearestColour, PicksTheClosestAndTheLowestOfEquals) {
  for (int i = 0; i < 256; i++) plat_palette[i] = {60000, 60000, 60000};
  plat_palette[3] = {1000, 2000, 3000};
  plat_palette[200] = {1000, 2000, 3000};
  plat_palette[7] = {0, 0, 0};
  EXPECT_EQ(gfx_nearest_colour(1000, 2000, 3000), 3);
  EXPECT_EQ(gfx_nearest_colour(1100, 2000, 2900), 3);
  EXPECT_EQ(gfx_nearest_colour(0, 0, 100), 7);
  EXPECT_EQ(gfx_nearest_colour(65535, 65535, 65535), 0);
  // Distances past 32 bits still order correctly.
  EXPECT_EQ(gfx_nearest_colour(-2000000000, -2000000000, -2000000000), 7);
}

TEST(GfxDrawBitmap, RemappedLooksUpTheNearestScreenColour) {
  // Screen palette: a grey ramp 0, 257, ..., the bitmap's colours are greys
  // that land on other indices.
  for (int i = 0; i < 256; i++) plat_palette[i] = {i * 257, i * 257, i * 257};
  TestBitmap t(3, 1);
  t.data = {0, 1, 2};
  t.bm.pixels = t.data.data();
  t.bm.palette[0] = {10 * 257, 10 * 257, 10 * 257};
  t.bm.palette[1] = {100 * 257 + 40, 100 * 257, 100 * 257};
  t.bm.palette[2] = {65535, 65535, 65535};

  gfxt::clear_screen(BG);
  gfx_draw_bitmap_remapped(&t.bm, 0, 0, false);
  EXPECT_EQ(at(0, 0), 10);
  EXPECT_EQ(at(1, 0), 100);
  EXPECT_EQ(at(2, 0), 255);
  gfxt::clear_screen(BG);
  gfx_draw_bitmap_remapped(&t.bm, 637, 0, true);  // skip 0, clipped after 3
  EXPECT_EQ(at(637, 0), BG);
  EXPECT_EQ(at(638, 0), 100);
  EXPECT_EQ(at(639, 0), 255);
  EXPECT_EQ(gfxt::count_not(BG), 2);
}

TEST(GfxFillPattern, IsAnchoredAtTheScreenOrigin) {
  TestBitmap t(8, 8);
  gfxt::clear_screen(BG);
  gfx_fill_pattern(&t.bm, 5, 5, 10, 10);
  EXPECT_EQ(at(5, 5), t.data[5 * 8 + 5]);
  EXPECT_EQ(at(8, 8), t.data[0]);
  EXPECT_EQ(at(14, 9), t.data[1 * 8 + 6]);
  EXPECT_EQ(gfxt::count_not(BG), 100);

  // A rectangle hanging over the top-left corner: screen (0, 0) is (0, 0).
  gfxt::clear_screen(BG);
  gfx_fill_pattern(&t.bm, -3, -3, 6, 6);
  EXPECT_EQ(at(0, 0), t.data[0]);
  EXPECT_EQ(at(2, 1), t.data[1 * 8 + 2]);
  EXPECT_EQ(gfxt::count_not(BG), 9);

  // Covering the whole screen and beyond.
  gfx_fill_pattern(&t.bm, -100, -100, 2000, 2000);
  EXPECT_EQ(at(639, 479), t.data[(479 % 8) * 8 + 639 % 8]);

  // Nothing from an absent or empty pattern.
  gfxt::clear_screen(BG);
  Bitmap empty;
  gfx_fill_pattern(&empty, 0, 0, 50, 50);
  gfx_fill_pattern(nullptr, 0, 0, 50, 50);
  TestBitmap zero_wide(8, 8);
  zero_wide.bm.width = 0;
  gfx_fill_pattern(&zero_wide.bm, 0, 0, 50, 50);
  EXPECT_EQ(gfxt::count_not(BG), 0);
}

// Every pixel of a pattern of odd sizes over rectangles that start at odd
// places, against the rule itself: (px, py) takes (px mod w, py mod h).
TEST(GfxFillPattern, EveryPixelFollowsTheRule) {
  TestBitmap t(7, 5);
  for (int i = 0; i < 35; i++) t.data[i] = (uint8_t)(1 + i);
  t.bm.pixels = t.data.data();
  const struct {
    int x, y, w, h;
  } rects[] = {{3, 2, 100, 40}, {0, 0, 640, 480}, {433, 11, 4, 30}, {600, 470, 100, 50}};
  for (const auto& r : rects) {
    gfxt::clear_screen(BG);
    gfx_fill_pattern(&t.bm, r.x, r.y, r.w, r.h);
    int wrong = 0;
    for (int py = 0; py < 480; py++)
      for (int px = 0; px < 640; px++) {
        const bool in = px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
        const uint8_t want = in ? t.data[(py % 5) * 7 + px % 7] : BG;
        wrong += at(px, py) != want;
      }
    EXPECT_EQ(wrong, 0) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

TEST(GfxFillRect, FillsOnlyTheOnScreenPart) {
  gfxt::clear_screen(BG);
  gfx_fill_rect(630, 470, 20, 20, 9);
  EXPECT_EQ(gfxt::count_not(BG), 100);
  EXPECT_EQ(at(630, 470), 9);
  EXPECT_EQ(at(639, 479), 9);
  gfx_fill_rect(-5, -5, 10, 3, 9);  // rows -5..-3: all off the screen
  gfx_fill_rect(10, 10, 0, 5, 9);
  gfx_fill_rect(10, 10, 5, -1, 9);
  EXPECT_EQ(gfxt::count_not(BG), 100);
  gfx_fill_rect(-2000000000, -2000000000, 2100000000, 2100000000, 3);
  EXPECT_EQ(gfxt::count_not(3), 0);
}

// The filled columns of each of h rows drawn at (x, 0): {first, last} or
// {-1, -1} for an empty row.
std::vector<std::pair<int, int>> row_spans(int x, int h) {
  std::vector<std::pair<int, int>> spans;
  for (int y = 0; y < h; y++) {
    int first = -1, last = -1;
    for (int c = 0; c < SCREEN_W; c++)
      if (at(c, y) != BG) {
        if (first < 0) first = c;
        last = c;
      }
    spans.push_back({first < 0 ? -1 : first - x, last < 0 ? -1 : last - x});
  }
  return spans;
}

TEST(GfxFillRoundRect, CutsQuarterCircleCorners) {
  using Spans = std::vector<std::pair<int, int>>;
  // 10 x 10 with radius 8: the radius is reduced to 5, so n = 5. The first and
  // last rows lie 5 deep in the corner, where no inset of 0..4 fits.
  const Spans ten = {{-1, -1}, {2, 7}, {1, 8}, {1, 8}, {1, 8},
                     {1, 8},   {1, 8}, {1, 8}, {2, 7}, {-1, -1}};
  for (int radius : {8, 5}) {
    SCOPED_TRACE(radius);
    gfxt::clear_screen(BG);
    gfx_fill_round_rect(20, 0, 10, 10, radius, 4);
    EXPECT_EQ(row_spans(20, 10), ten);
  }
  // 20 x 6 with radius 5: the height limits the corners to n = 3.
  gfxt::clear_screen(BG);
  gfx_fill_round_rect(20, 0, 20, 6, 5, 4);
  EXPECT_EQ(row_spans(20, 6), (Spans{{3, 16}, {1, 18}, {1, 18}, {1, 18}, {1, 18}, {3, 16}}));
  // 12 x 12 with radius 3: straight sides between the corners.
  gfxt::clear_screen(BG);
  gfx_fill_round_rect(20, 0, 12, 12, 3, 4);
  EXPECT_EQ(row_spans(20, 12), (Spans{{3, 8}, {1, 10}, {1, 10}, {0, 11}, {0, 11}, {0, 11},
                                      {0, 11}, {0, 11}, {0, 11}, {1, 10}, {1, 10}, {3, 8}}));
  // Radius 0 is a plain rectangle; the screen edges cut the shape.
  gfxt::clear_screen(BG);
  gfx_fill_round_rect(630, 475, 20, 20, 0, 4);
  EXPECT_EQ(gfxt::count_not(BG), 50);
  gfxt::clear_screen(BG);
  gfx_fill_round_rect(-1000, -1000, 3000, 3000, 2000000000, 4);
  EXPECT_EQ(at(320, 240), 4);
}

std::vector<std::pair<int, int>> diagonal(int n) {
  std::vector<std::pair<int, int>> p;
  for (int i = 0; i < n; i++) p.push_back({i, i});
  return p;
}
std::vector<std::pair<int, int>> row(int y) {
  std::vector<std::pair<int, int>> p;
  for (int x = 0; x < SCREEN_W; x++) p.push_back({x, y});
  return p;
}

TEST(GfxDrawLine, PlotsBothEndsWithNoGaps) {
  struct Case {
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> points;
  } cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {7, 7, 7, 7, {{7, 7}}},
      {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
      {-2, -2, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},  // cut at the corner
      {637, 479, 642, 479, {{637, 479}, {638, 479}, {639, 479}}},
      // Lines far longer than the screen (a damaged page's): cut to it
      // before the walk, so a frame never walks billions of points, and
      // still exactly the pixels on the screen.
      {0, 0, INT32_MAX, INT32_MAX, diagonal(480)},
      {INT32_MIN, 5, INT32_MAX, 5, row(5)},
      {-1000000, 240, 1000000, 240, row(240)},
      {INT32_MAX, 479, INT32_MIN, 479, row(479)},
      {-9000, -9000, 9000, -5, {}},  // wholly above the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
    gfxt::clear_screen(BG);
    gfx_draw_line(c.x0, c.y0, c.x1, c.y1, 2);
    for (auto p : c.points) EXPECT_EQ(at(p.first, p.second), 2);
    EXPECT_EQ(gfxt::count_not(BG), (int)c.points.size());
  }
}

}  // namespace
