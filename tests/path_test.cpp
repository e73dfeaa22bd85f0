// Paths: one buffer size, and a path too long for it reported rather than
// cut. Every loader and writer fails on such a path as it fails on a file
// it cannot open, and never opens the cut path, which would name some other
// file.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "artwork_fixture.h"
#include "extract/output.h"
#include "gfx/cursor.h"
#include "gfx/font.h"
#include "gfx/sprite_sheet.h"
#include "log_capture.h"
#include "platform/path.h"
#include "settings/options.h"
#include "settings/pages.h"
#include "settings/file_write.h"
#include "settings/scores.h"
#include "xtr_output_util.h"

namespace {

TEST(Path, AFullBufferHoldsNoMore) {
  char out[PLAT_PATH_BYTES];
  const std::string longest(PLAT_PATH_BYTES - 1, 'p');
  EXPECT_TRUE(plat_path(out, "%s", longest.c_str()));
  EXPECT_EQ(std::string(out), longest);
  EXPECT_FALSE(plat_path(out, "%s/x", longest.c_str()));
  EXPECT_EQ(std::string(out), longest) << "the cut path, for messages";

  const std::string folder(PLAT_PATH_BYTES - 3, 'f');  // with "/" and a name of one
  EXPECT_TRUE(plat_join_path(out, folder.c_str(), "%c", 'n'));
  EXPECT_EQ(std::string(out), folder + "/n");
  EXPECT_FALSE(plat_join_path(out, folder.c_str(), "%s", "nn"));
  EXPECT_FALSE(plat_join_path(out, (folder + "ff").c_str(), "%s", ""));
  EXPECT_TRUE(plat_join_path(out, "art", "spr/%s.bmp", "shooter"));
  EXPECT_STREQ(out, "art/spr/shooter.bmp");
}

TEST(Path, FileExists) {
  vt::TempDir dir;
  vt::write_file(dir.file("here"), std::string("x"));
  EXPECT_TRUE(plat_file_exists(dir.file("here").c_str()));
  EXPECT_FALSE(plat_file_exists(dir.file("gone").c_str()));
}

// A folder whose path is 1189 characters: "<folder>/" and a name of ten
// fit, but "<folder>/options.txt" is cut to "<folder>/options.t", and so on.
class LongFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = dir.path;
    while (folder.size() < FOLDER_LENGTH) {
      const size_t part = std::min<size_t>(200, FOLDER_LENGTH - folder.size() - 1);
      folder += "/" + std::string(part, 'd');
    }
    ASSERT_EQ(folder.size(), FOLDER_LENGTH);
    vt::make_dirs(folder);
  }
  // What a 1200-byte buffer keeps of folder/name.
  std::string cut(const std::string& name) const {
    return (folder + "/" + name).substr(0, PLAT_PATH_BYTES - 1);
  }
  static constexpr size_t FOLDER_LENGTH = PLAT_PATH_BYTES - 11;
  vt::TempDir dir;
  std::string folder;
};

TEST_F(LongFolder, TextFilesFailWithTheirOwnMessageAndTheCutPathIsNotRead) {
  // Files where the cut paths point: a reader that cut would take them.
  vt::write_file(cut("options.txt"), std::string("deadzone 40\n"));
  vt::write_file(cut("scores.txt"), "volume 1\nmusic 1\n" + std::string(10 * 2, '\t'));
  vt::write_file(cut("strings.txt"), std::string(40, '\n'));
  vt::write_file(cut("about_0.txt"), std::string("R 1 2 3 4 5\n"));
  ASSERT_EQ(cut("options.txt"), folder + "/options.t");

  cfg_options = cfg_default_options();
  cfg_options_read_once = false;
  cfg_read_options(folder.c_str());
  EXPECT_EQ(cfg_options.deadzone, 25);
  EXPECT_FALSE(cfg_options_read_once) << "as for a file that is not there";

  vt::LogCapture log;
  EXPECT_FALSE(cfg_read_scores(folder.c_str()));
  EXPECT_TRUE(log.has_line("cannot open scores.txt"));
  EXPECT_FALSE(art_load_strings(folder.c_str()));
  EXPECT_TRUE(log.has_line("cannot open " + cut("strings.txt")));
  Page page{};
  EXPECT_FALSE(art_load_page(folder.c_str(), "about_0", &page));
  EXPECT_TRUE(log.has_line("cannot open " + cut("about_0.txt")));
  EXPECT_EQ(page.item_count, 0);
}

TEST_F(LongFolder, ArtworkFilesFailWithTheirOwnMessages) {
  vt::LogCapture log;
  Font font{};
  EXPECT_FALSE(gfx_load_font(&font, folder.c_str(), "font_geneva9"));
  EXPECT_TRUE(log.has_line("cannot load " + cut("font_geneva9.bmp") + ": path too long"));
  SpriteSheet sheet{};
  EXPECT_FALSE(gfx_load_sprite_sheet(&sheet, folder.c_str(), "shooter"));
  EXPECT_TRUE(log.has_line("cannot load " + cut("spr/shooter.bmp") + ": path too long"));
  EXPECT_FALSE(gfx_load_cursor(folder.c_str()));
  EXPECT_TRUE(log.has_line("cannot open " + cut("cursor_hand.cur")));
}

TEST_F(LongFolder, WritersWriteNothingRatherThanSomeOtherFile) {
#if defined(_WIN32)
  GTEST_SKIP() << "the other files lie deeper than Windows' 260 characters, where the C "
                  "library cannot put them";
#endif
  vt::write_file(cut("options.txt"), std::string("someone else's\n"));
  vt::write_file(cut("scores.txt"), std::string("someone else's\n"));
  cfg_write_options(folder.c_str());
  cfg_write_scores(folder.c_str());
  EXPECT_EQ(vt::read_file(cut("options.txt")), "someone else's\n");
  EXPECT_EQ(vt::read_file(cut("scores.txt")), "someone else's\n");

  // The extraction's writer ends the run with its own message (itself cut
  // to the length of a run's message).
  const std::string message = xtr_try_in(folder, [] { xtr_write_file("strings.txt", "x", 1); });
  const std::string want = "cannot write " + cut("strings.txt");
  EXPECT_EQ(message, want.substr(0, message.size()));
  EXPECT_GT(message.size(), 300u);
  EXPECT_FALSE(vt::file_exists(cut("strings.txt")));
}

// Two writers of one file at the same moment (two games on one artwork
// folder, here two threads) each write through a temporary file of their
// own: every write succeeds, the file is always one of the two texts whole,
// and no temporary file is left behind.
TEST(PlayerFiles, TwoWritersOfOneFileNeverShareATemporaryFile) {
  vt::TempDir dir;
  const std::string path = dir.file("options.txt");
  const std::string texts[2] = {std::string(3000, 'a') + "\n", std::string(5000, 'b') + "\n"};
  std::atomic<int> failed{0};
  auto writer = [&](int w) {
    for (int i = 0; i < 200; i++)
      if (!cfg_replace_file(path.c_str(), texts[w].data(), texts[w].size())) failed++;
  };
  std::thread one(writer, 0), two(writer, 1);
  one.join();
  two.join();
  EXPECT_EQ(failed.load(), 0);
  const std::string now = vt::read_file(path);
  EXPECT_TRUE(now == texts[0] || now == texts[1]) << now.size();
  int count = 0;
  char** names = SDL_GlobDirectory(dir.path.c_str(), nullptr, 0, &count);
  SDL_free(names);
  EXPECT_EQ(count, 1) << "only options.txt";

}

}  // namespace
