// The writers of colour tables, pixel patterns, colour icons and colour
// cursors: each field lands where the old layout puts it, pixels pack at
// every depth, and damaged shapes that tests ask for on purpose stay in
// bounds.
#include <gtest/gtest.h>

#include <vector>

#include "wr_quickdraw.h"

namespace {

uint32_t be16(const WrBytes& b, size_t at) { return (uint32_t)b.at(at) << 8 | b.at(at + 1); }
uint32_t be32(const WrBytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

// Reads the colour table at `at` back as (index, 0xRRGGBB) pairs, with the
// index taken as the reader of each format takes it.
std::vector<std::pair<int, uint32_t>> table_at(const WrBytes& b, size_t at) {
  std::vector<std::pair<int, uint32_t>> out;
  bool by_position = be16(b, at + 4) & 0x8000;
  int n = (int)be16(b, at + 6) + 1;
  for (int i = 0; i < n; i++) {
    size_t e = at + 8 + 8 * (size_t)i;
    int index = by_position ? i : (int)be16(b, e);
    out.push_back({index, (be16(b, e + 2) >> 8) << 16 | (be16(b, e + 4) >> 8) << 8 | be16(b, e + 6) >> 8});
  }
  return out;
}

const std::vector<WrColour> THREE = {{0, 0xFFFF, 0xFFFF, 0xFFFF}, {7, 0x1200, 0x3400, 0x5600}, {255, 0, 0, 0}};

TEST(WrQuickdraw, ClutHoldsItsEntriesByValueOrPosition) {
  WrBytes b = wr_clut(THREE, false, 77);
  ASSERT_EQ(b.size(), 8u + 3 * 8);
  EXPECT_EQ(be32(b, 0), 77u);
  EXPECT_EQ(be16(b, 6), 2u);
  auto t = table_at(b, 0);
  EXPECT_EQ(t[1], (std::pair<int, uint32_t>{7, 0x123456}));
  EXPECT_EQ(t[2], (std::pair<int, uint32_t>{255, 0}));
  auto p = table_at(wr_clut(THREE, true), 0);
  EXPECT_EQ(p[1].first, 1);
  EXPECT_EQ(p[2].first, 2);
}

TEST(WrQuickdraw, PatternPointsAtItsMapRowsAndTable) {
  WrPixPat pat;
  pat.width = 5;
  pat.height = 3;
  for (int i = 0; i < 15; i++) pat.index.push_back(i % 2 ? 7 : 255);
  pat.colours = THREE;
  WrBytes b = wr_ppat(pat);
  size_t map = be32(b, 2), data = be32(b, 6);
  EXPECT_EQ(be16(b, 0), 1u);
  EXPECT_EQ(map, 28u);
  EXPECT_EQ(data, 78u);
  EXPECT_EQ(be16(b, map + 4) & 0x3FFF, 6u);  // 5 pixels round up to 6 bytes
  EXPECT_EQ(be16(b, map + 4) & 0x8000, 0x8000u);
  EXPECT_EQ(be16(b, map + 10), 3u);  // bottom
  EXPECT_EQ(be16(b, map + 12), 5u);  // right
  EXPECT_EQ(be16(b, map + 32), 8u);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 5; x++) EXPECT_EQ(b[data + (size_t)(6 * y + x)], (y * 5 + x) % 2 ? 7 : 255);
  size_t table = be32(b, map + 42);
  EXPECT_EQ(table, data + 18);
  EXPECT_EQ(table_at(b, table)[1].second, 0x123456u);
  EXPECT_EQ(b.size(), table + 8 + 3 * 8);
}

TEST(WrQuickdraw, IconKeepsMaskBitmapTableAndPixelsInOrder) {
  WrColourIcon icon;
  icon.width = 10;
  icon.height = 2;
  icon.pixel_size = 4;
  icon.index = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15};
  icon.colours = THREE;
  icon.mask = std::vector<uint8_t>(20, 1);
  icon.mask[0] = 0;
  WrBytes b = wr_cicn(icon);
  EXPECT_EQ(be16(b, 4), 0x8000u | 6u);  // 10 pixels of 4 bits: 5 bytes, made even
  EXPECT_EQ(be16(b, 32), 4u);
  EXPECT_EQ(be16(b, 54), 2u);   // mask row bytes
  EXPECT_EQ(be16(b, 60), 2u);   // mask bottom
  EXPECT_EQ(be16(b, 62), 10u);  // mask right
  EXPECT_EQ(be16(b, 68), 2u);   // one-bit row bytes
  EXPECT_EQ(b[82], 0x7F);       // the masked-out first pixel
  EXPECT_EQ(b[83], 0xC0);
  EXPECT_EQ(b[86], 0x7F);  // one-bit image: opaque pixels of colour other than 0
  EXPECT_EQ(b[88], 0x00);
  EXPECT_EQ(b[89], 0x40);
  size_t table = 82 + 4 + 4;
  EXPECT_EQ(table_at(b, table)[2].first, 255);
  size_t rows = table + 8 + 3 * 8;
  EXPECT_EQ(b[rows], 0x12);
  EXPECT_EQ(b[rows + 4], 0x9A);
  EXPECT_EQ(b[rows + 6 + 4], 0x0F);
  EXPECT_EQ(b.size(), rows + 12);
}

TEST(WrQuickdraw, IconWithoutMaskHasEmptyMaskRecord) {
  WrColourIcon icon;
  icon.width = 3;
  icon.height = 3;
  icon.index = std::vector<int>(9, 7);
  icon.colours = THREE;
  WrBytes b = wr_cicn(icon);
  EXPECT_EQ(be16(b, 54), 0u);
  EXPECT_EQ(be16(b, 60), 0u);
  EXPECT_EQ(table_at(b, 82 + 3 * 2)[1].second, 0x123456u);  // right after the one-bit rows
}

TEST(WrQuickdraw, CursorPutsHotSpotMaskMapAndTable) {
  WrColourCursor cur;
  cur.pixel_size = 2;
  cur.index = std::vector<int>(256, 0);
  cur.mask = std::vector<uint8_t>(256, 0);
  for (int x = 0; x < 16; x++) {
    cur.index[(size_t)(16 * 3 + x)] = x % 4;
    cur.mask[(size_t)(16 * 3 + x)] = x < 12;
  }
  cur.colours = THREE;
  cur.hot_x = 5;
  cur.hot_y = 9;
  WrBytes b = wr_crsr(cur);
  EXPECT_EQ(be16(b, 0), 0x8001u);
  EXPECT_EQ(be32(b, 2), 96u);
  EXPECT_EQ(be32(b, 6), 146u);
  EXPECT_EQ(be16(b, 52 + 6), 0xFFF0u);  // mask row 3
  EXPECT_EQ(be16(b, 20 + 6), 0x7770u);  // one-bit row 3: masked pixels not of colour 0
  EXPECT_EQ(be16(b, 84), 9u);
  EXPECT_EQ(be16(b, 86), 5u);
  EXPECT_EQ(be16(b, 96 + 4) & 0x3FFF, 4u);
  EXPECT_EQ(be16(b, 96 + 32), 2u);
  EXPECT_EQ(b[146 + 3 * 4], 0x1B);  // 0 1 2 3 at two bits each
  size_t table = be32(b, 96 + 42);
  EXPECT_EQ(table, 146u + 16 * 4);
  EXPECT_EQ(table_at(b, table).size(), 3u);
}

TEST(WrQuickdraw, ShortRowsAndMissingPixelsStayInBounds) {
  // Rows narrower than the pattern and fewer pixel values than it needs: a
  // damaged pattern made on purpose, written without reading or writing
  // out of bounds.
  WrPixPat pat;
  pat.width = 20;
  pat.height = 2;
  pat.row_bytes = 4;
  pat.index = {9, 9, 9, 9, 9, 9};
  pat.colours = THREE;
  WrBytes b = wr_ppat(pat);
  EXPECT_EQ(b[78], 9);
  EXPECT_EQ(b[78 + 3], 9);
  EXPECT_EQ(b[78 + 4], 0);  // row 1: no values were given
  EXPECT_EQ(be32(b, 28 + 42), 78u + 8);
}

}  // namespace
