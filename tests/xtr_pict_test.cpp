// The picture decoder: every bitmap opcode family, the opcode walk, the
// canvas, the returned texts and the decoding edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/pict.h"
#include "extract/run.h"
#include "wr_pict.h"
#include "xtr_test_util.h"

namespace {

struct Indexed {
  std::string text;  // the returned text, or the run's message, or ""
  int width = 0, height = 0;
  bool has_table = false;
  std::vector<int> pixels;
  std::vector<uint32_t> table;  // 0xRRGGBB of defined entries, else 0xFFFFFFFF
};

Indexed indexed(const WrBytes& pict) {
  Indexed r;
  std::string message = xtr_try([&] {
    IndexedImage img;
    const char* text = xtr_pict_indexed(pict.data(), pict.size(), &img);
    if (text) {
      r.text = text;
      return;
    }
    r.width = img.width;
    r.height = img.height;
    r.has_table = img.has_colour_table;
    r.pixels.assign(img.pixels, img.pixels + img.width * img.height);
    for (int i = 0; i < 256; i++)
      r.table.push_back(img.defined[i] ? (uint32_t)img.colours[i][0] << 16 |
                                             (uint32_t)img.colours[i][1] << 8 | img.colours[i][2]
                                       : 0xFFFFFFFFu);
  });
  if (!message.empty()) r.text = message;
  return r;
}

struct Canvas {
  std::string text;
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB per pixel
  uint32_t at(int x, int y) const { return rgb[(size_t)(y * width + x)]; }
};

Canvas canvas(const WrBytes& pict) {
  Canvas c;
  std::string message = xtr_try([&] {
    RgbCanvas rc;
    const char* text = xtr_pict_walk(pict.data(), pict.size(), nullptr, nullptr, &rc);
    if (text) {
      c.text = text;
      return;
    }
    c.width = rc.width;
    c.height = rc.height;
    c.rgb = xtr_canvas_pixels(rc);
  });
  if (!message.empty()) c.text = message;
  return c;
}

std::vector<int> some_indexes(int w, int h, int depth) {
  std::vector<int> v;
  for (int i = 0; i < w * h; i++) v.push_back((i * 7 + i / w) % (1 << depth));
  return v;
}

// A palette whose entry i is a colour made from i, stored by value.
std::vector<WrColour> table_for(int depth) {
  std::vector<WrColour> t;
  for (int i = 0; i < (1 << depth); i++)
    t.push_back({(uint16_t)i, (uint16_t)(i * 0x0101), (uint16_t)((255 - i) * 0x0101),
                 (uint16_t)((i * 3 % 256) * 0x0101)});
  return t;
}
uint32_t table_rgb(int i) { return (uint32_t)i << 16 | (uint32_t)(255 - i) << 8 | (uint32_t)(i * 3 % 256); }

WrBitmap indexed_bitmap(int w, int h, int depth, const std::vector<int>& idx) {
  WrBitmap bm;
  bm.pixel_size = depth;
  bm.bounds = {0, 0, h, w};
  bm.colours = table_for(depth);
  bm.rows = wr_rows_indexed(w, h, depth, idx, wr_bitmap_row_bytes(bm));
  return bm;
}

WrBytes picture_of(int version, WrRect frame, int opcode, const WrBitmap& bm, bool end = true) {
  WrPict p;
  wr_pict_begin(&p, version, frame);
  wr_pict_bitmap(&p, opcode, bm);
  if (end) wr_pict_end(&p);
  return p.bytes;
}

const char VECTOR_ONLY[] = "no bitmap ops (vector-only PICT)";

}  // namespace

TEST(XtrPict, PackBitsRectWithColourTable) {
  const int w = 40, h = 6;
  std::vector<int> idx = some_indexes(w, h, 8);
  WrBitmap bm = indexed_bitmap(w, h, 8, idx);
  for (bool end : {true, false}) {
    WrBytes pict = picture_of(2, {0, 0, h, w}, 0x98, bm, end);
    Indexed r = indexed(pict);
    ASSERT_EQ(r.text, "") << end;
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
    EXPECT_TRUE(r.has_table);
    EXPECT_EQ(r.pixels, idx);
    EXPECT_EQ(r.table[200], table_rgb(200));
    Canvas c = canvas(pict);
    ASSERT_EQ(c.text, "");
    EXPECT_EQ(c.at(5, 3), table_rgb(idx[3 * w + 5]));
  }
}

TEST(XtrPict, IndexedFamiliesAtEveryDepth) {
  for (int opcode : {0x90, 0x91, 0x98, 0x99}) {
    for (int depth : {1, 2, 4, 8}) {
      const int w = 37, h = 5;
      std::vector<int> idx = some_indexes(w, h, depth);
      WrBitmap bm = indexed_bitmap(w, h, depth, idx);
      bm.colours_by_position = depth == 2;  // index by position: the same here
      bm.has_mask = true;
      bm.mask = {0, 0, h, w};
      bm.mask_extra = {0, 1, 0, 5, 0x7F, 0xFF};  // a region with scan lines
      bm.dst = {10, 20, 10 + h, 20 + w};
      WrBytes pict = picture_of(2, {10, 20, 10 + h, 20 + w}, opcode, bm);
      Indexed r = indexed(pict);
      ASSERT_EQ(r.text, "") << opcode << " " << depth;
      EXPECT_EQ(r.pixels, idx) << opcode << " " << depth;
      Canvas c = canvas(pict);
      ASSERT_EQ(c.text, "");
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
          ASSERT_EQ(c.at(x, y), table_rgb(idx[(size_t)(y * w + x)])) << opcode << " " << depth;
    }
  }
}

TEST(XtrPict, PlainBitmapsInBothVersions) {
  const int w = 70, h = 3;  // 10 row bytes: packed in PackBitsRect
  std::vector<int> idx = some_indexes(w, h, 1);
  WrBitmap bm;
  bm.pixmap = false;
  bm.bounds = {0, 0, h, w};
  bm.rows = wr_rows_indexed(w, h, 1, idx, wr_bitmap_row_bytes(bm));
  for (int version : {1, 2}) {
    for (int opcode : {0x90, 0x98}) {
      WrBytes pict = picture_of(version, {0, 0, h, w}, opcode, bm);
      Indexed r = indexed(pict);
      ASSERT_EQ(r.text, "");
      EXPECT_FALSE(r.has_table);
      EXPECT_EQ(r.pixels, idx);
      Canvas c = canvas(pict);
      EXPECT_EQ(c.at(1, 0), idx[1] ? 0u : 0xFFFFFFu);
      EXPECT_EQ(c.at(9, 2), idx[2 * w + 9] ? 0u : 0xFFFFFFu);
    }
  }
}

TEST(XtrPict, DirectBitsPaintButAreNotIndexed) {
  const int w = 30, h = 4;
  std::vector<uint32_t> rgb;
  for (int i = 0; i < w * h; i++) rgb.push_back((uint32_t)(i * 2654435761u) & 0xFFFFFF);
  struct Case {
    int opcode, pixel_size, cmp, pack;
  };
  const Case cases[] = {
      {0x9A, 32, 3, 4}, {0x9A, 32, 4, 4}, {0x9B, 32, 3, 4},  // planes, packed
      {0x9A, 32, 1, 1}, {0x9B, 32, 1, 1},                    // chunky x r g b, unpacked
      {0x9A, 16, 3, 3}, {0x9B, 16, 3, 0},                    // 5-5-5, packed by words
  };
  for (const Case& k : cases) {
    WrBitmap bm;
    bm.pixel_size = k.pixel_size;
    bm.component_count = k.cmp;
    bm.pack_type = k.pack;
    bm.bounds = {0, 0, h, w};
    int rb = wr_bitmap_row_bytes(bm);
    bm.rows = k.pixel_size == 16 ? wr_rows_rgb16(w, h, rgb, rb) : wr_rows_rgb32(w, h, rgb, k.cmp, rb);
    WrBytes pict = picture_of(2, {0, 0, h, w}, k.opcode, bm);
    EXPECT_EQ(indexed(pict).text, "not indexed");
    Canvas c = canvas(pict);
    ASSERT_EQ(c.text, "");
    for (int i = 0; i < w * h; i++) {
      uint32_t want = rgb[(size_t)i];
      if (k.pixel_size == 16) {
        auto widen = [](uint32_t v) { return (v >> 3) * 255 / 31; };
        want = widen(want >> 16 & 255) << 16 | widen(want >> 8 & 255) << 8 | widen(want & 255);
      }
      ASSERT_EQ(c.rgb[(size_t)i], want) << k.opcode << " " << k.pixel_size << " " << k.cmp;
    }
  }
}

TEST(XtrPict, PixelColoursWithoutATable) {
  // A direct opcode of 4 or 8 bits carries no table: greys of index x 17.
  // 16-bit components widen as v x 255 / 31.
  std::string message = xtr_try([] {
    PictBitmap bm{};
    uint64_t start[1] = {0}, length[1] = {4};
    uint8_t px[4] = {0xF1, 0x0A, 0x80, 0x3F};
    bm.row_count = 1;
    bm.width = 2;
    bm.row_start = start;
    bm.row_length = length;
    bm.pixels = px;
    bm.pixel_size = 4;
    EXPECT_EQ(xtr_pixel_rgb(&bm, 0, 0).r, 255);
    EXPECT_EQ(xtr_pixel_rgb(&bm, 1, 0).g, 17);
    EXPECT_EQ(xtr_pixel_index(&bm, 9, 0), 0);  // past the row
    EXPECT_EQ(xtr_pixel_index(&bm, 0, 1), 0);  // past the rows
    bm.pixel_size = 8;
    EXPECT_EQ(xtr_pixel_rgb(&bm, 1, 0).b, 0x0A * 17 % 256);
    bm.pixel_size = 2;
    EXPECT_EQ(xtr_pixel_index(&bm, 3, 0), 1);
    EXPECT_EQ(xtr_pixel_rgb(&bm, 0, 0).r, 3 * 17);
    bm.pixel_size = 16;  // 0x80 0x3F at x = 1: top bit ignored, r 0, g 1, b 31
    PictRgb c = xtr_pixel_rgb(&bm, 1, 0);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 8);
    EXPECT_EQ(c.b, 255);
    bm.pixel_size = 24;
    EXPECT_EQ(xtr_pixel_rgb(&bm, 0, 0).r, 0);  // any other size is black
  });
  EXPECT_EQ(message, "");
}

TEST(XtrPict, OpcodesAreSteppedOver) {
  auto shapes = [](WrPict* p) {
    wr_pict_clip(p, {0, 0, 50, 50});
    wr_pict_font(p, 3);
    wr_pict_face(p, 1);
    wr_pict_text_size(p, 9);
    wr_pict_fg_colour(p, 0xFFFF, 0, 0x8000);
    wr_pict_long_text(p, 100, 20, "Hello");
    wr_pict_dh_text(p, 30, "odd");
    wr_pict_dv_text(p, 12, "");
    wr_pict_dhdv_text(p, 1, 2, "words here");
    wr_pict_line(p, 1, 2, 3, 4);
    wr_pict_rect(p, 0x30, {1, 1, 5, 5});
    wr_pict_rect(p, 0x31, {1, 1, 5, 5});
    wr_pict_same_rect(p, 0x38);
    wr_pict_same_rect(p, 0x3C);
    wr_pict_long_comment(p, 100, {1, 2, 3});
    wr_pict_raw(p, 0xA0, {0, 5});              // short comment
    wr_pict_raw(p, 0x2C, {0, 3, 9, 9, 9});     // font name
    wr_pict_raw(p, 0x62, WrBytes(12, 0));      // paint arc
    wr_pict_raw(p, 0x70, {0, 4, 1, 1});        // polygon, size word counts itself
  };
  std::vector<int> idx = some_indexes(8, 2, 8);
  WrBitmap bm = indexed_bitmap(8, 2, 8, idx);
  for (int version : {1, 2}) {
    WrPict p;
    wr_pict_begin(&p, version, {0, 0, 2, 8});
    shapes(&p);
    wr_pict_end(&p);
    EXPECT_EQ(indexed(p.bytes).text, VECTOR_ONLY);
    EXPECT_EQ(canvas(p.bytes).text, VECTOR_ONLY);

    wr_pict_begin(&p, version, {0, 0, 2, 8});
    shapes(&p);
    if (version == 2) {
      wr_pict_raw(&p, 0x0200, {1, 2, 3, 4});            // reserved: 2 x high byte
      wr_pict_raw(&p, 0x8000, {});                      // reserved, no data
      wr_pict_raw(&p, 0x8100, {0, 0, 0, 3, 7, 7, 7});   // reserved, 4-byte length
      wr_pict_raw(&p, 0x0C00, WrBytes(24, 0));
    }
    wr_pict_bitmap(&p, 0x98, bm);
    Indexed r = indexed(p.bytes);
    EXPECT_EQ(r.text, "") << version;
    EXPECT_EQ(r.pixels, idx);
  }
}

TEST(XtrPict, WalkTexts) {
  WrBitmap bm = indexed_bitmap(4, 2, 8, some_indexes(4, 2, 8));
  struct Case {
    const char* what;
    WrBytes pict;
    const char* text;  // null: fine
  };
  std::vector<Case> cases;
  auto with = [&](int opcode, const WrBytes& data, bool bitmap_first) {
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 2, 4});
    if (bitmap_first) wr_pict_bitmap(&p, 0x98, bm);
    wr_pict_raw(&p, opcode, data);
    wr_pict_bitmap(&p, 0x98, bm);
    wr_pict_end(&p);
    return p.bytes;
  };
  cases.push_back({"a colour pattern (0x0012)", with(0x0012, {0, 1}, true), "unknown picture opcode"});
  cases.push_back({"a colour pattern (0x0014)", with(0x0014, {}, false), "unknown picture opcode"});
  cases.push_back({"QuickTime", with(0x8200, {0, 0, 0, 0}, true), "QuickTime PICT"});
  cases.push_back({"QuickTime 0x8201", with(0x8201, {0, 0, 0, 0}, false), "QuickTime PICT"});
  cases.push_back({"empty", {}, VECTOR_ONLY});
  cases.push_back({"header only", WrBytes(14, 0), VECTOR_ONLY});
  {
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 2, 4});
    wr_pict_end(&p);
    cases.push_back({"end at once", p.bytes, VECTOR_ONLY});
  }
  {
    // A version 1 picture without its version opcode starts at offset 10.
    WrBytes b = picture_of(1, {0, 0, 2, 4}, 0x98, bm);
    b.erase(b.begin() + 10, b.begin() + 12);
    cases.push_back({"version 1 without 0x11 0x01", b, nullptr});
  }
  {
    // A length that lies past the end counts as 0; the walk then ends.
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 2, 4});
    wr_pict_bitmap(&p, 0x98, bm);
    wr_pict_opcode(&p, 0x00A1);
    p.bytes.push_back(0);
    cases.push_back({"comment cut short", p.bytes, nullptr});
  }
  for (const Case& c : cases) {
    Indexed r = indexed(c.pict);
    EXPECT_EQ(r.text, c.text ? c.text : "") << c.what;
  }
}

TEST(XtrPict, CanvasSizeLimit) {
  WrBitmap bm = indexed_bitmap(4, 2, 8, some_indexes(4, 2, 8));
  WrBytes wide = picture_of(2, {0, 0, 10, 4097}, 0x98, bm);
  EXPECT_EQ(canvas(wide).text, "picture too large");
  EXPECT_EQ(indexed(wide).text, "");
  EXPECT_EQ(canvas(picture_of(2, {-4097, 0, 0, 10}, 0x98, bm)).text, "picture too large");
  Canvas c = canvas(picture_of(2, {0, 4096, 4096, 4096 - 5}, 0x98, bm));  // 4096 tall, no width
  EXPECT_EQ(c.text, "");
  EXPECT_EQ(c.width, 1);
  EXPECT_EQ(c.height, 4096);
}

TEST(XtrPict, DestinationIsClippedToTheCanvas) {
  const int w = 4, h = 4;
  std::vector<int> idx = some_indexes(w, h, 8);
  WrBitmap bm = indexed_bitmap(w, h, 8, idx);
  bm.dst = {-2, 8, 2, 12};  // rows 2, 3 and columns 0, 1 land in the canvas
  Canvas c = canvas(picture_of(2, {0, 0, 10, 10}, 0x98, bm));
  ASSERT_EQ(c.text, "");
  for (int y = 0; y < 10; y++) {
    for (int x = 0; x < 10; x++) {
      uint32_t want = 0xFFFFFF;
      if (y < 2 && x >= 8) want = table_rgb(idx[(size_t)((y + 2) * w + (x - 8))]);
      EXPECT_EQ(c.at(x, y), want) << x << "," << y;
    }
  }
}

TEST(XtrPict, LaterBitmapsPaintOverEarlierOnesAndTheFirstIsIndexed) {
  // Two thousand bitmaps: each is released once painted, so the allocation
  // list never fills.
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 2, 4});
  for (int i = 0; i < 2000; i++) {
    WrBitmap bm = indexed_bitmap(4, 2, 8, std::vector<int>(8, i % 256));
    wr_pict_bitmap(&p, 0x98, bm);
  }
  wr_pict_end(&p);
  Canvas c = canvas(p.bytes);
  ASSERT_EQ(c.text, "");
  EXPECT_EQ(c.at(3, 1), table_rgb(1999 % 256));
  Indexed r = indexed(p.bytes);
  ASSERT_EQ(r.text, "");
  EXPECT_EQ(r.pixels, std::vector<int>(8, 0));
}

TEST(XtrPict, StrangeBitmapSizesEndTheRun) {
  struct Case {
    WrRect bounds;
    const char* message;
  };
  const Case cases[] = {
      {{0, 5, 2, 2}, "a picture has a strange size (-3 x 2)"},
      {{0, 0, 4097, 1}, "a picture has a strange size (1 x 4097)"},
      {{0, -2000, 1, 2097}, "a picture has a strange size (4097 x 1)"},
  };
  for (const Case& k : cases) {
    WrBitmap bm;
    bm.bounds = k.bounds;
    bm.row_bytes = 2;
    bm.colours = table_for(1);
    WrBytes pict = picture_of(2, {0, 0, 2, 2}, 0x90, bm);
    EXPECT_EQ(indexed(pict).text, k.message);
  }
  // A bitmap of no pixels is fine.
  WrBitmap empty;
  empty.bounds = {3, 3, 3, 3};
  empty.colours = table_for(1);
  Indexed r = indexed(picture_of(2, {0, 0, 2, 2}, 0x98, empty));
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(r.width, 0);
}

TEST(XtrPict, RowsThatAreReadRaw) {
  // Under 8 row bytes, and pack type 1, rows are raw even in PackBitsRect.
  std::vector<int> idx = some_indexes(6, 3, 8);
  WrBitmap narrow = indexed_bitmap(6, 3, 8, idx);
  EXPECT_EQ(wr_bitmap_row_bytes(narrow), 6);
  EXPECT_EQ(indexed(picture_of(2, {0, 0, 3, 6}, 0x99, narrow)).pixels, idx);
  std::vector<int> wide_idx = some_indexes(20, 3, 8);
  WrBitmap unpacked = indexed_bitmap(20, 3, 8, wide_idx);
  unpacked.pack_type = 1;
  WrBytes pict = picture_of(2, {0, 0, 3, 20}, 0x98, unpacked);
  EXPECT_EQ(indexed(pict).pixels, wide_idx);
  // A raw row cut by the end of the picture reads as zeros past it.
  pict.resize(pict.size() - 2 - 15);  // the end opcode and 15 bytes of the last row
  Indexed r = indexed(pict);
  ASSERT_EQ(r.text, "");
  EXPECT_EQ(r.pixels[44], wide_idx[44]);
  EXPECT_EQ(r.pixels[45], 0);
  EXPECT_EQ(r.pixels[59], 0);
}

TEST(XtrPict, UnpackRow) {
  struct Case {
    const char* what;
    WrBytes bytes;
    bool two;
    int unit;
    WrBytes out;
    uint64_t next;
  };
  const Case cases[] = {
      {"flag 128 repeats 129 times", {2, 0x80, 7}, false, 1, WrBytes(129, 7), 3},
      {"flag 129 repeats 128 times", {2, 0x81, 7}, false, 1, WrBytes(128, 7), 3},
      {"literal run", {4, 2, 'a', 'b', 'c'}, false, 1, {'a', 'b', 'c'}, 5},
      {"two-byte count", {0, 2, 0xFE, 1, 2}, true, 1, {1, 1, 1}, 4},
      {"words", {0, 3, 0xFF, 0xAB, 0xCD}, true, 2, {0xAB, 0xCD, 0xAB, 0xCD}, 5},
      {"word literals", {5, 1, 1, 2, 3, 4}, false, 2, {1, 2, 3, 4}, 6},
      // The next row starts after the counted bytes, whatever the runs took;
      // bytes past the picture read as zeros.
      {"run longer than the count", {1, 4, 'x', 'y'}, false, 1, {'x', 'y', 0, 0, 0}, 2},
      {"count past the picture", {9, 0x80}, false, 1, WrBytes(129 + 4 * 1, 0), 10},
      {"nothing", {}, true, 1, {}, 2},
  };
  for (const Case& c : cases) {
    std::string message = xtr_try([&] {
      PictPixels px{};
      uint64_t next = xtr_unpack_row(c.bytes.data(), c.bytes.size(), 0, c.two, c.unit, 1000, &px);
      EXPECT_EQ(next, c.next) << c.what;
      EXPECT_EQ(WrBytes(px.data, px.data + px.length), c.out) << c.what;
    });
    EXPECT_EQ(message, "") << c.what;
  }
}

TEST(XtrPict, OpcodeSizes) {
  const std::pair<int, int> sizes[] = {
      {0x00, 0},  {0x1C, 0},  {0x38, 0},  {0x4C, 0},  {0x5A, 0},  {0x03, 2},  {0x04, 1},
      {0xA0, 2},  {0x23, 2},  {0x07, 4},  {0x21, 4},  {0x68, 4},  {0x6C, 4},  {0x1A, 6},
      {0x22, 6},  {0x02, 8},  {0x20, 8},  {0x34, 8},  {0x50, 8},  {0x60, 12}, {0x64, 12},
      {0x0C00, 24},
      // The reserved opcodes below 0x0100 with a fixed length.
      {0x11, 1},  {0x15, 2},  {0x16, 2},  {0x17, 0},  {0x19, 0},  {0x35, 8},  {0x37, 8},
      {0x3D, 0},  {0x47, 8},  {0x4F, 0},  {0x55, 8},  {0x5F, 0},  {0x65, 12}, {0x67, 12},
      {0x6D, 4},  {0x6F, 4},  {0x7D, 0},  {0x7F, 0},  {0x88, 0},  {0x8F, 0},  {0xB0, 0},
      {0xCF, 0},
      // Counted, unknown, or no opcode of their own below 0x0100.
      {0x01, XTR_PICT_NO_SIZE}, {0x28, XTR_PICT_NO_SIZE}, {0x12, XTR_PICT_NO_SIZE},
      {0x14, XTR_PICT_NO_SIZE}, {0x24, XTR_PICT_NO_SIZE}, {0x75, XTR_PICT_NO_SIZE},
      {0x90, XTR_PICT_NO_SIZE}, {0xA1, XTR_PICT_NO_SIZE}, {0xD0, XTR_PICT_NO_SIZE},
      {0xFF, XTR_PICT_NO_SIZE}, {0x0100, XTR_PICT_NO_SIZE}, {0x8000, XTR_PICT_NO_SIZE},
      {0x8200, XTR_PICT_NO_SIZE},
  };
  for (auto [op, size] : sizes) EXPECT_EQ(xtr_pict_opcode_size(op), size) << std::hex << op;
}

namespace {

// A bitmap of one row of eight equal bytes: its data ends with the row's
// count byte and one repeat run (3 bytes), so its length is odd.
WrBitmap odd_bitmap(int top, int left, int index) {
  WrBitmap bm = indexed_bitmap(8, 1, 8, std::vector<int>(8, index));
  bm.dst = {top, left, top + 1, left + 8};
  return bm;
}

// Which of the two odd bitmaps of a 2 x 8 frame (row 0 and row 1) were
// painted, or the walk's text when it failed.
std::string painted(const WrBytes& pict) {
  Canvas c = canvas(pict);
  if (!c.text.empty()) return c.text;
  std::string s;
  s += c.at(3, 0) == table_rgb(1) ? "first" : "-";
  s += c.at(3, 1) == table_rgb(2) ? " second" : " -";
  return s;
}

}  // namespace

TEST(XtrPict, VersionTwoOpcodesStartAtEvenOffsets) {
  for (bool pad : {true, false}) {
    WrPict p;
    p.pad = pad;
    wr_pict_begin(&p, 2, {0, 0, 2, 8});
    wr_pict_bitmap(&p, 0x98, odd_bitmap(0, 0, 1));
    ASSERT_EQ(p.bytes.size() % 2, 1u);
    wr_pict_bitmap(&p, 0x98, odd_bitmap(1, 0, 2));
    wr_pict_end(&p);
    // Without the pad byte QuickDraw would have written, the second bitmap
    // is read one byte late and lost.
    EXPECT_EQ(painted(p.bytes), pad ? "first second" : "first -") << pad;
  }
}

TEST(XtrPict, OddTextDataIsPadded) {
  // A DHText with an odd count and a LongText with an even count have odd
  // data; the bitmap after each is read from the next even offset.
  auto with_text = [](void (*text)(WrPict*)) {
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 2, 8});
    wr_pict_bitmap(&p, 0x98, odd_bitmap(0, 0, 1));
    text(&p);
    EXPECT_EQ(p.bytes.size() % 2, 1u);
    wr_pict_bitmap(&p, 0x98, odd_bitmap(1, 0, 2));
    wr_pict_end(&p);
    return p.bytes;
  };
  EXPECT_EQ(painted(with_text([](WrPict* p) { wr_pict_dh_text(p, 3, "odd"); })), "first second");
  EXPECT_EQ(painted(with_text([](WrPict* p) { wr_pict_long_text(p, 1, 2, "even"); })),
            "first second");
}

TEST(XtrPict, VersionOneTextFaceHasOneByte) {
  std::vector<int> idx = some_indexes(8, 2, 8);
  WrPict p;
  wr_pict_begin(&p, 1, {0, 0, 2, 8});
  wr_pict_face(&p, 1);
  wr_pict_bitmap(&p, 0x98, indexed_bitmap(8, 2, 8, idx));
  wr_pict_end(&p);
  Indexed r = indexed(p.bytes);
  ASSERT_EQ(r.text, "");
  EXPECT_EQ(r.pixels, idx);
}

TEST(XtrPict, ReservedOpcodesAreSkippedByTheirLengths) {
  struct Case {
    const char* rule;
    int opcode;
    WrBytes data;
  };
  const Case cases[] = {
      {"no data", 0x0017, {}},
      {"no data, high", 0x00B0, {}},
      {"one byte", 0x0011, {2}},
      {"two bytes", 0x0015, {0, 1}},
      {"four bytes", 0x006D, {1, 2, 3, 4}},
      {"eight bytes", 0x0035, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"twelve bytes", 0x0065, WrBytes(12, 0x98)},
      {"a data-length word", 0x0024, {0, 3, 0x98, 0x98, 0x98}},
      {"a data-length word, high", 0x00A2, {0, 0}},
      {"a size word counting itself", 0x0075, {0, 5, 0x98, 0x98, 0x98}},
      {"a size word counting itself, regions", 0x0085, {0, 2}},
      {"a four-byte length", 0x00D0, {0, 0, 0, 3, 0x98, 0x98, 0x98}},
  };
  for (const Case& c : cases) {
    WrPict p;
    wr_pict_begin(&p, 2, {0, 0, 2, 8});
    wr_pict_bitmap(&p, 0x98, odd_bitmap(0, 0, 1));
    wr_pict_raw(&p, c.opcode, c.data);
    wr_pict_bitmap(&p, 0x98, odd_bitmap(1, 0, 2));
    wr_pict_end(&p);
    EXPECT_EQ(painted(p.bytes), "first second") << c.rule;
  }
  // The colour patterns have no length of their own to skip by.
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 2, 8});
  wr_pict_bitmap(&p, 0x98, odd_bitmap(0, 0, 1));
  wr_pict_raw(&p, 0x0012, {0, 1});
  wr_pict_bitmap(&p, 0x98, odd_bitmap(1, 0, 2));
  EXPECT_EQ(painted(p.bytes), "unknown picture opcode");
}

TEST(XtrPict, APackBitsRowStopsAtItsRowBytes) {
  // Two rows of 8 row bytes whose runs would unpack to 128 and 8 bytes: the
  // first is cut at 8, and the second still starts after the first's
  // counted bytes.
  WrBitmap bm = indexed_bitmap(8, 2, 8, std::vector<int>(16, 0));
  bm.rows.clear();
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 2, 8});
  wr_pict_bitmap(&p, 0x98, bm);
  wr_append(&p.bytes, WrBytes{2, 0x81, 5, 2, 0xF9, 6});
  wr_pict_end(&p);
  std::string message = xtr_try([&] {
    PictBitmap got;
    bool captured = false;
    ASSERT_EQ(xtr_pict_walk(p.bytes.data(), p.bytes.size(), &got, &captured, nullptr), nullptr);
    ASSERT_TRUE(captured);
    EXPECT_EQ(got.pixel_length, 16u) << "no more than the bitmap holds";
    EXPECT_EQ(got.row_length[0], 8u);
    for (int x = 0; x < 8; x++) {
      EXPECT_EQ(xtr_pixel_index(&got, x, 0), 5);
      EXPECT_EQ(xtr_pixel_index(&got, x, 1), 6);
    }
  });
  EXPECT_EQ(message, "");
  // The same limit in words, and for a literal run.
  const struct {
    WrBytes bytes;
    int unit;
    uint64_t row_bytes;
    WrBytes out;
  } cut[] = {
      {{3, 0xFE, 0xAB, 0xCD}, 2, 5, {0xAB, 0xCD, 0xAB, 0xCD, 0xAB}},
      {{6, 4, 'a', 'b', 'c', 'd', 'e'}, 1, 3, {'a', 'b', 'c'}},
      {{5, 0xFF, 7, 1, 'a', 'b'}, 1, 3, {7, 7, 'a'}},
  };
  for (const auto& c : cut) {
    std::string m = xtr_try([&] {
      PictPixels px{};
      uint64_t next = xtr_unpack_row(c.bytes.data(), c.bytes.size(), 0, false, c.unit, c.row_bytes, &px);
      EXPECT_EQ(next, c.bytes.size());
      EXPECT_EQ(WrBytes(px.data, px.data + px.length), c.out);
    });
    EXPECT_EQ(m, "");
  }
}
