// options.txt: values taken, clamped or ignored line by line, and the file
// written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "log_capture.h"
#include "special_files.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "test_support.h"

namespace {

class OptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    cfg_options = cfg_default_options();
    cfg_options_read_once = false;
    art_pack = 0;
  }
  void read(const std::string& text) {
    vt::write_file(dir.file("options.txt"), text);
    cfg_read_options(dir.path.c_str());
  }
  vt::TempDir dir;
};

const char DEFAULT_FILE[] =
    "scale 0\nmouse 1\nkeyboard 1\npad 1\ndeadzone 25\npack 0\ndebug 0\nmaximize 0\n"
    "startwave 1\nmouseabs 0\nmousespeed 100\ntouch 1\n"
    "cheat 0 0\ncheat 1 0\ncheat 2 0\ncheat 3 0\ncheat 4 0\ncheat 5 0\ncheat 6 0\ncheat 7 0\n"
    "cheat 8 0\ncheat 9 0\ncheat 10 0\n"
    "enh 0 1\nenh 1 1\nenh 2 1\nenh 3 0\nenh 4 1\nenh 5 1\nenh 6 1\n"
    "winx 0\nwiny 0\nwinw 0\nwinh 0\nfullscreen 0\n";

TEST_F(OptionsFile, WritesTheDefaultsExactlyAndReadsThemBack) {
  cfg_write_options(dir.path.c_str());
  EXPECT_EQ(vt::read_file(dir.file("options.txt")), DEFAULT_FILE);
  cfg_options.scale = 1;
  cfg_options.enh[3] = true;
  cfg_read_options(dir.path.c_str());
  Options d = cfg_default_options();
  EXPECT_EQ(cfg_options.scale, 0);
  EXPECT_EQ(0, std::memcmp(cfg_options.enh, d.enh, sizeof d.enh));
  EXPECT_TRUE(cfg_options_read_once);
}

struct LineCase {
  const char* text;
  std::function<bool(const Options&)> holds;
  const char* what;
};

TEST_F(OptionsFile, EachLineIsTakenClampedOrIgnored) {
  const LineCase cases[] = {
      {"scale 2\n", [](const Options& o) { return o.scale == 0; }, "scale 2 sets 0"},
      {"scale 1\nscale -1\n", [](const Options& o) { return o.scale == 0; }, "scale -1 sets 0"},
      {"scale 1\n", [](const Options& o) { return o.scale == 1; }, "scale 1"},
      {"deadzone 95\n", [](const Options& o) { return o.deadzone == 25; }, "deadzone 95"},
      {"deadzone 10\ndeadzone -5\n", [](const Options& o) { return o.deadzone == 25; }, "deadzone -5"},
      {"deadzone 0\n", [](const Options& o) { return o.deadzone == 0; }, "deadzone 0"},
      {"mousespeed 300\nmousespeed 20\n", [](const Options& o) { return o.mousespeed == 300; },
       "mousespeed 20 keeps the old value"},
      {"mousespeed 1600\n", [](const Options& o) { return o.mousespeed == 1600; }, "mousespeed 1600"},
      {"startwave 0\n", [](const Options& o) { return o.startwave == 1; }, "startwave 0"},
      {"startwave 12\nstartwave 31\n", [](const Options& o) { return o.startwave == 1; }, "startwave 31"},
      {"startwave 30\n", [](const Options& o) { return o.startwave == 30; }, "startwave 30"},
      {"cheat 11 1\ncheat -1 1\ncheat 2\n",
       [](const Options& o) { return !o.cheat[2] && !o.cheat[10] && !o.cheat[0]; },
       "cheat out of range or without a value"},
      {"cheat 3 7\n", [](const Options& o) { return o.cheat[3]; }, "cheat 3 7 turns it on"},
      {"enh 3 1\nenh 7 1\n", [](const Options& o) { return o.enh[3]; }, "enh 3 1"},
      {"enh 0 0\n", [](const Options& o) { return !o.enh[0] && o.enh[1]; }, "enh 0 0"},
      {"Scale 1\n", [](const Options& o) { return o.scale == 0; }, "keys are case-sensitive"},
      {"mouse 1\nmouse 0\n", [](const Options& o) { return !o.mouse; }, "the later line wins"},
      {"mouseabs 5\r\ndebug 1\r\nmaximize -3\r\n",
       [](const Options& o) { return o.mouseabs && o.debug && o.maximize; }, "CR LF and non-zero"},
      {"pad 0\nkeyboard 0\ntouch 0\n",
       [](const Options& o) { return !o.pad && !o.keyboard && !o.touch; }, "switches off"},
      {"scale\n 1\nscale x\n\n\n", [](const Options& o) { return o.scale == 0; }, "malformed lines"},
      {"winx -1900\nwiny 40\nwinw 1000\nwinh 750\nfullscreen 1\n",
       [](const Options& o) {
         return o.winx == -1900 && o.winy == 40 && o.winw == 1000 && o.winh == 750 && o.fullscreen;
       },
       "the window's place, left of the primary display"},
      {"winw 1000\nwinh 750\nwinw 639\nwinh 479\n",
       [](const Options& o) { return o.winw == 0 && o.winh == 0; },
       "a window smaller than the screen leaves no size"},
      {"winw 640\nwinh 480\n", [](const Options& o) { return o.winw == 640 && o.winh == 480; },
       "the smallest window"},
      {"winw 16385\nwinh 20000\n", [](const Options& o) { return o.winw == 0 && o.winh == 0; },
       "an absurd size leaves none"},
      {"winx 5\nwinx 2000000\nwiny -2000000\n",
       [](const Options& o) { return o.winx == 5 && o.winy == 0; },
       "a position far off the desktop keeps the old one"},
  };
  for (const LineCase& c : cases) {
    SetUp();
    read(c.text);
    EXPECT_TRUE(c.holds(cfg_options)) << c.what;
  }
}

// A file from a build before the window's place was kept reads as before,
// with no place saved; written again, it gains the place's lines.
TEST_F(OptionsFile, AnOlderFileWithoutTheWindowsPlaceReads) {
  std::string old = DEFAULT_FILE;
  old.resize(old.find("winx"));
  read(old);
  const Options d = cfg_default_options();
  EXPECT_EQ(cfg_options.winw, 0);
  EXPECT_EQ(cfg_options.winh, 0);
  EXPECT_FALSE(cfg_options.fullscreen);
  EXPECT_EQ(cfg_options.mousespeed, d.mousespeed);
  cfg_options.winx = -1280;
  cfg_options.winy = 24;
  cfg_options.winw = 1280;
  cfg_options.winh = 960;
  cfg_options.fullscreen = true;
  cfg_write_options(dir.path.c_str());
  const std::string text = vt::read_file(dir.file("options.txt"));
  EXPECT_EQ(text.substr(0, old.size()), old);
  EXPECT_EQ(text.substr(old.size()), "winx -1280\nwiny 24\nwinw 1280\nwinh 960\nfullscreen 1\n");
  cfg_options = d;
  cfg_read_options(dir.path.c_str());
  EXPECT_EQ(cfg_options.winx, -1280);
  EXPECT_EQ(cfg_options.winh, 960);
  EXPECT_TRUE(cfg_options.fullscreen);
}

TEST_F(OptionsFile, JunkBinaryAndOverlongLinesNeverHarm) {
  std::string text = "deadzone 40\n";
  text += std::string(1000, 'k') + " 1\n";       // arrives in 255-byte pieces
  text += std::string("\0\x01\xff scale 1\n", 13);  // binary bytes
  text += std::string(300, ' ') + "startwave 7\n";  // the key starts in a later piece
  text += "mousespeed 99999999999999999999\n";
  text += "enh 2 0";                                  // no line end at the end
  read(text);
  EXPECT_EQ(cfg_options.deadzone, 40);
  EXPECT_EQ(cfg_options.scale, 0);
  EXPECT_EQ(cfg_options.startwave, 7);
  EXPECT_FALSE(cfg_options.enh[2]);
}

TEST_F(OptionsFile, NumbersBeyond32BitsSaturateInsteadOfWrapping) {
  // 4294967306 is 2^32 + 10 and 4294967396 is 2^32 + 100: cut to 32 bits
  // they would read as an accepted 10 and 100; they are out of range.
  read("mousespeed 300\nmousespeed 4294967396\ndeadzone 4294967306\nstartwave -4294967286\n"
       "cheat 4294967299 1\nenh 3 4294967296\n");
  EXPECT_EQ(cfg_options.mousespeed, 300);
  EXPECT_EQ(cfg_options.deadzone, 25);
  EXPECT_EQ(cfg_options.startwave, 1);
  EXPECT_FALSE(cfg_options.cheat[3]);
  EXPECT_TRUE(cfg_options.enh[3]) << "a huge value is still not zero";
}

TEST_F(OptionsFile, PackLineTakesEffectOnlyAfterTheFirstRead) {
  read("pack 2\n");
  EXPECT_EQ(art_pack, 0);
  read("pack 2\n");
  EXPECT_EQ(art_pack, 2);
  read("pack 0\npack 4\n");
  EXPECT_EQ(art_pack, 2);
}

TEST_F(OptionsFile, MissingFileChangesNothing) {
  cfg_options.deadzone = 60;
  cfg_read_options((dir.path + "/nowhere").c_str());
  EXPECT_EQ(cfg_options.deadzone, 60);
  EXPECT_FALSE(cfg_options_read_once);
}

TEST_F(OptionsFile, FailedWriteLeavesTheOldFileWholeAndSaysWhy) {
  vt::write_file(dir.file("options.txt"), "deadzone 40\n");
  cfg_options.deadzone = 70;
#if !defined(_WIN32)  // a full disk, as a limit on the size of files
  {
    vt::LogCapture log;
    {
      vt::LittleRoom full(16);
      cfg_write_options(dir.path.c_str());
    }
    EXPECT_TRUE(log.has_line("cannot write " + dir.file("options.txt") + ": File too large"))
        << (log.lines.empty() ? "" : log.lines.back());
  }
  EXPECT_EQ(vt::read_file(dir.file("options.txt")), "deadzone 40\n");
#endif
  // A folder that does not exist gets nothing, and a line that says so.
  vt::LogCapture log;
  cfg_write_options((dir.path + "/missing").c_str());
  EXPECT_FALSE(vt::file_exists(dir.file("missing/options.txt")));
  EXPECT_TRUE(log.has_line("cannot write " + dir.file("missing/options.txt") +
                           ": No such file or directory"));
}

// A file longer than any real one is refused whole instead of being read
// for ever; exactly 1 MB still reads.
TEST_F(OptionsFile, AFileBeyondOneMegabyteIsRefused) {
  std::string big(1 << 20, '\n');
  big.replace(big.size() - 12, 12, "deadzone 40\n");
  read(big);  // exactly 1 MB: read
  EXPECT_EQ(cfg_options.deadzone, 40);
  EXPECT_FALSE(vt::file_exists(dir.file("options.txt.damaged")));

  cfg_options = cfg_default_options();
  read(big + "\n");
  EXPECT_EQ(cfg_options.deadzone, 25);
}

// Whatever is there that cannot be read whole (a named pipe, a folder, a
// link to an endless device or to nothing, a file without read permission,
// one over 1 MB) is refused without waiting on it, keeps the settings as
// they are, and is moved aside as options.txt.damaged: the next write puts
// a new file in its place and the old one is still there to look at.
TEST_F(OptionsFile, AFileThatCannotBeReadWholeIsMovedAsideBeforeTheNextWrite) {
  for (const vt::SpecialKind& k : vt::unreadable_kinds()) {
    SCOPED_TRACE(k.what);
    vt::TempDir folder;
    const std::string path = folder.file("options.txt");
    if (!k.make(path)) continue;  // not on this system, or not for this user
    cfg_options = cfg_default_options();
    cfg_options.deadzone = 60;
    {
      vt::LogCapture log;
      cfg_read_options(folder.path.c_str());
      EXPECT_TRUE(log.has_line(std::string("options.txt cannot be read (") + k.why +
                               "): moved to options.txt.damaged"))
          << (log.lines.empty() ? "" : log.lines.back());
    }
    EXPECT_EQ(cfg_options.deadzone, 60);
    EXPECT_FALSE(vt::file_exists(path));
    cfg_write_options(folder.path.c_str());
    EXPECT_NE(vt::read_file(path).find("deadzone 60\n"), std::string::npos);
#if !defined(_WIN32)
    struct stat kept;
    EXPECT_EQ(lstat((path + ".damaged").c_str(), &kept), 0) << "kept aside as it was";
#endif
  }
}

// The file as the earlier writer made it, one format string per part, so
// that files already on players' disks keep reading and writing the same.
std::string earlier_writer(const Options& o, int pack) {
  char text[1024];
  int n = std::snprintf(text, sizeof text,
                        "scale %d\nmouse %d\nkeyboard %d\npad %d\ndeadzone %d\npack %d\n"
                        "debug %d\nmaximize %d\nstartwave %d\nmouseabs %d\nmousespeed %d\n"
                        "touch %d\n",
                        o.scale, o.mouse ? 1 : 0, o.keyboard ? 1 : 0, o.pad ? 1 : 0, o.deadzone,
                        pack, o.debug ? 1 : 0, o.maximize ? 1 : 0, o.startwave,
                        o.mouseabs ? 1 : 0, o.mousespeed, o.touch ? 1 : 0);
  for (int i = 0; i < CFG_CHEATS; i++)
    n += std::snprintf(text + n, sizeof text - n, "cheat %d %d\n", i, o.cheat[i] ? 1 : 0);
  for (int i = 0; i < CFG_ENHANCEMENTS; i++)
    n += std::snprintf(text + n, sizeof text - n, "enh %d %d\n", i, o.enh[i] ? 1 : 0);
  std::snprintf(text + n, sizeof text - n, "winx %d\nwiny %d\nwinw %d\nwinh %d\nfullscreen %d\n",
                o.winx, o.winy, o.winw, o.winh, o.fullscreen ? 1 : 0);
  return text;
}

// Every member, one by one (a memcmp would compare the padding too).
void expect_same(const Options& a, const Options& b) {
  EXPECT_EQ(a.scale, b.scale);
  EXPECT_EQ(a.mouse, b.mouse);
  EXPECT_EQ(a.keyboard, b.keyboard);
  EXPECT_EQ(a.pad, b.pad);
  EXPECT_EQ(a.touch, b.touch);
  EXPECT_EQ(a.mouseabs, b.mouseabs);
  EXPECT_EQ(a.mousespeed, b.mousespeed);
  EXPECT_EQ(a.deadzone, b.deadzone);
  EXPECT_EQ(a.debug, b.debug);
  EXPECT_EQ(a.maximize, b.maximize);
  EXPECT_EQ(a.startwave, b.startwave);
  EXPECT_EQ(a.winx, b.winx);
  EXPECT_EQ(a.winy, b.winy);
  EXPECT_EQ(a.winw, b.winw);
  EXPECT_EQ(a.winh, b.winh);
  EXPECT_EQ(a.fullscreen, b.fullscreen);
  for (int i = 0; i < CFG_CHEATS; i++) EXPECT_EQ(a.cheat[i], b.cheat[i]) << "cheat " << i;
  for (int i = 0; i < CFG_ENHANCEMENTS; i++) EXPECT_EQ(a.enh[i], b.enh[i]) << "enh " << i;
}

// Settings unlike the defaults in every member, at the ends of the ranges,
// and the defaults: each file the earlier writer made reads back to the same
// settings and is written back byte for byte.
TEST_F(OptionsFile, AFileOfTheEarlierWriterReadsAndWritesBackTheSame) {
  Options flipped = cfg_default_options();
  flipped.scale = 1;
  flipped.mouse = flipped.keyboard = flipped.pad = flipped.touch = false;
  flipped.mouseabs = flipped.debug = flipped.maximize = flipped.fullscreen = true;
  flipped.mousespeed = 1600;
  flipped.deadzone = 90;
  flipped.startwave = 30;
  flipped.winx = -CFG_WINDOW_POSITION_MAX;
  flipped.winy = 1234;
  flipped.winw = CFG_WINDOW_SIDE_MAX;
  flipped.winh = 480;
  for (int i = 0; i < CFG_CHEATS; i++) flipped.cheat[i] = i % 3 != 1;
  for (int i = 0; i < CFG_ENHANCEMENTS; i++) flipped.enh[i] = !flipped.enh[i];
  Options low = flipped;
  low.mousespeed = 25;
  low.deadzone = 0;
  low.startwave = 1;
  low.winx = CFG_WINDOW_POSITION_MAX;
  low.winy = -1;
  low.winw = 640;
  low.winh = CFG_WINDOW_SIDE_MAX;
  struct Case {
    const char* what;
    Options options;
    int pack;
  };
  const Case cases[] = {{"defaults", cfg_default_options(), 0},
                        {"every member changed", flipped, 2},
                        {"the other ends", low, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string old_file = earlier_writer(c.options, c.pack);
    cfg_options = cfg_default_options();
    cfg_options_read_once = true;  // the pack is taken on a read after the first
    art_pack = 0;
    read(old_file);
    expect_same(cfg_options, c.options);
    EXPECT_EQ(art_pack, c.pack);
    cfg_write_options(dir.path.c_str());
    EXPECT_EQ(vt::read_file(dir.file("options.txt")), old_file);
  }
  EXPECT_EQ(earlier_writer(cfg_default_options(), 0), DEFAULT_FILE);
}

// What a read leaves in the options is what the platform is handed, and the
// platform's own first-start settings are the options' defaults.
TEST_F(OptionsFile, AReadHandsThePlatformWhatItUses) {
  const PlatSettings first = plat_default_settings();
  const PlatSettings from_defaults = cfg_platform_settings(cfg_default_options());
  EXPECT_EQ(first.scale, from_defaults.scale);
  EXPECT_EQ(first.maximize, from_defaults.maximize);
  EXPECT_EQ(first.pad, from_defaults.pad);
  EXPECT_EQ(first.touch, from_defaults.touch);
  EXPECT_EQ(first.mouseabs, from_defaults.mouseabs);
  EXPECT_EQ(first.mousespeed, from_defaults.mousespeed);
  EXPECT_EQ(first.deadzone, from_defaults.deadzone);
  EXPECT_EQ(first.place.w, from_defaults.place.w);
  EXPECT_EQ(first.place.fullscreen, from_defaults.place.fullscreen);

  plat_configure(first);
  read("scale 1\nmaximize 1\npad 0\ntouch 0\nmousespeed 300\ndeadzone 40\n"
       "winx 12\nwiny 34\nwinw 800\nwinh 600\nfullscreen 1\n");
  EXPECT_EQ(plat_settings.scale, 1);
  EXPECT_TRUE(plat_settings.maximize);
  EXPECT_FALSE(plat_settings.pad);
  EXPECT_FALSE(plat_settings.touch);
  EXPECT_EQ(plat_settings.mousespeed, 300);
  EXPECT_EQ(plat_settings.deadzone, 40);
  EXPECT_EQ(plat_settings.place.x, 12);
  EXPECT_EQ(plat_settings.place.y, 34);
  EXPECT_EQ(plat_settings.place.w, 800);
  EXPECT_EQ(plat_settings.place.h, 600);
  EXPECT_TRUE(plat_settings.place.fullscreen);
  plat_configure(first);
}

}  // namespace
