// The extraction's output writers: the BMP layout byte for byte, whole
// files with their counting and the quiet callback, the write failures, the
// growable text buffer and the progress lines.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "extract/output.h"
#include "extract/run.h"
#include "platform/log.h"
#include "xtr_output_util.h"

namespace {

// Reads a little-endian 32-bit value at byte at. The caller must keep at + 3 inside b.
uint32_t le32(const std::string& b, size_t at) {
  return (uint32_t)(uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8 |
         (uint32_t)(uint8_t)b[at + 2] << 16 | (uint32_t)(uint8_t)b[at + 3] << 24;
}
uint32_t le16(const std::string& b, size_t at) {
  return (uint32_t)(uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8;
}

struct Progress {
  std::vector<std::string> lines;  // "(none)" for a call without text
};

// The progress callback stores each line and records a null text as "(none)".
void record(void* context, const char* text) {
  static_cast<Progress*>(context)->lines.push_back(text ? text : "(none)");
}

TEST(XtrOutput, BmpLayoutIsExactAndLoads) {
  vt::TempDir dir;
  // Entry i is red i, green 255 - i and blue 7i mod 256, so every entry differs from the others.
  RgbPalette pal = palette_of([](int i) { return (uint32_t)(i << 16 | (255 - i) << 8 | (i * 7 & 255)); });
  const uint8_t pixels[] = {1, 2, 3,  //
                            4, 5, 6};
  ASSERT_EQ("", xtr_try_in(dir.path, [&] { xtr_write_bmp("p.bmp", 3, 2, pixels, &pal); }));
  std::string b = vt::read_file(dir.file("p.bmp"));
  // The 14-byte file header, the 40-byte info header and 256 four-byte palette entries make 1078
  // bytes. Two rows, each padded to 4 bytes, add 8.
  ASSERT_EQ(1078u + 8u, b.size());
  EXPECT_EQ("BM", b.substr(0, 2));
  // File size 1086, reserved 0, pixel offset 1078, header size 40, width 3, and height 2, which is
  // positive, so rows run bottom up. Then compression 0, image size 8, the same resolution both
  // ways, and 256 colours used and important.
  const std::pair<size_t, uint32_t> fields32[] = {
      {2, 1086}, {6, 0},     {10, 1078},  {14, 40},  {18, 3},   {22, 2},
      {30, 0},   {34, 8},    {38, 3780},  {42, 3780}, {46, 256}, {50, 256}};
  for (auto [at, value] : fields32) EXPECT_EQ(value, le32(b, at)) << "offset " << at;
  // One plane, 8 bits per pixel.
  EXPECT_EQ(1u, le16(b, 26));
  EXPECT_EQ(8u, le16(b, 28));
  // Palette entries: blue, green, red, 0.
  for (int i : {0, 1, 128, 255}) {
    // Each palette entry is stored as blue, green, red and then a zero byte, the reverse of
    // palette_of's red-first order.
    EXPECT_EQ(pal.colours[i][2], (uint8_t)b[54 + 4 * i]);
    EXPECT_EQ(pal.colours[i][1], (uint8_t)b[55 + 4 * i]);
    EXPECT_EQ(pal.colours[i][0], (uint8_t)b[56 + 4 * i]);
    EXPECT_EQ(0, b[57 + 4 * i]);
  }
  // Bottom row first, each padded to four bytes with zeros.
  EXPECT_EQ(std::string("\x04\x05\x06\x00\x01\x02\x03\x00", 8), b.substr(1078));

  ReadBmp r = read_bmp(dir.file("p.bmp"));
  ASSERT_EQ(3, r.width);
  ASSERT_EQ(2, r.height);
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 6), r.pixels);
  // Entry 1 is 1 << 16 | 254 << 8 | 7 = 0x01FE07, because read_bmp scales the 16-bit channels back
  // down to bytes.
  EXPECT_EQ(0x01FE07u, r.colours[1]);
}

TEST(XtrOutput, RowStrideRoundsUpToFour) {
  vt::TempDir dir;
  RgbPalette pal = palette_of([](int) { return 0u; });
  std::vector<uint8_t> px(5 * 3, 9);
  for (int w : {1, 4, 5}) {
    std::string name = "w" + std::to_string(w) + ".bmp";
    ASSERT_EQ("", xtr_try_in(dir.path, [&] { xtr_write_bmp(name.c_str(), w, 3, px.data(), &pal); }));
    std::string b = vt::read_file(dir.file(name));
    // Rows round up to four bytes: widths 1 and 4 take 4, and width 5 takes 8.
    uint32_t stride = (uint32_t)(w + 3) / 4 * 4;
    EXPECT_EQ(1078u + 3 * stride, b.size());
    // Offset 34 holds the size of the pixel data.
    EXPECT_EQ(3 * stride, le32(b, 34));
    EXPECT_EQ(w, read_bmp(dir.file(name)).width);
  }
}

TEST(XtrOutput, FilesAreCountedAndEveryFourthCallsBackWithoutText) {
  vt::TempDir dir;
  Progress progress;
  // Starts a run with the recording callback. Every call below, up to xtr_output_end, shares its
  // file counter and its callback.
  xtr_output_begin(dir.path.c_str(), record, &progress);
  std::string message = xtr_try([&] {
    xtr_progress("reading %s", "demo.zip");
    for (int i = 0; i < 12; i++) {
      std::string name = "f" + std::to_string(i) + ".txt";
      // Even-numbered files get length 0, so half of them are empty, yet they are still counted.
      xtr_write_file(name.c_str(), "abc", (uint64_t)(i % 2 ? 3 : 0));
    }
    xtr_progress("done: %d files", xtr_files_written());
  });
  xtr_output_end();
  ASSERT_EQ("", message);
  EXPECT_EQ(12, xtr_files_written());
  // The three "(none)" entries fall on the 4th, 8th and 12th files.
  EXPECT_EQ((std::vector<std::string>{"reading demo.zip", "(none)", "(none)", "(none)",
                                      "done: 12 files"}),
            progress.lines);
  // An empty write still creates the file.
  EXPECT_EQ("", vt::read_file(dir.file("f0.txt")));
  EXPECT_TRUE(vt::file_exists(dir.file("f0.txt")));
  EXPECT_EQ("abc", vt::read_file(dir.file("f1.txt")));

  // The callback is gone after the run: lines are still logged.
  xtr_progress("after");
  EXPECT_EQ(5u, progress.lines.size());
  EXPECT_STREQ("convert: after", plat_log_line(plat_log_held() - 1));
}

#if !defined(_WIN32)
// In a child of the test: writes n bytes with room for 1 KiB in any file,
// and reports the message and the count on standard error.
void write_with_little_room(const std::string& folder, size_t n) {
  // With SIGXFSZ ignored, a write past the 1024-byte file-size limit fails with an error instead
  // of ending the process. Exiting with 0 after printing lets EXPECT_EXIT match the line on
  // standard error.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit = {1024, 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  const std::vector<uint8_t> bytes(n, 7);
  const std::string message =
      xtr_try_in(folder, [&] { xtr_write_file("full.bin", bytes.data(), bytes.size()); });
  std::fprintf(stderr, "[%s] %d\n", message.c_str(), xtr_files_written());
  std::exit(0);
}
#endif

TEST(XtrOutput, WriteFailuresNameTheFullPath) {
  vt::TempDir dir;
  std::string missing = dir.file("no/such/folder");
  // A missing output folder is not created. The message names the full path, and nothing is
  // counted.
  EXPECT_EQ("cannot write " + missing + "/a.bmp", xtr_try_in(missing, [&] {
              RgbPalette pal = {};
              uint8_t px = 0;
              xtr_write_bmp("a.bmp", 1, 1, &px, &pal);
            }));
  EXPECT_EQ(0, xtr_files_written());

  // A folder standing at a file's name.
  vt::make_dirs(dir.file("thanks.txt"));
  EXPECT_EQ("cannot write " + dir.file("thanks.txt"),
            xtr_try_in(dir.path, [&] { xtr_write_file("thanks.txt", "hi\n", 3); }));

#if !defined(_WIN32)
  // A full disk, as a limit on the size of the files this process writes:
  // a small file fails at its flush, a large one at the write itself.
  for (size_t n : {(size_t)3000, (size_t)1 << 20})
    EXPECT_EXIT(write_with_little_room(dir.path, n), testing::ExitedWithCode(0),
                "\\[disk full writing .*/full\\.bin\\] 0");
  // No full.bin remains in the folder after either failure.
  EXPECT_FALSE(vt::file_exists(dir.file("full.bin")));
#endif
}

TEST(XtrOutput, FolderIsCutTo1199Characters) {
  std::string longer(1500, 'a');
  // The folder is cut to its first 1199 characters, and no callback is set.
  xtr_output_begin(longer.c_str(), nullptr, nullptr);
  EXPECT_EQ(longer.substr(0, 1199), xtr_output_folder());
  xtr_output_end();
}

TEST(XtrOutput, MakeFolderMakesTheMissingLevels) {
  vt::TempDir dir;
  ASSERT_EQ("", xtr_try_in(dir.path, [&] {
              // Creates packs, packs/dovetons and packs/dovetons/spr in turn.
              xtr_make_folder("packs/dovetons/spr");
              xtr_write_file("packs/dovetons/spr/x.spr", "SPRITE 1 1 1 0\n", 15);
            }));
  EXPECT_EQ("SPRITE 1 1 1 0\n", vt::read_file(dir.file("packs/dovetons/spr/x.spr")));
}

#if !defined(_WIN32)
// Links in the output folder, to a file or a folder outside it, and a named
// pipe: each is replaced by the run's own file or folder, and nothing
// outside changes. The output folder itself may be a link (the caller's
// choice) and is followed.
TEST(XtrOutput, NothingIsWrittenThroughALinkInTheFolder) {
  // elsewhere lies outside the output folder, and afterwards its contents must be unchanged.
  vt::TempDir dir, elsewhere;
  const std::string victim = elsewhere.file("victim.txt");
  vt::write_file(victim, std::string("not yours\n"));
  vt::make_dirs(elsewhere.file("sprites"));
  const std::string out = dir.file("art");
  vt::make_dirs(dir.file("real_art"));
  // The output folder itself is a link to real_art, so everything written must land in real_art.
  ASSERT_EQ(symlink(dir.file("real_art").c_str(), out.c_str()), 0);
  ASSERT_EQ(symlink(victim.c_str(), (out + "/thanks.txt").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.file("sprites").c_str(), (out + "/spr").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.path.c_str(), (out + "/packs").c_str()), 0);
  // A named pipe: opening it for writing would wait for a reader.
  ASSERT_EQ(mkfifo((out + "/paused.bmp").c_str(), 0644), 0);
  vt::make_dirs(out + "/snd");
  // A link inside a real subfolder, one level down.
  ASSERT_EQ(symlink(victim.c_str(), (out + "/snd/1.wav").c_str()), 0);

  // If a write blocks on the pipe, SIGALRM ends the test program after 20 seconds instead of
  // letting it hang.
  alarm(20);  // a write that waits on the pipe ends the test program
  const std::string message = xtr_try_in(out, [] {
    xtr_write_file("thanks.txt", "Thanks\n", 7);
    xtr_write_file("paused.bmp", "BM", 2);
    xtr_make_folder("spr");
    xtr_write_file("spr/shooter.spr", "SPRITE\n", 7);
    xtr_make_folder("snd");
    xtr_write_file("snd/1.wav", "RIFF", 4);
    xtr_make_folder("packs/dovetons/spr");
    xtr_write_file("packs/dovetons/spr/pede.spr", "SPRITE\n", 7);
  });
  alarm(0);
  ASSERT_EQ("", message);
  // Nothing outside changed: the victim keeps its text, the sprites folder stays empty, and no
  // dovetons appears.
  EXPECT_EQ(vt::read_file(victim), "not yours\n");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.file("sprites")));
  EXPECT_FALSE(vt::file_exists(elsewhere.file("dovetons")));
  const std::string real = dir.file("real_art");
  const struct {
    const char* name;
    const char* text;
  } written[] = {{"thanks.txt", "Thanks\n"},
                 {"paused.bmp", "BM"},
                 {"spr/shooter.spr", "SPRITE\n"},
                 {"snd/1.wav", "RIFF"},
                 {"packs/dovetons/spr/pede.spr", "SPRITE\n"}};
  for (const auto& w : written) {
    struct stat st;
    // lstat does not follow links, so each name must now be a regular file of its own, and below,
    // each folder a real folder.
    ASSERT_EQ(lstat((real + "/" + w.name).c_str(), &st), 0) << w.name;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << w.name;
    EXPECT_EQ(vt::read_file(real + "/" + w.name), w.text) << w.name;
  }
  for (const char* folder : {"spr", "packs", "packs/dovetons"}) {
    struct stat st;
    ASSERT_EQ(lstat((real + "/" + folder).c_str(), &st), 0) << folder;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
  }
}
#endif

TEST(XtrOutput, ProgressLinesAreCutTo299Characters) {
  Progress progress;
  xtr_output_begin("/tmp", record, &progress);
  std::string message = xtr_try([&] { xtr_progress("%s", std::string(400, 'x').c_str()); });
  xtr_output_end();
  ASSERT_EQ("", message);
  ASSERT_EQ(1u, progress.lines.size());
  // Of the 400 characters, only the first 299 reach the callback.
  EXPECT_EQ(std::string(299, 'x'), progress.lines[0]);
}

TEST(XtrOutput, GrowBufferDoublesFromTwoHundredFiftySixAndStaysOnTheList) {
  // The mark before the run must equal the mark after it, so everything the run added to the list
  // is gone once xtr_try returns.
  int mark = xtr_mark();
  std::string expected;
  std::vector<uint64_t> capacities;
  int list_growth = -1;
  ASSERT_EQ("", xtr_try([&] {
              GrowBuffer buf = {};
              int before = xtr_mark();
              // The lines total 10 * 7 + 90 * 8 + 200 * 9 = 2590 bytes, so the capacity doubles
              // from 256 up to 4096. The later 5000 bytes bring the total to 7590, which takes one
              // more doubling, to 8192.
              for (int i = 0; i < 300; i++) {
                xtr_buf_format(&buf, "line %d\n", i);
                if (capacities.empty() || capacities.back() != buf.capacity)
                  capacities.push_back(buf.capacity);
              }
              std::string big(5000, 'z');
              xtr_buf_append(&buf, big.data(), big.size());
              capacities.push_back(buf.capacity);
              // An empty append must neither fail nor change the text.
              xtr_buf_append(&buf, "", 0);
              list_growth = xtr_mark() - before;
              expected.assign((const char*)buf.data, (size_t)buf.length);
              // The buffer keeps a zero byte after its text.
              EXPECT_EQ(0, buf.data[buf.length]);
            }));
  EXPECT_EQ(mark, xtr_mark());
  EXPECT_EQ(1, list_growth);  // one entry, however often the block moved
  EXPECT_EQ((std::vector<uint64_t>{256, 512, 1024, 2048, 4096, 8192}), capacities);
  EXPECT_EQ(0u, expected.find("line 0\nline 1\n"));
  EXPECT_EQ(std::string(5000, 'z'), expected.substr(expected.size() - 5000));
}

TEST(XtrOutput, BufFormatTakesAtMost599Characters) {
  uint64_t length = 0;
  ASSERT_EQ("", xtr_try([&] {
              GrowBuffer buf = {};
              // 700 characters formatted in one call, of which only 599 are kept.
              xtr_buf_format(&buf, "%s", std::string(700, 'q').c_str());
              length = buf.length;
            }));
  EXPECT_EQ(599u, length);
}

}  // namespace
