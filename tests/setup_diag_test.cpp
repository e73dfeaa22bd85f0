// The diagnostics page: its report (the build, the folders, the controller
// and a line for each place the artwork is looked for) and the page as
// drawn headless.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx_fixtures.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "private_home.h"
#include "settings/location.h"
#include "setup/diagnostics.h"
#include "test_support.h"

namespace {

std::vector<std::string> report() {
  return std::vector<std::string>(plat_log_record.diag,
                                  plat_log_record.diag + plat_log_record.diag_count);
}

std::string folder_line(const std::string& label, const std::string& folder) {
  plat_log_record.diag_count = 0;
  setup_diag_folder_line(label.c_str(), folder.c_str());
  return plat_log_record.diag_count == 1 ? plat_log_record.diag[0] : "(no line)";
}

// The label padded to 30 columns, as the page lines them up.
std::string padded(const std::string& label) { return "  " + label + std::string(30 - label.size(), ' ') + " "; }

TEST(DiagFolderLine, ItemsAreCountedWithoutHiddenNames) {
  vt::TempDir dir;
  vt::write_file(dir.file(".hidden"), std::string("x"));
  EXPECT_EQ(folder_line("here", dir.path), padded("here") + "readable, 0 items");
  vt::write_file(dir.file("one"), std::string("x"));
  EXPECT_EQ(folder_line("here", dir.path), padded("here") + "readable, 1 item");
  vt::make_dirs(dir.file("two"));
  EXPECT_EQ(folder_line("here", dir.path), padded("here") + "readable, 2 items");
  vt::make_dirs(dir.file("spr"));
  vt::write_file(dir.file("spr/shooter.bmp"), std::string("BM"));
  EXPECT_EQ(folder_line("here", dir.path),
            padded("here") + "readable, 3 items  <- THE ARTWORK IS HERE");
}

TEST(DiagFolderLine, UnsetMissingAndTooLong) {
  EXPECT_EQ(folder_line("HOME", ""), padded("HOME") + "(not set)");
  EXPECT_EQ(folder_line("gone", "/no/such/place"), padded("gone") + "no such folder on this machine");
  const std::string label(120, 'l');
  EXPECT_EQ(folder_line(label, "/").size(), 109u);
}

std::string fake_base = "/the/program/";
const char* base_path() { return fake_base.c_str(); }
char* no_pref(const char*, const char*) { return nullptr; }

class DiagReport : public testing::Test {
 protected:
  void SetUp() override {
    vt::use_private_home();
    const char* home = SDL_getenv("HOME");
    old_home = home ? home : "";
    saved = art_places;
    art_places.base_path = base_path;
    art_places.pref_path = no_pref;
  }
  void TearDown() override {
    SDL_setenv_unsafe("HOME", old_home.c_str(), 1);
    art_places = saved;
  }
  // The lines under "Where the artwork was looked for:".
  static std::vector<std::string> folder_lines() {
    std::vector<std::string> r = report(), out;
    bool under = false;
    for (const std::string& l : r) {
      if (under) out.push_back(l);
      if (l == "Where the artwork was looked for:") under = true;
    }
    return out;
  }
  std::string old_home;
  ArtPlaces saved;
};

TEST_F(DiagReport, TheHeadLines) {
  setup_diag_report();
  const std::vector<std::string> r = report();
  ASSERT_GE(r.size(), 8u);
  EXPECT_EQ(r[0].rfind("build ", 0), 0u);
  EXPECT_NE(r[0].find(", stamped "), std::string::npos);
  EXPECT_EQ(r[1], std::string(SDL_GetPlatform()) + ", unknown");
  EXPECT_EQ(r[2], "SDL_GetBasePath  /the/program/");
  EXPECT_EQ(r[3], "SDL_GetPrefPath  (null)");
  EXPECT_EQ(r[4], "");
  EXPECT_EQ(r[5], "Input: no gamepad found");
  EXPECT_EQ(r[6], "");
  EXPECT_EQ(r[7], "Where the artwork was looked for:");
}

TEST_F(DiagReport, WithoutHomeSixStartFoldersWithAnEmptyHomeItsLineIsNotSet) {
  SDL_unsetenv_unsafe("HOME");
  setup_diag_report();
  std::vector<std::string> lines = folder_lines();
  ASSERT_EQ(lines.size(), 8u) << "six start folders and two beside the game";
  EXPECT_EQ(lines[0].rfind("  /sdcard/Download ", 0), 0u);
  EXPECT_EQ(lines[5].rfind(padded("/") + "readable, ", 0), 0u);
  EXPECT_EQ(lines[6].rfind(padded("beside the game"), 0), 0u);

  SDL_setenv_unsafe("HOME", "", 1);
  setup_diag_report();
  lines = folder_lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[5], padded("") + "(not set)");
}

TEST_F(DiagReport, ArtworkBesideTheGameIsPointedOut) {
  vt::TempDir work;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(work.path.c_str()), 0);
  vt::make_dirs(work.file("vorpane_classic_assets/spr"));
  vt::write_file(work.file("vorpane_classic_assets/spr/shooter.bmp"), std::string("BM"));
  setup_diag_report();
  EXPECT_EQ(chdir(cwd), 0);
  const std::vector<std::string> lines = folder_lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], padded("beside the game") + "readable, 1 item  <- THE ARTWORK IS HERE");
  EXPECT_EQ(lines[lines.size() - 1], padded("beside the game") + "no such folder on this machine");
}

using gfxt::at;
// Pixels of one text row of the page (x 16..599) holding index.
int count_row(int y, uint8_t index) { return gfxt::count_in(16, y, 584, 8, index); }

// Headless the page is drawn once and returns: the title, the report
// coloured by what each line says, the log, the counters and the help line.
TEST_F(DiagReport, ThePageAsDrawnHeadless) {
  ASSERT_TRUE(vt::platform_up());
  vt::TempDir home;
  vt::make_dirs(home.file("spr"));
  vt::write_file(home.file("spr/shooter.bmp"), std::string("BM"));
  SDL_setenv_unsafe("HOME", home.path.c_str(), 1);
  plat_log("a line of the start-up log");
  setup_diag_page();
  EXPECT_EQ(at(2, 2), 1);
  EXPECT_GT(count_row(12, 4), 0) << "the title";
  EXPECT_GT(count_row(38, 2), 0) << "the build line, plain";
  EXPECT_GT(count_row(38 + 7 * 10, 4), 0) << "the heading ending in ':'";
  // Slot 5 (HOME) is the 14th report line: the artwork is there.
  EXPECT_GT(count_row(38 + 13 * 10, 5), 0);
  EXPECT_EQ(count_row(38 + 13 * 10, 2), 0);
  EXPECT_GT(count_row(452, 2), 0) << "the counters";
  EXPECT_GT(count_row(466, 4), 0) << "the help line";
  const int report_end = 38 + plat_log_record.diag_count * 10;
  EXPECT_GT(count_row(report_end + 6, 4), 0) << "What happened on the way in:";
  EXPECT_GT(count_row(report_end + 18, 3), 0) << "the oldest log line";
  EXPECT_EQ(plat_shown_palette[1].b, 0x1800);
}

// When the start-up log does not fit above the counters, the newest lines
// show (they tell of the latest failure) and the oldest are left out.
TEST_F(DiagReport, ALogTooLongForThePageShowsItsNewestLines) {
  ASSERT_TRUE(vt::platform_up());
  for (int i = 0; i < 23; i++) plat_log(".");
  plat_log("%s", std::string(100, 'W').c_str());  // the newest, wide
  setup_diag_page();
  const int top = 38 + plat_log_record.diag_count * 10 + 18;
  const int fit = (444 - top + 9) / 10;
  ASSERT_LT(fit, 24) << "the report leaves room for every line; the test needs less";
  const auto wide_part = [](int y) { return gfxt::count_in(200, y, 400, 8, 3); };
  EXPECT_GT(wide_part(top + (fit - 1) * 10), 0) << "the newest line, in the last row";
  EXPECT_EQ(wide_part(top + (fit - 2) * 10), 0);
  EXPECT_EQ(wide_part(top + fit * 10), 0) << "nothing below the last row";
}

}  // namespace
