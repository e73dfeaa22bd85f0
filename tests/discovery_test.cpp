// Asking the player for the artwork, headless, with the pickers and the
// browser played by the test: a wrong answer is explained and the next way
// asks, the browser asks until the player gives up there.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_download.h"
#include "artwork_fixture.h"
#include "log_capture.h"
#include "app/discovery.h"
#include "platform/platform.h"
#include "app/startup.h"
#include "private_home.h"
#include "settings/location.h"
#include "special_files.h"
#include "test_support.h"

namespace {

// What each way of asking answers, call by call, and what was asked.
struct Player {
  std::vector<std::string> zips, folders;
  std::vector<std::pair<BrowseResult, std::string>> browsed;
  std::vector<std::string> asked;
};
Player player;

bool give(std::vector<std::string>* answers, char* buffer, size_t size) {
  if (answers->empty()) return false;
  plat_copy(buffer, size, answers->front().c_str());
  answers->erase(answers->begin());
  return true;
}
bool pick_zip(char* buffer, size_t size) {
  player.asked.push_back("zip");
  return give(&player.zips, buffer, size);
}
bool pick_folder(char* buffer, size_t size) {
  player.asked.push_back("folder");
  return give(&player.folders, buffer, size);
}
BrowseResult browse(char* out, size_t capacity) {
  player.asked.push_back("browser");
  if (player.browsed.empty()) return BROWSE_NOTHING;  // Q
  const auto answer = player.browsed.front();
  player.browsed.erase(player.browsed.begin());
  plat_copy(out, capacity, answer.second.c_str());
  return answer.first;
}

std::string fake_base;
const char* base_path() { return fake_base.c_str(); }

class AskForArtwork : public testing::Test {
 protected:
  void SetUp() override {
    vt::use_private_home();
    ASSERT_TRUE(vt::platform_up());
    saved_places = art_places;
    saved_routes = app_ask_routes;
    app_ask_routes = {pick_zip, pick_folder, browse};
    fake_base = program.path + "/";
    art_places.base_path = base_path;
    player = Player{};
    vt::write_file(downloads.file("damaged-vorpane.zip"), demo_download_zip_cut_short());
    vt::make_dirs(downloads.file("empty"));
  }
  void TearDown() override {
    art_places = saved_places;
    app_ask_routes = saved_routes;
  }
  vt::TempDir program, downloads;
  ArtPlaces saved_places;
  AppAskRoutes saved_routes;
};

TEST_F(AskForArtwork, WrongAnswersAreExplainedAndTheNextWayAsks) {
  const std::string good = VORPANE_BUILD_DIR "/demo/artwork";
  player.zips = {downloads.file("damaged-vorpane.zip")};
  player.folders = {downloads.file("empty")};
  player.browsed = {{BROWSE_ZIP, downloads.file("damaged-vorpane.zip")},
                    {BROWSE_FOLDER, downloads.file("empty")},
                    {BROWSE_FOLDER, good}};
  vt::LogCapture log;
  ASSERT_TRUE(app_ask_for_artwork());
  EXPECT_EQ(std::string(app_artwork_path), good);
  EXPECT_EQ(player.asked,
            (std::vector<std::string>{"zip", "folder", "browser", "browser", "browser"}));
  EXPECT_TRUE(log.has_line("Cannot make the artwork: a resource fork is not in the format I know"));
  EXPECT_TRUE(log.has_line("That is not the artwork: " + downloads.file("empty") +
                           " holds no artwork. Choose your Vorpane 1.0.3 zip, or a folder of "
                           "artwork made from it."));
  EXPECT_TRUE(log.has_line("vorpane: picker returned 1, '" + good + "'"));
}

// A folder with the artwork's mark whose files do not all load says so.
TEST_F(AskForArtwork, ABrokenArtworkFolderIsCalledThatAndTheBrowserAsksAgain) {
  vt::make_dirs(downloads.file("broken/spr"));
  vt::write_file(downloads.file("broken/spr/shooter.bmp"), std::string("BM"));
  player.folders = {downloads.file("broken")};
  vt::LogCapture log;
  EXPECT_FALSE(app_ask_for_artwork()) << "the player gave up in the browser";
  EXPECT_EQ(player.asked, (std::vector<std::string>{"zip", "folder", "browser"}));
  EXPECT_TRUE(log.has_line("That is not the artwork: The artwork in " + downloads.file("broken") +
                           " does not load: brindlex_logo.bmp is missing or damaged, and other "
                           "files too. Choose your Vorpane 1.0.3 zip and the game will make it "
                           "again."));
}

TEST_F(AskForArtwork, AGoodZipFromThePickerEndsTheAsking) {
  player.zips = {VORPANE_BUILD_DIR "/demo/vorpane-demo.zip"};
  ASSERT_TRUE(app_ask_for_artwork());
  EXPECT_EQ(std::string(app_artwork_path), fake_base + "vorpane_classic_assets");
  EXPECT_EQ(player.asked, (std::vector<std::string>{"zip"}));
}

// An artwork folder that does not load because a file in it is a named
// pipe: the player is told which file, before the game asks for the
// download or another folder.
TEST_F(AskForArtwork, ASpecialFileThatKeepsTheArtworkFromLoadingIsNamed) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no named pipes among its files";
#endif
  vt::TempDir art;
  vt::write_artwork(art.path);
  const std::string pipe = art.file("ending.bmp");
  std::remove(pipe.c_str());
  ASSERT_TRUE(vt::make_fifo(pipe));
  const std::string good = VORPANE_BUILD_DIR "/demo/artwork";
  player.folders = {good};
  vt::PipeWatch watch({pipe});
  vt::LogCapture log;
  app_discover_artwork(art.path.c_str());
  EXPECT_FALSE(watch.had_to_open());
  EXPECT_EQ(std::string(app_artwork_path), good);
  EXPECT_TRUE(log.has_line("A file the game cannot read: " + pipe +
                           " is not a regular file but a named pipe or a device (perhaps copied "
                           "in with the folder in " + art.path + "): the game does not read it, "
                           "so the artwork does not load. Delete it, or put the real file in its "
                           "place."))
      << log.lines.size();
  // A folder that fails for any other reason says nothing of the kind.
  std::remove(pipe.c_str());
  player.folders = {good};
  vt::LogCapture quiet;
  app_discover_artwork(art.path.c_str());
  EXPECT_FALSE(quiet.has("A file the game cannot read"));
}

}  // namespace
