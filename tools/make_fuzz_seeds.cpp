// Writes seed files for the fuzz targets, made by our own writers:
//   make_fuzz_seeds OUTDIR
// Each target's seeds go to OUTDIR/<target>/ (the target's file name without
// "_fuzz"). To seed another target, add a function to the table at the end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_seeds_other.h"
#include "seeds_convert.h"
#include "wr_fork.h"
#include "wr_pict.h"
#include "wr_zip.h"

namespace {

using Seeds = std::vector<WrBytes>;

WrBytes text(const std::string& s) { return WrBytes(s.begin(), s.end()); }

// Fills n bytes with five words chosen by (i * i + i / 3) % 5, cutting the last word at n; for i =
// 0..3 the choices are 0, 1, 4 and 0, giving "shroom centipede gecko\nshroom ".
WrBytes words(size_t n) {
  static const char* const word[] = {"shroom ", "centipede ", "flea ", "scorpion ", "gecko\n"};
  WrBytes b;
  for (size_t i = 0; b.size() < n; i++) {
    const char* w = word[(i * i + i / 3) % 5];
    while (*w && b.size() < n) b.push_back((uint8_t)*w++);
  }
  return b;
}

WrBytes ramp(size_t n) {
  WrBytes b(n);
  // Values climb from 0 to 39, one step every 7 bytes, and the first 8 of every 64 are raised by
  // 200: byte 10 is 1, and byte 66 is 9 + 200 = 209.
  for (size_t i = 0; i < n; i++) b[i] = (uint8_t)(i / 7 % 40 + (i % 64 < 8 ? 200 : 0));
  return b;
}

// --- pictures --------------------------------------------------------------

WrBitmap indexed_bitmap(int w, int h, int depth) {
  WrBitmap bm;
  bm.pixel_size = depth;
  // Bounds go top, left, bottom, right; the picture writer below reads right as the width and
  // bottom as the height.
  bm.bounds = {0, 0, h, w};
  // The colour table has 2^depth entries, cut at 16: 4 at depth 2, still 16 at depth 8.
  for (int i = 0; i < (1 << depth) && i < 16; i++)
    bm.colours.push_back({(uint16_t)i, (uint16_t)(i * 0x1111), (uint16_t)(0xFFFF - i * 0x1111), 0x8000});
  std::vector<int> idx;
  for (int i = 0; i < w * h; i++) idx.push_back((i / 3 + i / w) % (1 << depth));
  bm.rows = wr_rows_indexed(w, h, depth, idx, wr_bitmap_row_bytes(bm));
  return bm;
}

WrBitmap direct_bitmap(int w, int h, int depth, int cmp, int pack) {
  WrBitmap bm;
  bm.pixel_size = depth;
  bm.component_count = cmp;
  bm.pack_type = pack;
  bm.bounds = {0, 0, h, w};
  std::vector<uint32_t> rgb;
  // Red grows by 0x0A a column and green and blue by 0x0C a row, so pixel (2, 1) is 0x140C0C.
  for (int i = 0; i < w * h; i++) rgb.push_back((uint32_t)(i % w) * 0x0A0000u + (uint32_t)(i / w) * 0x0C0Cu);
  int rb = wr_bitmap_row_bytes(bm);
  // Depth 16 uses the 16-bit row writer; any other depth uses the 32-bit one with cmp components.
  bm.rows = depth == 16 ? wr_rows_rgb16(w, h, rgb, rb) : wr_rows_rgb32(w, h, rgb, cmp, rb);
  return bm;
}

Seeds picture_seeds() {
  Seeds s;
  // Each call makes one whole picture of the bitmap's size, optionally preceded by clip, font,
  // text, line, rectangle and comment opcodes.
  auto one = [&](int version, int opcode, WrBitmap bm, bool shapes) {
    WrPict p;
    int w = bm.bounds.right, h = bm.bounds.bottom;
    wr_pict_begin(&p, version, {0, 0, h, w});
    if (shapes) {
      wr_pict_clip(&p, {0, 0, h, w});
      wr_pict_font(&p, 3);
      wr_pict_text_size(&p, 12);
      wr_pict_fg_colour(&p, 0xFFFF, 0, 0);
      wr_pict_long_text(&p, 10, 4, "Vorpane");
      wr_pict_dh_text(&p, 20, "go");
      wr_pict_line(&p, 0, 0, h, w);
      wr_pict_rect(&p, 0x31, {1, 1, 4, 4});
      wr_pict_same_rect(&p, 0x38);
      wr_pict_long_comment(&p, 100, {1, 2});
    }
    // Opcodes 0x91, 0x99 and 0x9B get a mask equal to the bounds; the others are written without
    // one.
    if (opcode == 0x91 || opcode == 0x99 || opcode == 0x9B) {
      bm.has_mask = true;
      bm.mask = bm.bounds;
    }
    wr_pict_bitmap(&p, opcode, bm);
    wr_pict_end(&p);
    s.push_back(p.bytes);
  };
  // The calls vary version, opcode, depth (1, 2, 4, 8, 16, 32), component count and pack type, and
  // include widths such as 13, 9 and 70 that are not multiples of 8.
  one(2, 0x98, indexed_bitmap(24, 6, 8), false);
  one(2, 0x99, indexed_bitmap(40, 4, 4), true);
  one(2, 0x90, indexed_bitmap(13, 5, 2), false);
  one(2, 0x91, indexed_bitmap(70, 3, 1), true);
  one(1, 0x98, indexed_bitmap(16, 4, 8), false);
  WrBitmap plain = indexed_bitmap(32, 4, 1);
  // One bitmap with pixmap off, in a version 1 picture.
  plain.pixmap = false;
  one(1, 0x90, plain, true);
  one(2, 0x9A, direct_bitmap(12, 4, 32, 3, 4), false);
  one(2, 0x9B, direct_bitmap(10, 3, 32, 4, 4), true);
  one(2, 0x9A, direct_bitmap(9, 3, 32, 1, 1), false);
  one(2, 0x9A, direct_bitmap(16, 3, 16, 3, 3), false);
  WrPict shapes_only;
  wr_pict_begin(&shapes_only, 2, {0, 0, 20, 20});
  wr_pict_long_text(&shapes_only, 10, 4, "text only");
  // A picture with no bitmap at all, ending in raw opcode 0x8200 with four zero values.
  wr_pict_raw(&shapes_only, 0x8200, {0, 0, 0, 0});
  wr_pict_end(&shapes_only);
  s.push_back(shapes_only.bytes);
  return s;
}

// --- forks, zips, streams ----------------------------------------------------

Seeds fork_seeds() {
  Seeds s;
  // A fork of several types, including a picture whose data is just the five bytes of "short", a
  // named sound, and a string list holding "one" and "two"; then a fork of one resource and an
  // empty fork.
  s.push_back(wr_fork({{"PICT", 128, picture_seeds()[0]},
                       {"clut", 128, ramp(40)},
                       {"snd ", 1000, ramp(100), "boom"},
                       {"PICT", 129, text("short")},
                       {"STR#", 133, {0, 2, 3, 'o', 'n', 'e', 3, 't', 'w', 'o'}}}));
  s.push_back(wr_fork({{"VoPr", 128, ramp(64)}}));
  s.push_back(wr_fork({}));
  return s;
}

// fork_seeds() is rebuilt for each entry; only its first two forks are used, one deflated (method
// 8) and one stored (method 0).
std::vector<WrZipEntry> download(const std::string& prefix) {
  return {
      {prefix + ".rsrc/Vorpane Titles", fork_seeds()[0], 8},
      {prefix + ".rsrc/Vorpane Scores", fork_seeds()[1], 0},
      {prefix + "Read Me", words(300), 8},
  };
}

Seeds zip_seeds() {
  Seeds s;
  s.push_back(wr_zip(download("Vorpane 1.0.3/")));
  s.push_back(wr_zip(download(""), "an archive comment"));
  // Backslash-separated names and an empty deflated entry.
  s.push_back(wr_zip({{"Vorpane\\.rsrc\\Vorpane Titles", text("x"), 0}, {"empty", {}, 8}}));
  // Encrypted entries (the general-purpose flag's bit 0), stored and
  // deflated, with bytes as a cipher leaves them.
  const WrBytes plain = words(400);
  const WrBytes scrambled = ramp(412);
  // The first two take scrambled as their stored bytes and state the 400-byte plain size; the
  // third is ordinary deflated text whose flags 0x0808 set bits 3 and 11 but not bit 0.
  s.push_back(wr_zip({{".rsrc/Vorpane Titles", {}, 0, 6, 1, &scrambled, (uint32_t)plain.size(), 0},
                      {".rsrc/Vorpane", {}, 8, 6, 1, &scrambled, (uint32_t)plain.size(), 0},
                      {".rsrc/Vorpane Sounds", plain, 8, 6, 0x0808}}));
  // A stream of zeros whose entry claims more than any entry may hold.
  const WrBytes zeros_stream = wr_deflate(WrBytes(1 << 16, 0), 9);
  // Both carry the same deflated run of 65536 zeros; the first claims 0xFFFFFFF0 bytes with a zero
  // CRC, the second its true size and CRC.
  s.push_back(wr_zip({{".rsrc/Vorpane Titles", {}, 8, 6, 0, &zeros_stream, 0xFFFFFFF0u, 0},
                      {".rsrc/Vorpane", {}, 8, 6, 0, &zeros_stream, 1 << 16,
                       wr_crc32(WrBytes(1 << 16, 0))}}));
  return s;
}

Seeds inflate_seeds() {
  Seeds s;
  const WrBytes sources[] = {words(1500), ramp(1200), text("a"), WrBytes()};
  const int strategies[] = {0, 1, 2, 3, 4};  // default, filtered, huffman only, rle, fixed
  for (const WrBytes& src : sources) {
    for (int level : {0, 1, 6, 9}) {
      for (int strategy : strategies) {
        // Only level 6 tries every strategy, so each source gives 5 + 3 = 8 seeds, 32 in all.
        if (level != 6 && strategy != 0) continue;
        // Each seed starts with the source length in three little-endian bytes: 1500 becomes 0xDC,
        // 0x05, 0x00.
        WrBytes seed = {(uint8_t)src.size(), (uint8_t)(src.size() >> 8), (uint8_t)(src.size() >> 16)};
        wr_append(&seed, wr_deflate(src, level, strategy));
        s.push_back(seed);
      }
    }
  }
  return s;
}

struct Target {
  const char* name;
  Seeds (*seeds)();
};

// Each name is the folder of one target; xtr_zip and xtr_zip_titles get the same seeds.
const Target TARGETS[] = {
    {"xtr_zip", zip_seeds},
    {"xtr_zip_titles", zip_seeds},
    {"xtr_inflate", inflate_seeds},
    {"xtr_fork", fork_seeds},
    {"xtr_pict", picture_seeds},
    {"xtr_crsr", fuzz_seeds_crsr},
    {"xtr_nfnt", fuzz_seeds_nfnt},
    {"xtr_snd", fuzz_seeds_snd},
    {"xtr_str_list", fuzz_seeds_str_list},
    {"xtr_vopr", fuzz_seeds_vopr},
    // The picture, icon, pattern and page converters (seeds_convert.h).
    {"xtr_cicn", seeds_cicn},
    {"xtr_ppat", seeds_ppat},
    {"xtr_page", seeds_page},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds OUTDIR\n");
    return 2;
  }
  for (const Target& t : TARGETS) {
    std::filesystem::path dir = std::filesystem::path(argv[1]) / t.name;
    std::error_code ec;
    // The error is not checked here; a folder that cannot be made shows up as an fopen failure
    // below, which stops the run with status 1.
    std::filesystem::create_directories(dir, ec);
    Seeds seeds = t.seeds();
    for (size_t i = 0; i < seeds.size(); i++) {
      char name[32];
      // Files are named seed-000, seed-001 and so on, in the order the seeds were made.
      std::snprintf(name, sizeof name, "seed-%03zu", i);
      FILE* f = std::fopen((dir / name).string().c_str(), "wb");
      if (!f) {
        std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", (dir / name).string().c_str());
        return 1;
      }
      std::fwrite(seeds[i].data(), 1, seeds[i].size(), f);
      std::fclose(f);
    }
    std::printf("%s: %zu seeds\n", t.name, seeds.size());
  }
  return 0;
}
