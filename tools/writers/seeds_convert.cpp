/*
 * Builds the fuzz seed lists for colour icons, pixel patterns and page pictures. Each list starts
 * with resources of that type taken from the forks that demo_download_forks fills in. It then adds
 * resources made by wr_cicn, wr_ppat and the wr_pict functions with varied sizes, depths, masks
 * and colour tables, plus some that are cut short or left without an end. The forks are loaded
 * once into a static inside from_download and shared by all three functions.
 */
#include "seeds_convert.h"

#include <string>

#include "demo_download.h"
#include "wr_pict.h"
#include "wr_quickdraw.h"

namespace {

// The download's resources of one type (and, when ids is not empty, those
// ids) from one of its forks.
std::vector<WrBytes> from_download(std::vector<WrResource> DemoForks::*fork, const char* type,
                                   std::vector<int> ids = {}) {
  // Filled on the first call only, then reused by every later call whichever fork or type is asked
  // for.
  static DemoForks forks = [] {
    DemoForks f;
    demo_download_forks(&f);
    return f;
  }();
  std::vector<WrBytes> out;
  // Fork order is kept. An id listed twice still adds each matching resource once.
  for (const WrResource& r : forks.*fork) {
    if (r.type != type) continue;
    bool wanted = ids.empty();
    for (int id : ids) wanted = wanted || id == r.id;
    if (wanted) out.push_back(r.data);
  }
  return out;
}

std::vector<WrColour> ramp_colours(int n, bool odd_values) {
  std::vector<WrColour> c;
  for (int i = 0; i < n; i++)
    c.push_back({(uint16_t)(odd_values && i % 5 == 4 ? 300 + i : i), (uint16_t)(i * 0x0F0F),
                 (uint16_t)(0xFFFF - i * 0x0101), (uint16_t)(i * 0x3333)});
  return c;
}

std::vector<int> pattern_of(int w, int h, int depth) {
  std::vector<int> v;
  // Adding i / w shifts each row, so rows differ. With w 4 and depth 2, the first row is 0 3 2 1
  // and the second is 1 0 3 2.
  for (int i = 0; i < w * h; i++) v.push_back((i * 3 + i / w) % (1 << depth));
  return v;
}

}  // namespace

std::vector<WrBytes> seeds_cicn() {
  std::vector<WrBytes> s = from_download(&DemoForks::vorpane, "cicn");
  struct Variant {
    int w, h, depth;
    bool mask, by_position;
  };
  const Variant variants[] = {{32, 32, 8, true, false}, {16, 16, 4, false, true},
                              {19, 7, 2, true, false},  {9, 5, 1, true, true},
                              {40, 3, 8, false, false}};
  for (const Variant& v : variants) {
    WrColourIcon icon;
    icon.width = v.w;
    icon.height = v.h;
    icon.pixel_size = v.depth;
    icon.index = pattern_of(v.w, v.h, v.depth);
    // A full table of 2^depth entries. Only tables not read by position get the odd values.
    icon.colours = ramp_colours(1 << v.depth, !v.by_position);
    icon.colours_by_position = v.by_position;
    if (v.mask)
      for (int i = 0; i < v.w * v.h; i++) icon.mask.push_back((uint8_t)(i % 7 != 0));
    s.push_back(wr_cicn(icon));
  }
  // Cut inside its colour table.
  WrBytes cut = s.back();
  cut.resize(100);
  s.push_back(cut);
  return s;
}

std::vector<WrBytes> seeds_ppat() {
  std::vector<WrBytes> s = from_download(&DemoForks::titles, "ppat");
  const int sizes[][2] = {{8, 8}, {16, 4}, {3, 5}, {64, 64}};
  for (const auto& size : sizes) {
    WrPixPat pat;
    pat.width = size[0];
    pat.height = size[1];
    pat.index = pattern_of(size[0], size[1], 8);
    // The 3x5 pattern gets 256 colours read by position, the 16x4 gets 12 colours with odd values,
    // and the others get 12 plain ones.
    pat.colours = ramp_colours(size[0] == 3 ? 256 : 12, size[0] == 16);
    pat.colours_by_position = size[0] == 3;
    s.push_back(wr_ppat(pat));
  }
  return s;
}

std::vector<WrBytes> seeds_page() {
  std::vector<WrBytes> s = from_download(&DemoForks::titles, "PICT", {4000, 4001, 4002});
  for (WrBytes& poem : from_download(&DemoForks::vorpane, "PICT", {5555})) s.push_back(poem);

  // Every opcode the walk knows, the text ones with odd and even data.
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 480, 640});
  wr_pict_clip(&p, {0, 0, 480, 640});
  wr_pict_long_comment(&p, 100, {1, 2, 3});
  wr_pict_font(&p, 2);
  wr_pict_text_size(&p, 18);
  wr_pict_face(&p, 5);
  wr_pict_fg_colour(&p, 0xFFFF, 0x8000, 0);
  wr_pict_raw(&p, 0x2C, {0, 6, 0, 2, 3, 'N', 'Y', 'x'});
  wr_pict_long_text(&p, 100, 20, "Shoot the centipede");
  wr_pict_dh_text(&p, 40, "and");
  wr_pict_dv_text(&p, 16, "the flea");
  wr_pict_dhdv_text(&p, 8, 16, "too");
  wr_pict_line(&p, 10, 10, 200, 300);
  wr_pict_rect(&p, 0x31, {50, 60, 70, 80});
  wr_pict_same_rect(&p, 0x38);
  wr_pict_rect(&p, 0x30, {5, 6, 7, 8});
  wr_pict_same_rect(&p, 0x39);
  wr_pict_raw(&p, 0x11, {2});
  wr_pict_raw(&p, 0x15, {0, 0});
  wr_pict_raw(&p, 0x07, {0, 1, 0, 1});
  WrBitmap bm;
  bm.bounds = {0, 0, 6, 10};
  bm.dst = {200, 300, 212, 320};
  bm.colours = ramp_colours(16, false);
  bm.rows = wr_rows_indexed(10, 6, 8, pattern_of(10, 6, 4), wr_bitmap_row_bytes(bm));
  wr_pict_bitmap(&p, 0x98, bm);
  bm.pixmap = false;
  bm.rows = wr_rows_indexed(10, 6, 1, pattern_of(10, 6, 1), wr_bitmap_row_bytes(bm));
  wr_pict_bitmap(&p, 0x90, bm);
  // The copy is made before wr_pict_end, so shapes has no closing 0x00FF and keeps the zero size
  // word written by wr_pict_begin.
  WrPict shapes = p;
  wr_pict_end(&p);
  s.push_back(p.bytes);

  // Seventeen bitmaps, then an opcode that ends the walk.
  WrPict many;
  wr_pict_begin(&many, 2, {0, 0, 100, 100});
  WrBitmap small;
  small.pixel_size = 2;
  small.bounds = {0, 0, 2, 3};
  small.colours = ramp_colours(4, false);
  small.rows = wr_rows_indexed(3, 2, 2, {0, 1, 2, 3, 2, 1}, wr_bitmap_row_bytes(small));
  for (int i = 0; i < 17; i++) {
    // Each bitmap's destination moves one pixel down and right.
    small.dst = {i, i, i + 2, i + 3};
    wr_pict_bitmap(&many, 0x90, small);
  }
  // many is never passed to wr_pict_end either, so its size word also stays 0.
  wr_pict_raw(&many, 0x8200, {0, 0, 0, 0});
  s.push_back(many.bytes);

  // A version 1 picture, and the shapes without their end.
  WrPict v1;
  // 2 size bytes, 8 frame bytes, 0x11 0x01 and the one-byte end opcode make a 13-byte picture
  // whose size word reads 13.
  wr_pict_begin(&v1, 1, {0, 0, 10, 10});
  wr_pict_end(&v1);
  s.push_back(v1.bytes);
  s.push_back(shapes.bytes);
  return s;
}
