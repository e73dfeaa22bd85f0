// Where the artwork folder is: the search order, the remembered folder and
// the place new artwork is written to. HOME and the XDG folders point at a
// folder of this process, so SDL's preference folder is the test's own.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "private_home.h"
#include "settings/location.h"
#include "test_support.h"

namespace {

std::string fake_base;  // the program's folder as the tests want it
bool have_base = false;
bool have_pref = true;

const char* test_base_path() { return have_base ? fake_base.c_str() : nullptr; }
char* test_pref_path(const char* org, const char* app) {
  return have_pref ? SDL_GetPrefPath(org, app) : nullptr;
}

std::string pref_folder() {
  char* p = SDL_GetPrefPath(PREF_ORG, PREF_APP);
  std::string s = p ? p : "";
  SDL_free(p);
  return s;
}

class Location : public testing::Test {
 protected:
  void SetUp() override {
    vt::use_private_home();
    art_places.base_path = test_base_path;
    art_places.pref_path = test_pref_path;
    art_places.installed = false;
    have_base = false;
    have_pref = true;
    std::remove((pref_folder() + "assets-path.txt").c_str());
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd = cwd;
    ASSERT_EQ(chdir(work.path.c_str()), 0);
  }
  void TearDown() override {
    art_places.installed = false;
    EXPECT_EQ(chdir(old_cwd.c_str()), 0);
  }

  std::vector<std::string> candidates() {
    static char list[ART_CANDIDATES_MAX][PLAT_PATH_BYTES];
    int n = art_folder_candidates(list, ART_CANDIDATES_MAX);
    return std::vector<std::string>(list, list + n);
  }
  std::string find() {
    char out[PLAT_PATH_BYTES];
    return art_find_folder(out, sizeof out);
  }
  // Makes folder (relative to the working folder or absolute) hold the
  // artwork test file.
  static void make_artwork(const std::string& folder) {
    vt::make_dirs(folder + "/spr");
    vt::write_file(folder + "/spr/shooter.bmp", std::string("BM"));
  }
  static void remember(const std::string& text) {
    vt::write_file(pref_folder() + "assets-path.txt", text);
  }

  vt::TempDir work;  // the working folder during the test
  std::string old_cwd;
};

TEST_F(Location, ThePreferenceFolderIsThisProcesssOwn) {
#if defined(_WIN32)
  GTEST_SKIP() << "SDL takes the preference folder from the Windows shell, not from HOME";
#endif
  std::string pref = pref_folder();
  EXPECT_EQ(pref.rfind(vt::use_private_home() + "/", 0), 0u) << pref;
  EXPECT_NE(pref.find("vorpane-sdl3"), std::string::npos);
}

TEST_F(Location, CandidatesComeInTheirFixedOrder) {
  have_base = true;
  fake_base = "/opt/game/";
  remember("/remembered/art\r\n");
  std::vector<std::string> expected = {
      "vorpane_classic_assets",
      "/opt/game/vorpane_classic_assets",
      "/opt/game/../Resources/vorpane_classic_assets",
      "/opt/game/../../../vorpane_classic_assets",
      "assets",
      "/opt/game/assets",
      "/opt/game/../Resources/assets",
      "/opt/game/../../../assets",
      "/remembered/art",
  };
  EXPECT_EQ(candidates(), expected);

  // No program folder, no preference folder: just the two relative names.
  have_base = false;
  have_pref = false;
  EXPECT_EQ(candidates(), (std::vector<std::string>{"vorpane_classic_assets", "assets"}));

  // An empty first line adds no candidate; only the first line counts.
  have_pref = true;
  remember("\n/second/line\n");
  EXPECT_EQ(candidates().size(), 2u);
}

TEST_F(Location, PathsTooLongAreLeftOutRatherThanCut) {
  // A program folder of 1190 characters: "assets" still fits beside it, the
  // other names and layouts do not.
  have_base = true;
  fake_base = "/" + std::string(1188, 'b') + "/";
  remember(std::string(PLAT_PATH_BYTES + 100, 'r') + "\n");  // longer than any path
  EXPECT_EQ(candidates(), (std::vector<std::string>{"vorpane_classic_assets", "assets",
                                                     fake_base + "assets"}));
  // A remembered folder that just fits is taken.
  remember(std::string(PLAT_PATH_BYTES - 1, 'r') + "\n");
  EXPECT_EQ(candidates().back(), std::string(PLAT_PATH_BYTES - 1, 'r'));
}

TEST_F(Location, TheFirstFolderHoldingTheShooterWins) {
  EXPECT_EQ(find(), "assets");  // nothing anywhere: the fallback

  // A complete-looking folder without spr/shooter.bmp is never found.
  vt::make_dirs("vorpane_classic_assets/spr");
  vt::write_file("vorpane_classic_assets/spr/shroom.bmp", std::string("BM"));
  vt::write_file("vorpane_classic_assets/scores.txt", std::string("volume 1\n"));
  std::string remembered = work.file("elsewhere");
  make_artwork(remembered);
  remember(remembered + "\n");
  EXPECT_EQ(find(), remembered);

  // Beside the program beats the remembered folder, kept unnormalised.
  have_base = true;
  fake_base = work.file("prog/bin/");
  vt::make_dirs(fake_base);
  make_artwork(work.file("prog/Resources/assets"));
  EXPECT_EQ(find(), fake_base + "../Resources/assets");
  make_artwork(work.file("prog/bin/assets"));
  EXPECT_EQ(find(), fake_base + "assets");

  // The working folder beats the program's, the new name beats "assets".
  make_artwork("assets");
  EXPECT_EQ(find(), "assets");
  make_artwork("vorpane_classic_assets");
  EXPECT_EQ(find(), "vorpane_classic_assets");

  // An answer too long for the caller's buffer is not cut (a cut folder
  // is some other folder): none is given.
  char small[8] = "kept";
  EXPECT_EQ(art_find_folder(small, sizeof small), nullptr);
  EXPECT_STREQ(small, "kept");
}

TEST_F(Location, TheRememberedFolderIsWrittenThroughATemporaryFile) {
  art_remember_folder("/some/art folder");
  std::string file = pref_folder() + "assets-path.txt";
  EXPECT_EQ(vt::read_file(file), "/some/art folder\n");
  EXPECT_FALSE(vt::file_exists(file + ".tmp"));
  art_remember_folder("/other");
  EXPECT_EQ(vt::read_file(file), "/other\n");

  // A remembered folder that no longer holds the artwork is passed over.
  EXPECT_EQ(find(), "assets");
  EXPECT_EQ(vt::read_file(file), "/other\n");

  // Without a preference folder nothing is written.
  have_pref = false;
  art_remember_folder("/third");
  EXPECT_EQ(vt::read_file(file), "/other\n");
}

TEST_F(Location, WritableFoldersAreMadeAndTestedWithoutTrace) {
  EXPECT_FALSE(art_folder_writable(nullptr));
  EXPECT_FALSE(art_folder_writable(""));
  std::string fresh = work.file("new/deeper");
  EXPECT_TRUE(art_folder_writable(fresh.c_str()));
  EXPECT_TRUE(vt::file_exists(fresh));
  EXPECT_FALSE(vt::file_exists(fresh + "/.write-test"));
  // A folder that cannot exist: its parent is a plain file.
  vt::write_file(work.file("plain"), std::string("x"));
  EXPECT_FALSE(art_folder_writable(work.file("plain/art").c_str()));
}

TEST_F(Location, NewArtworkGoesBesideTheProgramElseToThePreferenceFolder) {
  char out[PLAT_PATH_BYTES] = "untouched";
  have_base = true;
  fake_base = work.file("prog/");
  ASSERT_TRUE(art_choose_write_folder(out, sizeof out));
  EXPECT_EQ(std::string(out), fake_base + "vorpane_classic_assets");
  EXPECT_FALSE(vt::file_exists(std::string(out) + "/.write-test"));

  // A program folder that cannot be written to: the preference folder.
  vt::write_file(work.file("readonly"), std::string("x"));
  fake_base = work.file("readonly/");
  ASSERT_TRUE(art_choose_write_folder(out, sizeof out));
  EXPECT_EQ(std::string(out), pref_folder() + "vorpane_classic_assets");
  EXPECT_FALSE(vt::file_exists(std::string(out) + "/.write-test"));

  // Neither: false, and the answer is left alone.
  have_pref = false;
  std::strcpy(out, "untouched");
  EXPECT_FALSE(art_choose_write_folder(out, sizeof out));
  EXPECT_STREQ(out, "untouched");

  // An answer too long for the caller's buffer is not cut: false too.
  have_pref = true;
  char small[16] = "untouched";
  EXPECT_FALSE(art_choose_write_folder(small, sizeof small));
  EXPECT_STREQ(small, "untouched");
}

TEST_F(Location, AnInstalledProgramsFolderIsNeverWrittenTo) {
  // The program's folder is writable here, as a system folder is for root;
  // an installed program leaves it alone all the same.
  have_base = true;
  fake_base = work.file("usr/games/");
  vt::make_dirs(fake_base);
  art_places.installed = true;
  char out[PLAT_PATH_BYTES];
  ASSERT_TRUE(art_choose_write_folder(out, sizeof out));
  EXPECT_EQ(std::string(out), pref_folder() + "vorpane_classic_assets");
  EXPECT_FALSE(vt::file_exists(fake_base + "vorpane_classic_assets"));
  // Without a preference folder there is nowhere to write.
  have_pref = false;
  EXPECT_FALSE(art_choose_write_folder(out, sizeof out));
  EXPECT_FALSE(vt::file_exists(fake_base + "vorpane_classic_assets"));
}

}  // namespace
