// The whole extraction through the extract_assets tool, on small downloads
// made here: a complete one (every required resource, tiny), and the same
// with a fork, a resource or the packs taken away, or written into a folder
// that cannot exist. The tool's contract is checked as other tools see it:
// progress lines on standard output, the failure's message as the last line
// of standard error, and the exit status.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "artwork_fixture.h"
#include "demo_fonts.h"
#include "extract/artwork.h"
#include "settings/artwork.h"
#include "test_support.h"
#include "wr_fork.h"
#include "wr_pict.h"
#include "wr_quickdraw.h"
#include "wr_sound.h"
#include "wr_zip.h"

namespace {

// --- a small complete download ------------------------------------------------

enum { VORPANE, TITLES, SOUNDS, SPRITES, MUSIC, SCORES };
const char* const FORK_ENTRIES[6] = {".rsrc/Vorpane",         ".rsrc/Vorpane Titles",
                                     ".rsrc/Vorpane Sounds",  ".rsrc/Vorpane Sprites",
                                     ".rsrc/Vorpane Music",   ".rsrc/Vorpane Scores"};

struct Download {
  std::vector<WrResource> forks[6];
  // Pack entries: name under the top folder, and resources.
  std::vector<std::pair<std::string, std::vector<WrResource>>> packs;
};

std::vector<WrColour> colours(int seed) {
  std::vector<WrColour> c = {{0, 0xFFFF, 0xFFFF, 0xFFFF}, {1, 0, 0, 0}};
  for (int i = 2; i < 8; i++)
    c.push_back({(uint16_t)i, (uint16_t)(i * 0x2000 + seed * 0x100), (uint16_t)(0x8000 - i * 0x1000),
                 (uint16_t)(seed * 0x1111)});
  return c;
}

// An 8-bit picture of w x h in eight colours.
WrBytes picture(int w, int h, int seed) {
  WrBitmap bm;
  bm.bounds = {0, 0, h, w};
  bm.colours = colours(seed);
  std::vector<int> index;
  for (int i = 0; i < w * h; i++) index.push_back((i + seed) % 8);
  bm.rows = wr_rows_indexed(w, h, 8, index, wr_bitmap_row_bytes(bm));
  WrPict p;
  wr_pict_begin(&p, 2, bm.bounds);
  wr_pict_bitmap(&p, 0x98, bm);
  wr_pict_end(&p);
  return p.bytes;
}

// A page: a line of text, a rectangle and a small bitmap.
WrBytes page(int seed) {
  WrPict p;
  wr_pict_begin(&p, 2, {0, 0, 200, 300});
  wr_pict_font(&p, 3);
  wr_pict_text_size(&p, 12);
  wr_pict_long_text(&p, 40, 20, "Page " + std::to_string(seed));
  wr_pict_rect(&p, 0x31, {50, 20, 60, 120});
  WrBitmap bm;
  bm.bounds = {0, 0, 4, 6};
  bm.dst = {70, 30, 74, 36};
  bm.colours = colours(seed);
  bm.rows = wr_rows_indexed(6, 4, 8, std::vector<int>(24, 3), wr_bitmap_row_bytes(bm));
  wr_pict_bitmap(&p, 0x98, bm);
  wr_pict_end(&p);
  return p.bytes;
}

WrBytes sound(int seed) {
  WrSound s;
  for (int i = 0; i < 200; i++) s.samples.push_back((uint8_t)(128 + (i * seed) % 40 - 20));
  return wr_snd(s);
}

WrBytes icon(int seed) {
  WrColourIcon c;
  c.width = c.height = 8;
  c.colours = colours(seed);
  for (int i = 0; i < 64; i++) c.index.push_back(i % 8);
  c.mask.assign(64, 1);
  return wr_cicn(c);
}

Download complete_download() {
  Download d;
  auto add = [&](int fork, const char* type, int id, WrBytes data) {
    d.forks[fork].push_back({type, id, std::move(data)});
  };
  for (int id : {128, 129}) add(VORPANE, "clut", id, wr_clut(colours(id % 7)));
  for (int id : {999, 889, 888}) add(TITLES, "clut", id, wr_clut(colours(id % 5)));
  for (int id : {999, 889, 400, 402, 401, 3130, 888, 900, 901, 902, 903, 904, 905, 906, 907})
    add(TITLES, "PICT", id, picture(12, 9, id % 11));
  for (int id : {667, 151, 150, 153}) add(VORPANE, "PICT", id, picture(10, 6, id % 13));
  for (int id : {4000, 4001, 4002}) add(TITLES, "PICT", id, page(id));
  add(VORPANE, "PICT", 5555, page(5));
  for (int id : {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 400, 401, 402}) {
    WrPixPat pat;
    pat.colours = colours(id % 9);
    for (int i = 0; i < 64; i++) pat.index.push_back((i / 8 + id) % 8);
    add(TITLES, "ppat", id, wr_ppat(pat));
  }
  const int font_ids[3] = {1067, 32121, 28514}, points[3] = {14, 18, 24};
  for (int i = 0; i < 3; i++) add(VORPANE, "NFNT", font_ids[i], demo_font_nfnt(points[i]));
  for (int id : {1000, 1001, 1002, 1003, 128}) add(VORPANE, "cicn", id, icon(id % 5));
  WrColourCursor cur;
  cur.index.assign(256, 1);
  cur.colours = colours(3);
  cur.mask.assign(256, 1);
  add(VORPANE, "crsr", 128, wr_crsr(cur));
  add(VORPANE, "STR#", 150, wr_str_list({"Thanks to", "", "everyone"}));
  std::vector<std::string> strings;
  for (int i = 1; i <= 31; i++) strings.push_back("string " + std::to_string(i));
  add(VORPANE, "STR#", 133, wr_str_list(strings));
  add(SCORES, "VoPr", 128, wr_vopr(3, 1, {{"Ann", 1200, 3}, {"Bo", 800, 2}}));
  for (int id : {128, 129}) add(SOUNDS, "snd ", id, sound(id));
  add(SOUNDS, "snd ", 130, {0, 2, 0, 0, 0, 0});  // no commands: cannot be read
  for (int id : {1000, 1001}) add(MUSIC, "snd ", id, sound(id % 7));
  for (const XtrSpriteRow& row : XTR_SPRITE_TABLE)
    add(SPRITES, "PICT", row.sheet.pict_id, picture(row.sheet.width, row.sheet.height, row.sheet.pict_id % 7));

  d.packs.push_back({"Doveton Vorpane/.rsrc/Vorpane Sprites",
                     {{"PICT", 1000, picture(16, 16, 1)}, {"PICT", 1002, picture(16, 16, 2)}}});
  d.packs.push_back({"Vorpane Felters 2/.rsrc/Vorpane Felters", {{"PICT", 1001, picture(16, 16, 3)}}});
  d.packs.push_back({"Void Ward Vorpane/Equipment/.rsrc/Vorpane Sounds",
                     {{"snd ", 128, sound(5)}, {"snd ", 140, sound(6)}}});
  d.packs.push_back({"Void Ward Vorpane/Equipment/.rsrc/Vorpane Music",
                     {{"snd ", 1000, sound(7)}, {"snd ", 1001, sound(8)}}});
  return d;
}

const char TOP[] = "Vorpane 1.0.3/";

// A "Read me", the six forks (entries 1 to 6, in FORK_ENTRIES' order), then
// the packs.
std::vector<WrZipEntry> entries_of(const Download& d) {
  std::vector<WrZipEntry> entries;
  entries.push_back({std::string(TOP) + "Read me", {'h', 'i'}, 0});
  for (int f = 0; f < 6; f++) entries.push_back({TOP + std::string(FORK_ENTRIES[f]), wr_fork(d.forks[f]), 8});
  for (const auto& pack : d.packs) entries.push_back({TOP + pack.first, wr_fork(pack.second), 8});
  return entries;
}

WrBytes zip_of(const Download& d) { return wr_zip(entries_of(d)); }

void remove_resource(Download* d, int fork, const std::string& type, int id) {
  auto& v = d->forks[fork];
  for (size_t i = 0; i < v.size(); i++)
    if (v[i].type == type && v[i].id == id) {
      v.erase(v.begin() + (long)i);
      return;
    }
  FAIL() << "no " << type << " " << id;
}

// --- running the tool ----------------------------------------------------------

struct ToolRun {
  int status = -1;
  std::vector<std::string> out, err;  // lines
};

ToolRun extract_assets(const vt::TempDir& dir, const std::vector<std::string>& args) {
  ToolRun r;
  r.status = vt::run_program(VORPANE_BUILD_DIR "/extract_assets", args, dir.file("stdout"),
                             dir.file("stderr"));
  r.out = vt::split_lines(vt::read_file(dir.file("stdout")));
  r.err = vt::split_lines(vt::read_file(dir.file("stderr")));
  return r;
}

// Converts the download into dir/art.
ToolRun convert(const vt::TempDir& dir, const Download& d) {
  vt::write_file(dir.file("vorpane.zip"), zip_of(d));
  return extract_assets(dir, {dir.file("vorpane.zip"), dir.file("art")});
}

std::vector<std::string> files_under(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), folder).string());
  return files;
}

std::string last(const std::vector<std::string>& lines) { return lines.empty() ? "" : lines.back(); }

// --- the tests -------------------------------------------------------------------

TEST(XtrDriver, CompleteDownloadMakesAFolderTheGameLoads) {
  vt::TempDir dir;
  ToolRun r = convert(dir, complete_download());
  ASSERT_EQ(r.status, 0) << last(r.err);
  EXPECT_TRUE(r.err.empty()) << last(r.err);
  std::vector<std::string> files = files_under(dir.file("art"));
  const std::vector<std::string> want = {
      "reading vorpane.zip",
      "title pictures",
      "backgrounds",
      "sounds",
      "  sound 130 could not be read",
      "  4 sounds",
      "sprites",
      "fonts",
      "score panel, buttons and instruction pages",
      "the optional art and sound packs",
      "  pack dovetons: 2 sprite sheets",
      "  pack felters: 1 sprite sheets",
      "  pack voidward: 4 sounds",
      "game over and ending pictures",
      "done: " + std::to_string(files.size()) + " files",
  };
  EXPECT_EQ(r.out, want);

  for (const std::string& f : vt::artwork_required_files()) EXPECT_TRUE(vt::file_exists(dir.file("art/" + f))) << f;
  for (const char* f : {"fonts-credits.txt", "thanks.txt", "snd/128.wav", "snd/music_loop.wav",
                        "packs/dovetons/spr/shooter.bmp", "packs/felters/spr/pede.spr",
                        "packs/voidward/snd/140.wav", "packs/voidward/snd/music_start.wav"})
    EXPECT_TRUE(vt::file_exists(dir.file(std::string("art/") + f))) << f;
  EXPECT_FALSE(vt::file_exists(dir.file("art/snd/130.wav")));
  const std::string strings = vt::read_file(dir.file("art/strings.txt"));
  const std::string tail = "string 31\n1.0.3\nArtwork made from your own copy\n\n";
  ASSERT_GE(strings.size(), tail.size());
  EXPECT_EQ(strings.substr(strings.size() - tail.size()), tail);
  EXPECT_TRUE(art_load_all(dir.file("art").c_str()));
}

// Making the artwork again over a damaged folder keeps the player's
// scores.txt when it reads complete, and never touches options.txt; a
// table that does not read complete is replaced by the download's.
TEST(XtrDriver, MakingTheArtworkAgainKeepsTheScoresThatReadComplete) {
  vt::TempDir dir;
  ASSERT_EQ(convert(dir, complete_download()).status, 0);
  const std::string from_zip = vt::read_file(dir.file("art/scores.txt"));
  std::string mine = "volume 4\nmusic 0\n";
  for (int i = 0; i < 10; i++) mine += "Player\t" + std::to_string(90000 - i) + "\t7\n";
  const std::string options = "scale 3\nsomething of a later version\n";
  const struct {
    std::string scores;
    bool kept;
  } cases[] = {
      {mine, true},
      {mine.substr(0, mine.size() - 12), false},  // the last row cut short
      {"volume 4\nmusic 0\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    vt::write_file(dir.file("art/scores.txt"), c.scores);
    vt::write_file(dir.file("art/options.txt"), options);
    std::remove(dir.file("art/spr/shooter.bmp").c_str());  // the damage
    const ToolRun r = convert(dir, complete_download());
    ASSERT_EQ(r.status, 0) << last(r.err);
    EXPECT_TRUE(vt::file_exists(dir.file("art/spr/shooter.bmp")));
    EXPECT_EQ(vt::read_file(dir.file("art/scores.txt")), c.kept ? c.scores : from_zip)
        << c.scores;
    EXPECT_EQ(std::find(r.out.begin(), r.out.end(), "  scores.txt: the one there is kept") !=
                  r.out.end(),
              c.kept);
    EXPECT_EQ(vt::read_file(dir.file("art/options.txt")), options);
  }
}

TEST(XtrDriver, WithoutPacksOrTheMusicLoopItStillSucceeds) {
  vt::TempDir dir;
  Download d = complete_download();
  d.packs.clear();
  remove_resource(&d, MUSIC, "snd ", 1001);
  ToolRun r = convert(dir, d);
  ASSERT_EQ(r.status, 0) << last(r.err);
  std::vector<std::string> want_lines = {"  3 sounds", "  pack dovetons: not in this zip, skipped",
                                         "  pack felters: not in this zip, skipped",
                                         "  pack voidward: not in this zip, skipped"};
  for (const std::string& line : want_lines)
    EXPECT_NE(std::find(r.out.begin(), r.out.end(), line), r.out.end()) << line;
  EXPECT_FALSE(vt::file_exists(dir.file("art/packs")));
  EXPECT_FALSE(vt::file_exists(dir.file("art/snd/music_loop.wav")));
  EXPECT_TRUE(vt::file_exists(dir.file("art/snd/music_start.wav")));
}

TEST(XtrDriver, AMissingForkWritesNothing) {
  for (int missing = 0; missing < 6; missing++) {
    vt::TempDir dir;
    Download d = complete_download();
    std::vector<WrZipEntry> entries;
    for (int f = 0; f < 6; f++)
      if (f != missing) entries.push_back({TOP + std::string(FORK_ENTRIES[f]), wr_fork(d.forks[f]), 8});
    vt::write_file(dir.file("v.zip"), wr_zip(entries));
    ToolRun r = extract_assets(dir, {dir.file("v.zip"), dir.file("art")});
    EXPECT_EQ(r.status, 1);
    if (missing == TITLES) {
      // The titles fork is what marks the download: without it the zip is
      // not taken for the game's at all.
      EXPECT_EQ(last(r.err),
                "This zip does not have the game's resource forks in it (a '.rsrc/Vorpane Titles' "
                "file). It should be the Vorpane 1.0.3 download for the Mac.");
      EXPECT_TRUE(r.out.empty());
    } else {
      EXPECT_EQ(last(r.err), std::string("the zip has no '") + FORK_ENTRIES[missing] +
                                 "' - is it the Vorpane 1.0.3 download?");
      EXPECT_EQ(r.out, std::vector<std::string>{"reading v.zip"});
    }
    EXPECT_TRUE(files_under(dir.file("art")).empty()) << FORK_ENTRIES[missing];
  }
}

TEST(XtrDriver, AMissingPatternFailsAfterTheFilesBeforeIt) {
  vt::TempDir dir;
  Download d = complete_download();
  remove_resource(&d, TITLES, "ppat", 135);
  ToolRun r = convert(dir, d);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(last(r.err), "Vorpane Titles has no ppat 135 - is this the right version (1.0.3)?");
  EXPECT_EQ(r.out, (std::vector<std::string>{"reading vorpane.zip", "title pictures", "backgrounds"}));
  std::vector<std::string> files = files_under(dir.file("art"));
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{
                       "brindlex_logo.bmp", "pattern_128.bmp", "pattern_129.bmp", "pattern_130.bmp",
                       "pattern_131.bmp", "pattern_132.bmp", "pattern_133.bmp", "pattern_134.bmp",
                       "title_logo.bmp", "title_quandler.bmp", "vorpane_intro.bmp"}));
}

TEST(XtrDriver, AnUnwritableFolderFailsAtTheFirstFile) {
  vt::TempDir dir;
  vt::write_file(dir.file("plain"), std::string("a file, not a folder"));
  vt::write_file(dir.file("vorpane.zip"), zip_of(complete_download()));
  ToolRun r = extract_assets(dir, {dir.file("vorpane.zip"), dir.file("plain/art")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(last(r.err), "cannot write " + dir.file("plain/art/brindlex_logo.bmp"));
  EXPECT_EQ(r.out, (std::vector<std::string>{"reading vorpane.zip", "title pictures"}));
}

TEST(XtrDriver, WrongArgumentsAndUnreadableZips) {
  vt::TempDir dir;
  for (std::vector<std::string> args :
       {std::vector<std::string>{}, {"only.zip"}, {"a.zip", "out", "extra"}}) {
    ToolRun r = extract_assets(dir, args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::vector<std::string>{"usage: extract_assets ZIP OUTDIR"});
    EXPECT_TRUE(r.out.empty());
  }
  ToolRun r = extract_assets(dir, {dir.file("none.zip"), dir.file("art")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::vector<std::string>{"Cannot read '" + dir.file("none.zip") + "'."});
  EXPECT_TRUE(r.out.empty());
  EXPECT_FALSE(vt::file_exists(dir.file("art")));

  vt::write_file(dir.file("text.zip"), std::string("this is not a zip at all, only some words"));
  r = extract_assets(dir, {dir.file("text.zip"), dir.file("art")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(last(r.err), "'" + dir.file("text.zip") + "' is not a zip file I can read");
  EXPECT_FALSE(vt::file_exists(dir.file("art")));
}

#if !defined(_WIN32)
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ADDRESS_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ADDRESS_SANITIZER = true;
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif
#else
constexpr bool ADDRESS_SANITIZER = false;
#endif

// The tool in a child shell with at most kib KiB of address space (none
// under AddressSanitizer, which reserves terabytes of it up front) and at
// most 60 s to run: what it cannot have shows as "out of memory", and a
// run that waits for ever as status 124.
ToolRun extract_assets_limited(const vt::TempDir& dir, const std::vector<std::string>& args,
                               long kib) {
  std::string script = "exec timeout 60 \"$0\" \"$@\"";
  if (!ADDRESS_SANITIZER) script = "ulimit -v " + std::to_string(kib) + " && " + script;
  std::vector<std::string> words = {"-c", script, VORPANE_BUILD_DIR "/extract_assets"};
  words.insert(words.end(), args.begin(), args.end());
  ToolRun r;
  r.status = vt::run_program("/bin/sh", words, dir.file("stdout"), dir.file("stderr"));
  r.out = vt::split_lines(vt::read_file(dir.file("stdout")));
  r.err = vt::split_lines(vt::read_file(dir.file("stderr")));
  return r;
}

// Zip bombs: entries that claim, or inflate to, far more than any of the
// game's, refused with a message that names the entry, within 256 MiB of
// address space (the program's own share, the zip and the most a run lets
// its entries come to, 128 MiB). A refusal that came too late would fail
// here with "out of memory".
TEST(XtrDriver, ZipBombsAreRefusedWithinABoundOfMemory) {
  const WrBytes zeros(60 << 20, 0);
  const WrBytes zeros_stream = wr_deflate(zeros, 9);
  const uint32_t zeros_crc = wr_crc32(zeros);
  // Bytes enough to stand for 4 GiB as far as the deflate ratio goes.
  const WrBytes filler((0xFFFFFFFFu / 1032) + 1024, 0);
  auto zeros_entry = [&](const std::string& name, uint32_t claimed) {
    return WrZipEntry{name, {}, 8, 6, 0, &zeros_stream, claimed, zeros_crc};
  };
  auto claims_4_gib = [&](const std::string& name) {
    return WrZipEntry{name, {}, 8, 6, 0, &filler, 0xFFFFFFFFu, 0};
  };
  const std::string fork = std::string(TOP) + ".rsrc/Vorpane";
  const std::string pack = std::string(TOP) + "Doveton Vorpane/.rsrc/Vorpane Sprites";
  const std::string ask = " - is it the Vorpane 1.0.3 download?";
  const Download d = complete_download();
  struct Case {
    const char* what;
    std::vector<WrZipEntry> entries;
    std::string message;
  };
  std::vector<Case> cases;
  cases.push_back({"a fork that claims 4 GiB", entries_of(d),
                   "'" + fork + "' in the zip is too large (4294967295 bytes, over 64 MiB)" + ask});
  cases.back().entries[1] = claims_4_gib(fork);
  cases.push_back({"six forks of 60 MiB of zeros", entries_of(d),
                   "the zip's forks come to over 128 MiB with '" + std::string(TOP) +
                       ".rsrc/Vorpane Sounds'" + ask});
  for (int f = 0; f < 6; f++)
    cases.back().entries[1 + f] = zeros_entry(TOP + std::string(FORK_ENTRIES[f]), (uint32_t)zeros.size());
  cases.push_back({"a stream that runs past its size", entries_of(d),
                   "the zip is damaged (too much data)"});
  cases.back().entries[1] = zeros_entry(fork, 1 << 20);
  // Near the most a run reads: two forks of 60 MiB are read whole, then
  // found to hold nothing.
  cases.push_back({"forks that come to the most a run reads", entries_of(d),
                   "Vorpane has no clut 128 - is this the right version (1.0.3)?"});
  cases.back().entries[1] = zeros_entry(fork, (uint32_t)zeros.size());
  cases.back().entries[2] = zeros_entry(TOP + std::string(FORK_ENTRIES[TITLES]), (uint32_t)zeros.size());
  cases.push_back({"a pack that claims 4 GiB", entries_of(d),
                   "'" + pack + "' in the zip is too large (4294967295 bytes, over 64 MiB)" + ask});
  cases.back().entries[7] = claims_4_gib(pack);

  for (const Case& c : cases) {
    vt::TempDir dir;
    vt::write_file(dir.file("bomb.zip"), wr_zip(c.entries));
    const ToolRun r = extract_assets_limited(dir, {dir.file("bomb.zip"), dir.file("art")}, 256 << 10);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(last(r.err), c.message) << c.what;
  }
}

// A named pipe (or a device) given as the zip is refused at once, by the
// tool and by the game's own extraction; neither waits for a writer.
TEST(XtrDriver, APipeOrADeviceAsTheZipIsRefusedAtOnce) {
  vt::TempDir dir;
  const std::string fifo = dir.file("Vorpane 1.0.3.zip");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& zip : {fifo, std::string("/dev/zero")}) {
    const ToolRun r = extract_assets_limited(dir, {zip, dir.file("art")}, 256 << 10);
    EXPECT_EQ(r.status, 1) << zip;
    EXPECT_EQ(r.err, std::vector<std::string>{"Cannot read '" + zip + "': not a regular file."});
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(vt::file_exists(dir.file("art")));
  }
  char error[400] = "";
  alarm(20);  // an extraction that waits on the pipe ends the test program
  EXPECT_FALSE(xtr_make_artwork(fifo.c_str(), dir.file("art").c_str(), nullptr, nullptr, error,
                                sizeof error));
  alarm(0);
  EXPECT_EQ(std::string(error), "Cannot read '" + fifo + "': not a regular file.");
}

// Links planted in the output folder, to a file and to a folder outside it:
// the run replaces them with its own file and folder, and what they pointed
// at keeps its bytes.
TEST(XtrDriver, LinksInTheOutputFolderAreReplacedNotFollowed) {
  vt::TempDir dir, elsewhere;
  const std::string victim = elsewhere.file("victim.txt");
  vt::write_file(victim, std::string("not yours\n"));
  vt::make_dirs(elsewhere.file("sprites"));
  vt::make_dirs(dir.file("art"));
  ASSERT_EQ(symlink(victim.c_str(), dir.file("art/thanks.txt").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.file("sprites").c_str(), dir.file("art/spr").c_str()), 0);
  const ToolRun r = convert(dir, complete_download());
  ASSERT_EQ(r.status, 0) << last(r.err);
  EXPECT_EQ(vt::read_file(victim), "not yours\n");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.file("sprites")));
  EXPECT_FALSE(std::filesystem::is_symlink(dir.file("art/thanks.txt")));
  EXPECT_EQ(vt::read_file(dir.file("art/thanks.txt")), "Thanks to\n\neveryone\n");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.file("art/spr")));
  EXPECT_TRUE(vt::file_exists(dir.file("art/spr/shooter.spr")));
  EXPECT_TRUE(art_load_all(dir.file("art").c_str()));
}
#endif

// In the program itself: the callback's lines and ticks, and the caller's
// error buffer.
struct Seen {
  std::vector<std::string> lines;
  int ticks = 0;
};

void note(void* context, const char* text) {
  Seen* seen = static_cast<Seen*>(context);
  if (text)
    seen->lines.push_back(text);
  else
    seen->ticks++;
}

TEST(XtrDriver, TheCallbackTicksEveryFourthFile) {
  vt::TempDir dir;
  vt::write_file(dir.file("v.zip"), zip_of(complete_download()));
  Seen seen;
  char error[400] = "junk";
  ASSERT_TRUE(xtr_make_artwork(dir.file("v.zip").c_str(), dir.file("art").c_str(), note, &seen, error,
                               sizeof error));
  EXPECT_STREQ(error, "");
  int files = (int)files_under(dir.file("art")).size();
  EXPECT_EQ(seen.ticks, files / 4);
  EXPECT_EQ(seen.lines.back(), "done: " + std::to_string(files) + " files");

  // A failing run cuts its message to the buffer and forgets the callback.
  Download d = complete_download();
  remove_resource(&d, SCORES, "VoPr", 128);
  vt::write_file(dir.file("v.zip"), zip_of(d));
  char small[20];
  seen = Seen();
  EXPECT_FALSE(xtr_make_artwork(dir.file("v.zip").c_str(), dir.file("art2").c_str(), note, &seen, small,
                                sizeof small));
  EXPECT_STREQ(small, "Vorpane Scores has ");
  EXPECT_EQ(seen.lines.back(), "game over and ending pictures");
  size_t held = seen.lines.size();
  xtr_progress("%s", "a line outside any run");
  EXPECT_EQ(seen.lines.size(), held);
}

}  // namespace
