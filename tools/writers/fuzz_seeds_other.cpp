/*
 * Gathers starting inputs for fuzzing the parsers of cursor, font, sound, string-list and score
 * resources. Each function builds a few valid resources with the wr_ writers. with_cuts adds
 * copies cut short at fixed byte counts, so the parsers also meet truncated data. Then come
 * matching resources from the forks built by demo_download_forks.
 */
#include "fuzz_seeds_other.h"

#include <string>

#include "demo_download.h"
#include "demo_fonts.h"
#include "wr_quickdraw.h"
#include "wr_sound.h"

namespace {

// The seed and copies of it cut at a few places.
void with_cuts(std::vector<WrBytes>* seeds, const WrBytes& seed, std::initializer_list<size_t> cuts) {
  seeds->push_back(seed);
  // Cuts at or past the seed's size are skipped, so no cut copy equals the whole seed.
  for (size_t cut : cuts)
    if (cut < seed.size()) seeds->push_back(WrBytes(seed.begin(), seed.begin() + (long)cut));
}

// Resources of the type from the stand-in download, every fork and pack:
// at most eight, each at most 64 KiB (big seeds only slow the fuzzing down).
void from_download(std::vector<WrBytes>* seeds, const std::string& type) {
  // Built once on first use and kept for the life of the process, so later calls don't rebuild
  // every fork.
  static DemoForks forks = [] {
    DemoForks f;
    demo_download_forks(&f);
    return f;
  }();
  int taken = 0;
  // Visits each fork through its member pointer, in DEMO_FORK_ENTRIES order, and takes matches in
  // that order until eight are taken.
  for (const DemoForkEntry& e : DEMO_FORK_ENTRIES)
    for (const WrResource& r : forks.*e.resources)
      if (r.type == type && r.data.size() <= 65536 && taken < 8) {
        seeds->push_back(r.data);
        taken++;
      }
}

}  // namespace

std::vector<WrBytes> fuzz_seeds_crsr() {
  std::vector<WrBytes> seeds;
  for (int depth : {1, 2, 4, 8}) {
    WrColourCursor c;
    c.pixel_size = depth;
    c.colours_by_position = depth == 2;
    // Up to six colours: depth 1 gets 2, depth 2 gets 4, and depths 4 and 8 get 6.
    for (int i = 0; i < (1 << depth) && i < 6; i++)
      c.colours.push_back({(uint16_t)(i * 3), (uint16_t)(i * 0x3000), (uint16_t)(0xFFFF - i * 0x2000), 0x4000});
    // 256 entries form a 16×16 image. The index draws diagonal bands within the depth's range, and
    // the mask covers columns 0 to 11 of rows 2 to 15.
    for (int i = 0; i < 256; i++) {
      c.index.push_back((i / 16 + i % 16) % (1 << depth));
      c.mask.push_back((uint8_t)(i % 16 < 12 && i / 16 > 1));
    }
    c.hot_x = depth;
    c.hot_y = 2;
    with_cuts(&seeds, wr_crsr(c), {90, 120, 200});
  }
  from_download(&seeds, "crsr");
  return seeds;
}

std::vector<WrBytes> fuzz_seeds_nfnt() {
  std::vector<WrBytes> seeds;
  for (int points : {14, 18, 24}) with_cuts(&seeds, demo_font_nfnt(points), {30, 400});
  from_download(&seeds, "NFNT");
  return seeds;
}

std::vector<WrBytes> fuzz_seeds_snd() {
  std::vector<WrBytes> seeds;
  WrSound s;
  // 64 samples of a rising ramp from 128 to 188 in steps of 4, repeating every 16.
  for (int i = 0; i < 64; i++) s.samples.push_back((uint8_t)(128 + (i % 16) * 4));
  with_cuts(&seeds, wr_snd(s), {5, 30, 50});
  // The second seed changes several header fields at once and is kept whole, with no cuts.
  s.format = 2;
  s.command = 0x8050;
  s.rate = WR_RATE_11K | 0x8000;
  s.length = 1000;
  s.extra_commands = {0x0003, 0, 0, 0x8051, 0, 40};
  seeds.push_back(wr_snd(s));
  from_download(&seeds, "snd ");
  return seeds;
}

std::vector<WrBytes> fuzz_seeds_str_list() {
  std::vector<WrBytes> seeds;
  with_cuts(&seeds, wr_str_list({"New game", "", "High scores", "Vorpane \xC9", "Quit"}), {1, 9});
  // The empty list is a seed too.
  seeds.push_back(wr_str_list({}));
  from_download(&seeds, "STR#");
  return seeds;
}

std::vector<WrBytes> fuzz_seeds_vopr() {
  std::vector<WrBytes> seeds;
  std::vector<WrScoreRow> rows;
  for (int i = 0; i < 10; i++) rows.push_back({"Player " + std::to_string(i), (uint32_t)(9000 - 800 * i), i + 1});
  // A name holding a tab and a newline, characters that might also act as separators.
  rows[2].name = "Tab\tand\nline";
  with_cuts(&seeds, wr_vopr(3, 1, rows), {0, 258, 262, 700, 2830});
  from_download(&seeds, "VoPr");
  return seeds;
}
