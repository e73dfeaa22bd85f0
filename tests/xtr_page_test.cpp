// The page converter: the drawing state through the text, line and
// rectangle opcodes, the offsets, the opcodes it skips and those that end
// the walk, the bitmaps and their sixteen slots, and the page read back by
// the game's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "extract/page.h"
#include "settings/pages.h"
#include "wr_pict.h"
#include "xtr_output_util.h"

namespace {

// White at 0, black at 255, red at 5, and greys elsewhere that are far from
// both.
RgbPalette page_palette() {
  // Entry 7 is pure green. The green foreground colour and the small bitmap's index 1 both map to
  // it.
  return palette_of([](int i) -> uint32_t {
    if (i == 0) return 0xFFFFFF;
    if (i == 255) return 0x000000;
    if (i == 5) return 0xFF0000;
    if (i == 7) return 0x00FF00;
    return 0x808080;
  });
}

// Holds its own temporary folder, so the written files can still be read after convert returns.
struct PageOut {
  std::string message;
  std::string text;
  vt::TempDir dir;
};

// Converts the picture as the page "pg" and returns its text file.
void convert(PageOut* out, const WrBytes& pict, int dx = 0, int dy = 0) {
  // Converts with the fixed page palette, passing dx and dy as the offsets. pg.txt is read whether
  // or not the run failed.
  RgbPalette pal = page_palette();
  out->message = xtr_try_in(out->dir.path, [&] {
    xtr_pict_to_page(pict.data(), pict.size(), &pal, "pg", dx, dy);
  });
  out->text = vt::read_file(out->dir.file("pg.txt"));
}

std::string page_text(const WrBytes& pict, int dx = 0, int dy = 0) {
  PageOut out;
  convert(&out, pict, dx, dy);
  EXPECT_EQ("", out.message);
  return out.text;
}

WrPict begin() {
  WrPict p;
  // A version 2 picture framed by {0, 0, 480, 640}, with no items yet.
  wr_pict_begin(&p, 2, {0, 0, 480, 640});
  return p;
}

WrBytes end(WrPict p) {
  // The picture is taken by value, so the caller's copy never gets its end.
  wr_pict_end(&p);
  return p.bytes;
}

// A small indexed bitmap: index 1 is green (palette index 7), index 2 is
// left undefined.
WrBitmap small_bitmap(WrRect dst = {0, 0, 0, 0}) {
  WrBitmap bm;
  // Bounds {0, 0, 2, 4} give 2 rows of 4 pixels: 0, 1, 2, 1 and then 1, 0, 0, 2. After conversion,
  // index 0 becomes entry 0 (white), index 1 becomes entry 7 (green), and the undefined index 2
  // becomes 0. That gives the pixels 0, 7, 0, 7, 7, 0, 0, 0 checked later.
  bm.bounds = {0, 0, 2, 4};
  bm.dst = dst;
  bm.colours = {{0, 0xFFFF, 0xFFFF, 0xFFFF}, {1, 0, 0xFFFF, 0}};
  bm.rows = wr_rows_indexed(4, 2, 8, {0, 1, 2, 1, 1, 0, 0, 2}, wr_bitmap_row_bytes(bm));
  return bm;
}

TEST(XtrPage, LongTextWithTheStartingState) {
  WrPict p = begin();
  wr_pict_text_size(&p, 9);
  wr_pict_long_text(&p, 100, 20, "Hello  there");
  WrBytes pict = end(p);
  // A text item gives x, y, font, size, face, colour index and text. The picture gives the
  // vertical position first, so long_text(100, 20) comes out as x 20, y 100. The offsets are
  // subtracted: 20 - 70 = -50 and 100 - 43 = 57. Font 3, face 0 and black (255) are the starting
  // state, and the double space survives.
  EXPECT_EQ("T 20 100 3 9 0 255 Hello  there\n", page_text(pict));
  EXPECT_EQ("T -50 57 3 9 0 255 Hello  there\n", page_text(pict, 70, 43));
}

TEST(XtrPage, RelativeTextMovesThePen) {
  WrPict p = begin();
  wr_pict_long_text(&p, 100, 20, "ab");
  wr_pict_dh_text(&p, 30, "c");
  wr_pict_dv_text(&p, 12, "d");
  wr_pict_dhdv_text(&p, 5, 200, "e");
  // Relative texts move the pen: h becomes 20 + 30 = 50, v becomes 100 + 12 = 112, and then 50 + 5
  // and 112 + 200. The size is never set here, so it is 12.
  EXPECT_EQ(
      "T 20 100 3 12 0 255 ab\n"
      "T 50 100 3 12 0 255 c\n"
      "T 50 112 3 12 0 255 d\n"
      "T 55 312 3 12 0 255 e\n",
      page_text(end(p)));
}

TEST(XtrPage, FontFaceSizeAndColourAreTakenWhenTheItemIsMade) {
  WrPict p = begin();
  wr_pict_font(&p, 20);
  wr_pict_text_size(&p, 18);
  wr_pict_face(&p, 1);
  wr_pict_fg_colour(&p, 0xF000, 0x0800, 0x0000);  // nearest: red at 5
  wr_pict_long_text(&p, 40, 10, "big");
  wr_pict_fg_colour(&p, 0x0000, 0xFFFF, 0x0000);
  // Lines and rectangles also turn the picture's vertical-first pairs into x, y.
  wr_pict_line(&p, 1, 2, 3, 4);
  wr_pict_rect(&p, 0x31, {10, 20, 30, 40});
  // The same-rect opcodes reuse the last rectangle given. In the output, 0x31 and 0x39 give R,
  // while 0x30, 0x38 and 0x3C give F.
  wr_pict_same_rect(&p, 0x38);
  wr_pict_rect(&p, 0x30, {1, 2, 3, 4});
  wr_pict_same_rect(&p, 0x39);
  wr_pict_same_rect(&p, 0x3C);
  EXPECT_EQ(
      "T 10 40 20 18 1 5 big\n"
      "L 2 1 4 3 7\n"
      "R 20 10 40 30 7\n"
      "F 20 10 40 30 7\n"
      "F 2 1 4 3 7\n"
      "R 2 1 4 3 7\n"
      "F 2 1 4 3 7\n",
      page_text(end(p)));
  // The offsets come off both points of lines and rectangles.
  WrPict q = begin();
  wr_pict_line(&q, 50, 100, 60, 110);
  wr_pict_rect(&q, 0x31, {50, 100, 60, 110});
  // With offsets 70 and 43, x is 100 - 70 = 30 and y is 50 - 43 = 7.
  EXPECT_EQ("L 30 7 40 17 255\nR 30 7 40 17 255\n", page_text(end(q), 70, 43));
}

TEST(XtrPage, SkippedOpcodesAndThoseThatEndTheWalk) {
  struct Case {
    const char* what;
    int opcode;
    WrBytes data;
    bool ends;
  };
  const Case cases[] = {
      {"clip region", 0x0001, {0, 10, 0, 0, 0, 0, 0, 5, 0, 5}, false},
      {"long comment", 0x00A1, {0, 100, 0, 3, 1, 2, 3}, false},
      {"font name", 0x002C, {0, 5, 0, 3, 2, 'N', 'Y'}, false},
      {"line justify", 0x002D, {0, 2, 9, 9}, false},
      {"version op", 0x0011, {2}, false},
      {"0x0015", 0x0015, {0, 1}, false},
      {"0x0016", 0x0016, {0, 1}, false},
      {"0x0017", 0x0017, {}, false},
      {"pen size (table length)", 0x0007, {0, 2, 0, 2}, false},
      {"text ratio (table length)", 0x0010, {0, 1, 0, 1, 0, 1, 0, 1}, false},
      {"QuickTime", 0x8200, {0, 0, 0, 4, 1, 2, 3, 4}, true},
      {"0x8201", 0x8201, {0, 0, 0, 0}, true},
      {"reserved 0x0100", 0x0100, {0, 0}, true},
      {"polygon", 0x0070, {0, 10, 0, 0, 0, 0, 0, 5, 0, 5}, true},
      {"region", 0x0081, {0, 10, 0, 0, 0, 0, 0, 5, 0, 5}, true},
      {"colour pattern", 0x0012, {0, 0}, true},
      // The reserved opcodes below 0x0100, by the picture decoder's table.
      {"reserved, a data-length word", 0x0024, {0, 2, 7, 7}, false},
      {"reserved, eight bytes", 0x0035, {1, 2, 3, 4, 5, 6, 7, 8}, false},
      {"reserved, twelve bytes", 0x0065, WrBytes(12, 1), false},
      {"reserved, four bytes", 0x006D, {1, 2, 3, 4}, false},
      {"reserved, no data", 0x007D, {}, false},
      {"reserved, a size word", 0x0075, {0, 4, 1, 1}, false},
      {"reserved, a data-length word, high", 0x00A5, {0, 1, 9}, false},
      {"reserved, no data, high", 0x00C0, {}, false},
      {"reserved, a four-byte length", 0x00D0, {0, 0, 0, 1, 9}, false},
  };
  // Each opcode sits between two lines. A skipped opcode keeps the second line, and one that ends
  // the walk drops it. Either way, the run succeeds.
  for (const Case& c : cases) {
    WrPict p = begin();
    wr_pict_line(&p, 0, 0, 1, 1);
    wr_pict_raw(&p, c.opcode, c.data);
    wr_pict_line(&p, 2, 2, 3, 3);
    std::string text = page_text(end(p));
    EXPECT_EQ(c.ends ? "L 0 0 1 1 255\n" : "L 0 0 1 1 255\nL 2 2 3 3 255\n", text) << c.what;
  }
}

TEST(XtrPage, OpcodeDataIsPaddedToEvenOffsets) {
  // "a" makes the LongText's data odd: the pad byte after it is skipped.
  WrPict p = begin();
  wr_pict_long_text(&p, 10, 10, "ab");
  ASSERT_EQ(1u, p.bytes.size() % 2);
  wr_pict_dh_text(&p, 4, "cd");
  EXPECT_EQ("T 10 10 3 12 0 255 ab\nT 14 10 3 12 0 255 cd\n", page_text(end(p)));
}

TEST(XtrPage, OddTextBeforeABitmap) {
  // A DHText with an odd count and a LongText with an even count: each has
  // odd data, and the bitmap after it is read from the next even offset.
  WrPict p = begin();
  wr_pict_long_text(&p, 10, 10, "even");
  wr_pict_bitmap(&p, 0x98, small_bitmap({20, 30, 22, 34}));
  wr_pict_dh_text(&p, 4, "odd");
  wr_pict_bitmap(&p, 0x98, small_bitmap({40, 50, 42, 54}));
  // A bitmap item gives x, y, image slot, width and height. The destination {20, 30, 22, 34} is
  // top, left, bottom, right, so the item is at x 30, y 20, 4 wide and 2 high, in slot 0. The next
  // bitmap takes slot 1.
  EXPECT_EQ(
      "T 10 10 3 12 0 255 even\n"
      "B 30 20 0 4 2\n"
      "T 14 10 3 12 0 255 odd\n"
      "B 50 40 1 4 2\n",
      page_text(end(p)));
}

TEST(XtrPage, PicturesWithoutItems) {
  // A version 1 picture: its first two-byte opcode, 0x1101, ends the walk.
  WrPict v1;
  wr_pict_begin(&v1, 1, {0, 0, 10, 10});
  wr_pict_raw(&v1, 0x28, {0, 10, 0, 10, 1, 'x'});
  wr_pict_end(&v1);
  // Four pictures: the version 1 one, eleven zero bytes, an empty buffer, and a version 2 picture
  // with no items. Each must succeed and still write an empty pg.txt.
  const WrBytes pictures[] = {v1.bytes, WrBytes(11, 0), WrBytes(), end(begin())};
  for (const WrBytes& pict : pictures) {
    PageOut out;
    convert(&out, pict);
    EXPECT_EQ("", out.message);
    EXPECT_TRUE(vt::file_exists(out.dir.file("pg.txt")));
    EXPECT_EQ("", out.text);
  }
}

TEST(XtrPage, TextIsCutToThePicture) {
  WrPict p = begin();
  wr_pict_raw(&p, 0x28, {0, 5, 0, 6, 200, 'a', 'b', 'c'});  // count 200, three bytes held
  // The text is cut at the picture's end, keeping the three bytes present out of the 200 claimed.
  EXPECT_EQ("T 6 5 3 12 0 255 abc\n", page_text(p.bytes));
  WrPict q = begin();
  wr_pict_raw(&q, 0x29, {9, 4});  // the count byte is the picture's last
  // With no byte left for the text, the item gets an empty text.
  EXPECT_EQ("T 9 0 3 12 0 255 \n", page_text(q.bytes));
}

TEST(XtrPage, AtMost4095Items) {
  WrPict p = begin();
  for (int i = 0; i < 4100; i++) wr_pict_line(&p, i, 0, i, 1);
  std::string text = page_text(end(p));
  EXPECT_EQ(4095, std::count(text.begin(), text.end(), '\n'));
  EXPECT_NE(std::string::npos, text.find("L 0 4094 1 4094 255\n"));
}

TEST(XtrPage, BitmapsBecomeImagesInThePalette) {
  WrPict p = begin();
  // At offset 5, x is 20 - 5 = 15 and y is 10 - 5 = 5. The destination size is 10 x 4, although
  // the image is 4 x 2.
  wr_pict_bitmap(&p, 0x90, small_bitmap({10, 20, 14, 30}));
  WrBitmap direct;
  direct.pixel_size = 32;
  direct.component_count = 3;
  direct.pack_type = 4;
  direct.bounds = {0, 0, 2, 3};
  direct.rows = wr_rows_rgb32(3, 2, {0xFF0000, 0xFF0000, 0xFF0000, 0, 0, 0}, 3, wr_bitmap_row_bytes(direct));
  wr_pict_bitmap(&p, 0x9A, direct);
  PageOut out;
  convert(&out, end(p), 5, 5);
  ASSERT_EQ("", out.message);
  // Destination width and height, which may differ from the image's.
  EXPECT_EQ("B 15 5 0 10 4\nB -5 -5 1 3 2\n", out.text);
  ReadBmp img0 = read_bmp(out.dir.file("pg_img0.bmp"));
  ASSERT_EQ(4, img0.width);
  ASSERT_EQ(2, img0.height);
  EXPECT_EQ((std::vector<uint8_t>{0, 7, 0, 7, 7, 0, 0, 0}), img0.pixels);
  // Index 1 maps to entry 7, pure green.
  EXPECT_EQ(0x00FF00u, img0.colours[7]);
  ReadBmp img1 = read_bmp(out.dir.file("pg_img1.bmp"));
  ASSERT_EQ(3, img1.width);
  EXPECT_EQ(std::vector<uint8_t>(6, 0), img1.pixels);
}

TEST(XtrPage, TheSeventeenthBitmapEndsTheWalk) {
  WrPict p = begin();
  for (int i = 0; i < 17; i++) {
    // Each bitmap comes after a text at y i, so the output shows where the walk stopped.
    wr_pict_long_text(&p, i, 0, "t");
    wr_pict_bitmap(&p, 0x90, small_bitmap({i, 0, i + 2, 4}));
  }
  wr_pict_long_text(&p, 99, 0, "after");
  PageOut out;
  convert(&out, end(p));
  ASSERT_EQ("", out.message);
  std::string expected;
  for (int i = 0; i < 16; i++)
    expected += "T 0 " + std::to_string(i) + " 3 12 0 255 t\nB 0 " + std::to_string(i) + " " +
                std::to_string(i) + " 4 2\n";
  // The 17th text is written, but its bitmap ends the walk, so there is no seventeenth image and
  // no "after" text.
  expected += "T 0 16 3 12 0 255 t\n";
  EXPECT_EQ(expected, out.text);
  EXPECT_TRUE(vt::file_exists(out.dir.file("pg_img15.bmp")));
  EXPECT_FALSE(vt::file_exists(out.dir.file("pg_img16.bmp")));
}

TEST(XtrPage, FailuresEndTheRun) {
  WrPict p = begin();
  WrBitmap bad = small_bitmap();
  // A right edge of -5 makes the width -5. The message gives width then height and ends the run.
  bad.bounds = {0, 0, 2, -5};
  bad.rows.clear();
  wr_pict_bitmap(&p, 0x90, bad);
  PageOut out;
  convert(&out, end(p));
  EXPECT_EQ("a picture has a strange size (-5 x 2)", out.message);

  vt::TempDir dir;
  RgbPalette pal = page_palette();
  WrBytes pict = end(begin());
  std::string folder = dir.file("missing");
  // In a missing folder, writing about_0.txt fails, and the message names the full path.
  EXPECT_EQ("cannot write " + folder + "/about_0.txt", xtr_try_in(folder, [&] {
              xtr_pict_to_page(pict.data(), pict.size(), &pal, "about_0", 0, 0);
            }));
}

TEST(XtrPage, TheGameReadsThePageBack) {
  WrPict p = begin();
  wr_pict_face(&p, 4);
  wr_pict_long_text(&p, 60, 30, "Shoot the  centipede");
  wr_pict_rect(&p, 0x31, {70, 10, 80, 200});
  wr_pict_bitmap(&p, 0x90, small_bitmap({100, 50, 102, 54}));
  PageOut out;
  convert(&out, end(p));
  ASSERT_EQ("", out.message);
  Page page = {};
  // The game's own page reader must accept the folder. x and y keep the order shown in the text
  // tests, and the face becomes the item's style.
  ASSERT_TRUE(art_load_page(out.dir.path.c_str(), "pg", &page));
  ASSERT_EQ(3, page.item_count);
  EXPECT_EQ('T', page.items[0].kind);
  EXPECT_EQ(30, page.items[0].x);
  EXPECT_EQ(60, page.items[0].y);
  EXPECT_EQ(4, page.items[0].style);
  EXPECT_STREQ("Shoot the  centipede", page.items[0].text);
  EXPECT_EQ('R', page.items[1].kind);
  EXPECT_EQ(200, page.items[1].x2);
  EXPECT_EQ('B', page.items[2].kind);
  EXPECT_EQ(4, page.items[2].font);  // the width to draw
  EXPECT_EQ(1, page.image_count);
  EXPECT_EQ(4, page.images[0].width);
  // The page's images and items must both be freed.
  for (int i = 0; i < page.image_count; i++) gfx_free_bitmap(&page.images[i]);
  art_free_page_items(&page);
}

}  // namespace
