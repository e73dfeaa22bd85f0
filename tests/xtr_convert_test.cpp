// The picture and icon converters: colour tables, colour mapping, pictures,
// sprite sheets (both routes, the frame grid, the .spr line), colour icons
// and pixel patterns, with their failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "extract/convert_picture.h"
#include "wr_pict.h"
#include "wr_quickdraw.h"
#include "xtr_output_util.h"

namespace {

// Distinct colours, none of them white: red carries the index.
uint32_t plain_colour(int i) { return (uint32_t)(i << 16 | (255 - i) << 8 | (i * 37 & 255)); }

RgbPalette plain_palette() { return palette_of(plain_colour); }

RgbPalette white_at(int white) {
  return palette_of([white](int i) { return i == white ? 0xFFFFFFu : plain_colour(i); });
}

uint32_t colour_of(const RgbPalette& p, int i) {
  return (uint32_t)p.colours[i][0] << 16 | (uint32_t)p.colours[i][1] << 8 | p.colours[i][2];
}

WrColour wr_colour(int value, uint32_t rgb) {
  return {(uint16_t)value, (uint16_t)((rgb >> 16 & 255) * 257), (uint16_t)((rgb >> 8 & 255) * 257),
          (uint16_t)((rgb & 255) * 257)};
}

// An 8-bit PackBits picture W x H whose pixel (x, y) is index(x, y) and whose
// colour table gives indexes 0..63 the palette's own colours.
WrBytes indexed_pict(int W, int H, const std::function<int(int, int)>& index,
                     const RgbPalette& pal) {
  WrBitmap bm;
  bm.bounds = {0, 0, H, W};
  for (int i = 0; i < 64; i++) bm.colours.push_back(wr_colour(i, colour_of(pal, i)));
  std::vector<int> px;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) px.push_back(index(x, y));
  bm.rows = wr_rows_indexed(W, H, 8, px, wr_bitmap_row_bytes(bm));
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, H, W});
  wr_pict_bitmap(&p, 0x98, bm);
  wr_pict_end(&p);
  return p.bytes;
}

// A 32-bit direct-colour picture W x H of the colours rgb(x, y).
WrBytes direct_pict(int W, int H, const std::function<uint32_t(int, int)>& rgb) {
  WrBitmap bm;
  bm.pixel_size = 32;
  bm.component_count = 3;
  bm.pack_type = 4;
  bm.bounds = {0, 0, H, W};
  std::vector<uint32_t> px;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) px.push_back(rgb(x, y));
  bm.rows = wr_rows_rgb32(W, H, px, 3, wr_bitmap_row_bytes(bm));
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, H, W});
  wr_pict_bitmap(&p, 0x9A, bm);
  wr_pict_end(&p);
  return p.bytes;
}

WrBytes shapes_only_pict() {
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 10, 10});
  wr_pict_line(&p, 0, 0, 5, 5);
  wr_pict_end(&p);
  return p.bytes;
}

// --- colour tables and mapping ---------------------------------------------

TEST(XtrConvert, ClutPalette) {
  // Two entries with value 3: the later colour wins. The value's high byte
  // is not part of the index, and the flags are not read.
  WrBytes clut = wr_clut({wr_colour(3, 0xFF0000), wr_colour(0x0105, 0x00FF00),
                          wr_colour(3, 0x0000FF), {200, 0x12FF, 0x34FF, 0x5600}},
                         true);
  RgbPalette p = xtr_clut_palette(clut.data(), clut.size());
  EXPECT_EQ(0x0000FFu, colour_of(p, 3));
  EXPECT_EQ(0x00FF00u, colour_of(p, 5));
  EXPECT_EQ(0x123456u, colour_of(p, 200));  // high bytes of the components
  for (int i : {0, 1, 2, 4, 6, 199, 201, 255}) EXPECT_EQ(0u, colour_of(p, i)) << i;

  // Too short for a size field: all black, and nothing is read outside.
  for (size_t n : {(size_t)0, (size_t)5}) {
    RgbPalette q = xtr_clut_palette(clut.data(), n);
    for (int i = 0; i < 256; i++) ASSERT_EQ(0u, colour_of(q, i));
  }
}

TEST(XtrConvert, MapColoursKeepsTheSameIndexThenTheLowestThenTheNearest) {
  RgbPalette target = palette_of([](int i) -> uint32_t {
    if (i == 3 || i == 7) return 0xFF0000;  // the same red twice
    if (i == 10 || i == 12) return 0x000010;  // two equally near to 0x000011's neighbours
    return 0x808080;
  });
  const uint8_t colours[][3] = {
      {0xFF, 0, 0},     // 0: red, not at its own index -> the lowest, 3
      {0x80, 0x80, 0x80},  // 1: grey at index 1 itself -> 1
      {0, 0, 0x11},     // 2: nearest is 0x000010, at 10 and 12 -> 10
      {0xFF, 0, 0},     // 3: red at its own index -> 3
      {0, 0, 0},        // 4: undefined -> 0
      {0xFF, 0, 0},     // 5: red -> 3
      {0xFF, 0x10, 0},  // 6: nearest red -> 3
      {0xFF, 0, 0},     // 7: red at its own index, though 3 is lower -> 7
  };
  const uint8_t defined[] = {1, 1, 1, 1, 0, 1, 1, 1};
  std::vector<int> got;
  ASSERT_EQ("", xtr_try([&] {
              int* map = xtr_map_colours(8, colours, defined, &target);
              got.assign(map, map + 8);
            }));
  EXPECT_EQ((std::vector<int>{3, 1, 10, 3, 0, 3, 3, 7}), got);

  EXPECT_EQ(10, xtr_nearest_colour(&target, 0, 0, 0));
  EXPECT_EQ(3, xtr_nearest_colour(&target, 0xF0, 0x20, 0x20));
}

TEST(XtrConvert, TransparentIndexIsTheFirstWhiteElseZero) {
  RgbPalette none = plain_palette();
  EXPECT_EQ(0, xtr_transparent_index(&none));
  RgbPalette two = palette_of([](int i) { return i == 9 || i == 20 ? 0xFFFFFFu : 0x123456u; });
  EXPECT_EQ(9, xtr_transparent_index(&two));
}

// --- pictures ----------------------------------------------------------------

TEST(XtrConvert, PictToBmpMapsTheColourTable) {
  vt::TempDir dir;
  RgbPalette pal = plain_palette();
  // The picture's index i carries the palette's colour 63 - i; index 5 is
  // left out of the table and becomes 0.
  WrBitmap bm;
  bm.bounds = {0, 0, 3, 8};
  for (int i = 0; i < 64; i++)
    if (i != 5) bm.colours.push_back(wr_colour(i, colour_of(pal, 63 - i)));
  std::vector<int> px;
  for (int i = 0; i < 24; i++) px.push_back(i);
  bm.rows = wr_rows_indexed(8, 3, 8, px, wr_bitmap_row_bytes(bm));
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 3, 8});
  wr_pict_bitmap(&p, 0x98, bm);
  wr_pict_end(&p);
  ASSERT_EQ("", xtr_try_in(dir.path, [&] {
              xtr_pict_to_bmp(p.bytes.data(), p.bytes.size(), &pal, "title_logo.bmp");
            }));
  ReadBmp r = read_bmp(dir.file("title_logo.bmp"));
  ASSERT_EQ(8, r.width);
  ASSERT_EQ(3, r.height);
  for (int i = 0; i < 24; i++) EXPECT_EQ(i == 5 ? 0 : 63 - i, r.pixels[i]) << i;
  EXPECT_EQ(plain_colour(200), r.colours[200]);
}

TEST(XtrConvert, PictToBmpWithoutColoursIsWhiteAndBlack) {
  // A plain one-bit bitmap, and a pixel map whose table defines no index
  // below 256: 0 is white, 1 black, other indexes undefined.
  RgbPalette pal = white_at(9);
  WrBitmap plain;
  plain.pixmap = false;
  plain.bounds = {0, 0, 1, 4};
  plain.rows = wr_rows_indexed(4, 1, 1, {0, 1, 1, 0}, wr_bitmap_row_bytes(plain));
  WrBitmap odd;
  odd.bounds = {0, 0, 1, 4};
  odd.colours = {wr_colour(300, 0x00FF00)};
  odd.rows = wr_rows_indexed(4, 1, 8, {0, 1, 2, 0}, wr_bitmap_row_bytes(odd));
  int black = xtr_nearest_colour(&pal, 0, 0, 0);
  struct Case {
    WrBitmap bm;
    int opcode;
    std::vector<uint8_t> expected;
  };
  const Case cases[] = {{plain, 0x90, {9, (uint8_t)black, (uint8_t)black, 9}},
                        {odd, 0x90, {9, (uint8_t)black, 0, 9}}};
  for (const Case& c : cases) {
    vt::TempDir dir;
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 1, 4});
    wr_pict_bitmap(&p, c.opcode, c.bm);
    wr_pict_end(&p);
    ASSERT_EQ("", xtr_try_in(dir.path, [&] {
                xtr_pict_to_bmp(p.bytes.data(), p.bytes.size(), &pal, "a.bmp");
              }));
    EXPECT_EQ(c.expected, read_bmp(dir.file("a.bmp")).pixels);
  }
}

TEST(XtrConvert, PictToBmpFailuresNameTheFile) {
  vt::TempDir dir;
  RgbPalette pal = plain_palette();
  struct Case {
    WrBytes pict;
    std::string message;
  };
  const Case cases[] = {
      {shapes_only_pict(), "paused.bmp: no bitmap ops (vector-only PICT)"},
      {direct_pict(4, 4, [](int x, int) { return (uint32_t)x; }), "paused.bmp: not indexed"},
      {WrBytes(), "paused.bmp: no bitmap ops (vector-only PICT)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message, xtr_try_in(dir.path, [&] {
                xtr_pict_to_bmp(c.pict.data(), c.pict.size(), &pal, "paused.bmp");
              }));
  }
  EXPECT_FALSE(vt::file_exists(dir.file("paused.bmp")));
}

// --- sprite sheets -----------------------------------------------------------

struct Sheet {
  std::string message;
  std::string spr;
  ReadBmp bmp;
};

Sheet sheet(const WrBytes& pict, SpriteSpec row, const RgbPalette& pal, int left = 1,
            int top = 1) {
  vt::TempDir dir;
  vt::make_dirs(dir.file("spr"));
  Sheet s;
  s.message = xtr_try_in(dir.path, [&] {
    xtr_sprite_sheet(pict.data(), pict.size(), &row, &pal, "spr", left, top);
  });
  s.spr = vt::read_file(dir.file(std::string("spr/") + row.name + ".spr"));
  s.bmp = read_bmp(dir.file(std::string("spr/") + row.name + ".bmp"));
  return s;
}

// Frames side by side with a one-pixel gap (index 2) after a margin
// (index 1); pixel (c, r) of frame k is 10 + k, or 40 + r on column 0 so
// that rows can be told apart.
int framed(int x, int y, int left, int top, int w, int h) {
  int fx = x - left, fy = y - top;
  if (fx < 0 || fy < 0 || fy >= h) return 1;
  if (fx % (w + 1) == w) return 2;
  int k = fx / (w + 1), c = fx % (w + 1);
  return c == 0 ? 40 + fy : 10 + k;
}

void expect_frames(const Sheet& s, int frames, int w, int h, int rows_held) {
  ASSERT_EQ(w, s.bmp.width);
  ASSERT_EQ(frames * h, s.bmp.height);
  for (int k = 0; k < frames; k++) {
    for (int r = 0; r < h; r++) {
      int expect_first = r < rows_held ? 40 + r : 0;
      int expect_rest = r < rows_held ? 10 + k : 0;
      ASSERT_EQ(expect_first, s.bmp.at(0, k * h + r)) << "frame " << k << " row " << r;
      for (int c = 1; c < w; c++)
        ASSERT_EQ(expect_rest, s.bmp.at(c, k * h + r)) << "frame " << k << " row " << r;
    }
  }
}

TEST(XtrConvert, SpriteGridWithGapsAndMargins) {
  RgbPalette pal = white_at(9);
  auto grid = [](int x, int y) { return framed(x, y, 1, 1, 16, 16); };
  // 97 x 18 holds five frames of 16 x 16 after a one-pixel margin.
  Sheet five = sheet(indexed_pict(97, 18, grid, pal), {1011, 5, 16, 16, "splat"}, pal);
  ASSERT_EQ("", five.message);
  EXPECT_EQ("SPRITE 5 16 16 9\n", five.spr);
  expect_frames(five, 5, 16, 16, 16);

  // Narrower pictures give fewer frames, never fewer than one.
  struct Case {
    int W, frames;
  };
  for (Case c : {Case{60, 3}, Case{51, 3}, Case{50, 2}, Case{17, 1}, Case{5, 1}}) {
    Sheet s = sheet(indexed_pict(c.W, 18, grid, pal), {1011, 5, 16, 16, "splat"}, pal);
    ASSERT_EQ("", s.message);
    EXPECT_EQ("SPRITE " + std::to_string(c.frames) + " 16 16 9\n", s.spr) << c.W;
    if (c.W >= 17) expect_frames(s, c.frames, 16, 16, 16);
  }

  // Rows past the picture stay 0.
  Sheet low = sheet(indexed_pict(97, 10, grid, pal), {1011, 5, 16, 16, "splat"}, pal);
  expect_frames(low, 5, 16, 16, 9);
}

TEST(XtrConvert, SpriteMarginsOfTheShot) {
  RgbPalette pal = plain_palette();
  auto grid = [](int x, int y) { return framed(x, y, 7, 3, 4, 12); };
  Sheet s = sheet(indexed_pict(20, 18, grid, pal), {1003, 1, 4, 12, "shot"}, pal, 7, 3);
  ASSERT_EQ("", s.message);
  EXPECT_EQ("SPRITE 1 4 12 0\n", s.spr);  // no white in the palette
  expect_frames(s, 1, 4, 12, 12);
}

TEST(XtrConvert, SpriteOfExactlyTheFramesIsTakenWhole) {
  RgbPalette pal = plain_palette();
  auto whole = [](int x, int y) { return x == 0 ? 40 + y % 16 : 10 + y / 16; };
  Sheet one = sheet(indexed_pict(16, 16, whole, pal), {1101, 1, 16, 16, "life"}, pal);
  ASSERT_EQ("", one.message);
  EXPECT_EQ("SPRITE 1 16 16 0\n", one.spr);
  expect_frames(one, 1, 16, 16, 16);
  // Frames already stacked one below the other stay as they are.
  Sheet four = sheet(indexed_pict(16, 64, whole, pal), {1004, 4, 16, 16, "flea"}, pal);
  ASSERT_EQ("", four.message);
  EXPECT_EQ("SPRITE 4 16 16 0\n", four.spr);
  expect_frames(four, 4, 16, 16, 16);
}

TEST(XtrConvert, DirectColourSpriteWithThreeHundredColours) {
  // Greys: the nearest palette entry of a colour is the grey nearest to its
  // mean, the lower one on a tie.
  RgbPalette greys = palette_of([](int i) { return (uint32_t)(i * 0x010101); });
  auto colour = [](int x, int y) { return (uint32_t)(x * 12 << 16 | y * 17 << 8 | (x * y * 5 & 255)); };
  Sheet s = sheet(direct_pict(20, 15, colour), {1017, 1, 20, 15, "fodder"}, greys);
  ASSERT_EQ("", s.message);
  EXPECT_EQ("SPRITE 1 20 15 255\n", s.spr);
  ASSERT_EQ(20, s.bmp.width);
  ASSERT_EQ(15, s.bmp.height);
  for (int y = 0; y < 15; y++) {
    for (int x = 0; x < 20; x++) {
      uint32_t c = colour(x, y);
      int sum = (int)(c >> 16) + (int)(c >> 8 & 255) + (int)(c & 255);
      int lower = sum / 3, upper = lower + 1;
      auto dist = [&](int v) { return 3 * v * v - 2 * v * sum; };
      int expected = upper <= 255 && dist(upper) < dist(lower) ? upper : lower;
      ASSERT_EQ(expected, s.bmp.at(x, y)) << x << "," << y;
    }
  }
}

TEST(XtrConvert, SpritesWithoutAnIndexedTableArePainted) {
  // A plain one-bit bitmap has no colour table: it is painted, white and
  // black, and the frame grid applies to the frame.
  RgbPalette pal = white_at(9);
  WrBitmap plain;
  plain.pixmap = false;
  plain.bounds = {0, 0, 2, 8};
  plain.dst = {1, 1, 3, 9};  // painted one pixel in from the frame's corner
  plain.rows = wr_rows_indexed(8, 2, 1, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
                               wr_bitmap_row_bytes(plain));
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 3, 9});
  wr_pict_bitmap(&p, 0x90, plain);
  wr_pict_end(&p);
  Sheet s = sheet(p.bytes, {1007, 2, 4, 2, "scum"}, pal);
  ASSERT_EQ("", s.message);
  EXPECT_EQ("SPRITE 1 4 2 9\n", s.spr);  // (5 - 4 - 1 + 9) / 5 = 1
  int k = xtr_nearest_colour(&pal, 0, 0, 0);
  EXPECT_EQ((std::vector<uint8_t>{(uint8_t)k, (uint8_t)k, (uint8_t)k, (uint8_t)k, 9, 9, 9, 9}),
            s.bmp.pixels);
}

TEST(XtrConvert, SpriteFailuresNameFolderAndSheet) {
  RgbPalette pal = plain_palette();
  WrPict huge;
  wr_pict_begin(&huge, 2, {0, 0, 10, 5000});
  wr_pict_end(&huge);
  struct Case {
    WrBytes pict;
    std::string message;
  };
  const Case cases[] = {
      {shapes_only_pict(), "spr/flea: no bitmap ops (vector-only PICT)"},
      {huge.bytes, "spr/flea: picture too large"},
  };
  for (const Case& c : cases) {
    Sheet s = sheet(c.pict, {1004, 8, 16, 16, "flea"}, pal);
    EXPECT_EQ(c.message, s.message);
    EXPECT_EQ("", s.spr);
  }
}

// --- colour icons --------------------------------------------------------------

// A 4 x 2 icon: index 0 white, 1 the palette's colour 7, 2 not in the table.
WrColourIcon small_icon(const RgbPalette& pal) {
  WrColourIcon icon;
  icon.width = 4;
  icon.height = 2;
  icon.index = {0, 1, 2, 1,  //
                1, 1, 0, 2};
  icon.colours = {wr_colour(0, 0xFFFFFF), wr_colour(1, colour_of(pal, 7)), wr_colour(300, 0x123456)};
  icon.mask = {1, 1, 1, 0,  //
               1, 1, 1, 1};
  return icon;
}

ReadBmp icon_bmp(const WrBytes& cicn, const RgbPalette* pal, std::string* message) {
  vt::TempDir dir;
  *message = xtr_try_in(dir.path, [&] {
    if (pal)
      xtr_cicn_to_bmp(cicn.data(), cicn.size(), pal, "btn_up.bmp");
    else
      xtr_cicn_own_palette(cicn.data(), cicn.size(), "btn_up.bmp");
  });
  return read_bmp(dir.file("btn_up.bmp"));
}

TEST(XtrConvert, CicnInThePaletteWithAndWithoutMask) {
  RgbPalette pal = white_at(9);
  WrColourIcon icon = small_icon(pal);
  std::string message;
  ReadBmp masked = icon_bmp(wr_cicn(icon), &pal, &message);
  ASSERT_EQ("", message);
  ASSERT_EQ(4, masked.width);
  ASSERT_EQ(2, masked.height);
  // Masked-out and undefined pixels take the transparent index, 9.
  EXPECT_EQ((std::vector<uint8_t>{9, 7, 9, 9, 7, 7, 9, 9}), masked.pixels);
  EXPECT_EQ(0xFFFFFFu, masked.colours[9]);

  icon.mask.clear();  // no mask data: every pixel is opaque
  ReadBmp open = icon_bmp(wr_cicn(icon), &pal, &message);
  ASSERT_EQ("", message);
  EXPECT_EQ((std::vector<uint8_t>{9, 7, 9, 7, 7, 7, 9, 9}), open.pixels);

  // A palette without white makes 0 the transparent index.
  RgbPalette plain = plain_palette();
  ReadBmp no_white = icon_bmp(wr_cicn(small_icon(plain)), &plain, &message);
  ASSERT_EQ("", message);
  EXPECT_EQ(0, no_white.at(3, 0));
  EXPECT_EQ(7, no_white.at(1, 0));
}

TEST(XtrConvert, CicnPixelDepths) {
  for (int depth : {1, 2, 4, 8}) {
    WrColourIcon icon;
    icon.width = 19;  // rows that end inside a byte
    icon.height = 3;
    icon.pixel_size = depth;
    for (int i = 0; i < 19 * 3; i++) icon.index.push_back((i * 5 + i / 19) % (1 << depth));
    for (int i = 0; i < (1 << depth); i++) icon.colours.push_back(wr_colour(0, (uint32_t)i * 0x010203));
    icon.colours_by_position = true;
    WrBytes cicn = wr_cicn(icon);
    std::vector<int> pixels;
    int defined = 0;
    ASSERT_EQ("", xtr_try([&] {
                CicnImage parsed = xtr_cicn_parse(cicn.data(), cicn.size());
                ASSERT_EQ(19, parsed.width);
                ASSERT_EQ(3, parsed.height);
                pixels.assign(parsed.pixels, parsed.pixels + 19 * 3);
                for (int i = 0; i < 256; i++) defined += parsed.defined[i];
                EXPECT_EQ(nullptr, parsed.mask);  // the writer's icon has no mask data
                EXPECT_EQ(0u, parsed.mask_length);
              }))
        << depth;
    EXPECT_EQ(std::vector<int>(icon.index.begin(), icon.index.end()), pixels) << depth;
    EXPECT_EQ(1 << depth, defined) << depth;
  }
}

TEST(XtrConvert, CicnInItsOwnPalette) {
  WrColourIcon icon;
  icon.width = 3;
  icon.height = 2;
  icon.index = {200, 5, 3,  //
                7, 200, 5};
  // Defined: 3, 5 and 200, given out of order; 7 is not in the table.
  icon.colours = {wr_colour(200, 0x0000FF), wr_colour(3, 0xFF0000), wr_colour(5, 0x00FF00)};
  icon.mask = {1, 1, 0,  //
               1, 1, 1};
  std::string message;
  ReadBmp own = icon_bmp(wr_cicn(icon), nullptr, &message);
  ASSERT_EQ("", message);
  // New indexes in the order of the old ones: 3 -> 1, 5 -> 2, 200 -> 3.
  EXPECT_EQ((std::vector<uint8_t>{3, 2, 0, 0, 3, 2}), own.pixels);
  EXPECT_EQ(0xFFFFFFu, own.colours[0]);
  EXPECT_EQ(0xFF0000u, own.colours[1]);
  EXPECT_EQ(0x00FF00u, own.colours[2]);
  EXPECT_EQ(0x0000FFu, own.colours[3]);
  EXPECT_EQ(0xFFFFFFu, own.colours[4]);
  EXPECT_EQ(0xFFFFFFu, own.colours[255]);
}

TEST(XtrConvert, CicnFormatsItDoesNotKnow) {
  RgbPalette pal = plain_palette();
  WrBytes good = wr_cicn(small_icon(pal));
  struct Case {
    int top, left, bottom, right, depth;
  };
  const Case cases[] = {{0, 0, 2, 0, 8},  {0, 5, 2, 4, 8},   {0, 0, 0, 4, 8},
                        {0, 0, 2, 257, 8}, {0, 0, 257, 4, 8}, {0, 0, 2, 4, 3},
                        {0, 0, 2, 4, 16},  {0, 0, 2, 4, 0}};
  for (const Case& c : cases) {
    WrBytes bad = good;
    wr_set_be16(&bad, 6, (uint32_t)(uint16_t)c.top);
    wr_set_be16(&bad, 8, (uint32_t)(uint16_t)c.left);
    wr_set_be16(&bad, 10, (uint32_t)(uint16_t)c.bottom);
    wr_set_be16(&bad, 12, (uint32_t)(uint16_t)c.right);
    wr_set_be16(&bad, 32, (uint32_t)c.depth);
    std::string message;
    icon_bmp(bad, &pal, &message);
    EXPECT_EQ("a colour icon is not in the format I know", message)
        << c.top << " " << c.left << " " << c.bottom << " " << c.right << " " << c.depth;
  }
  std::string message;
  icon_bmp(WrBytes(), &pal, &message);
  EXPECT_EQ("a colour icon is not in the format I know", message);
}

TEST(XtrConvert, CicnCutShortReadsZeros) {
  // Every length of a real icon: the parts past the end read as 0, nothing
  // is read outside the resource, and the mask is cut to what is held.
  RgbPalette pal = white_at(9);
  WrBytes whole = wr_cicn(small_icon(pal));
  for (size_t n = 34; n <= whole.size(); n++) {
    WrBytes cut(whole.begin(), whole.begin() + (long)n);
    uint64_t mask_length = 99;
    std::string message = xtr_try([&] {
      CicnImage parsed = xtr_cicn_parse(cut.data(), cut.size());
      mask_length = parsed.mask_length;
    });
    ASSERT_EQ("", message) << n;
    EXPECT_EQ(std::min<uint64_t>(n > 82 ? n - 82 : 0, 4), mask_length) << n;
  }
  std::string message;
  WrBytes last_row_missing(whole.begin(), whole.end() - 4);
  ReadBmp r = icon_bmp(last_row_missing, &pal, &message);
  ASSERT_EQ("", message);
  // The second row reads as index 0, white, which maps to 9; the first stands.
  EXPECT_EQ((std::vector<uint8_t>{9, 7, 9, 9, 9, 9, 9, 9}), r.pixels);
}

// --- pixel patterns -------------------------------------------------------------

TEST(XtrConvert, PpatMapsTheColoursItUses) {
  RgbPalette pal = white_at(9);
  WrPixPat pat;
  pat.width = 8;
  pat.height = 4;
  for (int i = 0; i < 32; i++) pat.index.push_back(i % 3);
  // 0: the palette's colour 20; 1: white; 2: not given, so black; 3 is in
  // the table but never used.
  pat.colours = {wr_colour(0, colour_of(pal, 20)), wr_colour(1, 0xFFFFFF), wr_colour(3, 0x0000FF),
                 wr_colour(900, 0xFF00FF)};
  WrBytes ppat = wr_ppat(pat);
  vt::TempDir dir;
  ASSERT_EQ("", xtr_try_in(dir.path, [&] {
              xtr_ppat_to_bmp(ppat.data(), ppat.size(), &pal, "pattern_128.bmp");
            }));
  ReadBmp r = read_bmp(dir.file("pattern_128.bmp"));
  ASSERT_EQ(8, r.width);
  ASSERT_EQ(4, r.height);
  int black = xtr_nearest_colour(&pal, 0, 0, 0);
  const int expected[] = {20, 9, black};
  for (int i = 0; i < 32; i++) ASSERT_EQ(expected[i % 3], r.pixels[i]) << i;

  // Colours by position, a pattern cut short (the rest reads as index 0).
  pat.colours = {wr_colour(77, 0xFFFFFF), wr_colour(77, colour_of(pal, 30)), wr_colour(77, 0)};
  pat.colours_by_position = true;
  ppat = wr_ppat(pat);
  WrBytes cut(ppat.begin(), ppat.begin() + 78 + 10);
  vt::TempDir dir2;
  ASSERT_EQ("", xtr_try_in(dir2.path, [&] {
              xtr_ppat_to_bmp(cut.data(), cut.size(), &pal, "pattern_400.bmp");
            }));
  ReadBmp s = read_bmp(dir2.file("pattern_400.bmp"));
  ASSERT_EQ(32u, s.pixels.size());
  // The table is gone with the cut: every colour is black.
  for (int i = 0; i < 32; i++) ASSERT_EQ(black, s.pixels[i]) << i;
}

TEST(XtrConvert, PpatOddSizes) {
  RgbPalette pal = plain_palette();
  WrPixPat pat;
  WrBytes good = wr_ppat(pat);
  struct Case {
    int top, left, bottom, right;
    bool ok;
  };
  const Case cases[] = {{0, 0, 8, 8, true},       {-4, -4, 4, 4, true},   {0, 0, 1024, 1, true},
                        {0, 0, 8, 0, false},      {0, 8, 8, 0, false},    {8, 0, 8, 8, false},
                        {0, 0, 1025, 8, false},   {0, 0, 8, 1025, false}, {-600, 0, 600, 8, false}};
  for (const Case& c : cases) {
    WrBytes b = good;
    wr_set_be16(&b, 28 + 6, (uint32_t)(uint16_t)c.top);
    wr_set_be16(&b, 28 + 8, (uint32_t)(uint16_t)c.left);
    wr_set_be16(&b, 28 + 10, (uint32_t)(uint16_t)c.bottom);
    wr_set_be16(&b, 28 + 12, (uint32_t)(uint16_t)c.right);
    vt::TempDir dir;
    std::string message = xtr_try_in(dir.path, [&] {
      xtr_ppat_to_bmp(b.data(), b.size(), &pal, "pattern_131.bmp");
    });
    EXPECT_EQ(c.ok ? "" : "pattern_131.bmp: odd pattern size", message)
        << c.top << " " << c.left << " " << c.bottom << " " << c.right;
    EXPECT_EQ(c.ok, read_bmp(dir.file("pattern_131.bmp")).width > 0);
  }
  // Offsets past the end read as 0: the header's own bytes are the map.
  WrBytes far = good;
  wr_set_be32(&far, 2, 100000);
  wr_set_be32(&far, 6, 100000);
  vt::TempDir dir;
  EXPECT_EQ("pattern_131.bmp: odd pattern size", xtr_try_in(dir.path, [&] {
              xtr_ppat_to_bmp(far.data(), far.size(), &pal, "pattern_131.bmp");
            }));
}

}  // namespace

