// The zip finder and the folder listing under it: which zips count as the
// old game's download, which one wins, where the finder looks, and how a
// folder is listed for the browser (what is kept, the 512 cap, the order)
// or why it cannot be.
#include <SDL3/SDL.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/user_folders.h"
#include "private_home.h"
#include "settings/location.h"
#include "setup/browser.h"
#include "setup/folders.h"
#include "setup/zip_finder.h"
#include "test_support.h"
#include "wr_zip.h"

namespace {

// A small zip whose directory names the given entries (their contents do
// not matter to the game-zip test).
void write_zip(const std::string& path, const std::vector<std::string>& names) {
  std::vector<WrZipEntry> entries;
  for (const std::string& n : names) entries.push_back({n, WrBytes{'x'}, 0, 0});
  vt::write_file(path, wr_zip(entries));
}
void write_game_zip(const std::string& path) {
  write_zip(path, {"Vorpane 1.0.3/.rsrc/Vorpane", "Vorpane 1.0.3/.rsrc/Vorpane Titles"});
}

std::string find_in(const std::string& folder) {
  char out[PLAT_PATH_BYTES] = "";
  return setup_find_zip_in(folder.c_str(), out, sizeof out) ? out : "(none)";
}

TEST(ZipFinder, NameRules) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {{"Vorpane 1.0.3.zip", true},  {"VORPANE.ZIP", true},   {"my-vorpane-copy.Zip", true},
               {"vorpane-tools.zip", false}, {"vorpane fonts.zip", false},
               {"Vorpane_Assets.zip", false}, {"vorpane.zip.txt", false}, {"vorpane", false},
               {"game.zip", false},           {".zip", false}};
  for (const auto& c : cases) EXPECT_EQ(setup_zip_name_ok(c.name), c.ok) << c.name;
}

TEST(ZipFinder, OnlyAGenuineDownloadWithAGoodNameIsACandidate) {
  vt::TempDir dir;
  write_game_zip(dir.file("Vorpane 1.0.3.zip"));
  write_game_zip(dir.file("vorpane-tools.zip"));  // the right contents, the wrong name
  EXPECT_EQ(find_in(dir.path), dir.file("Vorpane 1.0.3.zip"));

  vt::TempDir other;
  write_zip(other.file("vorpane.zip"), {"Vorpane 1.0.3/.rsrc/Vorpane", "Vorpane Titles"});
  write_zip(other.file("vorpane-2.zip"), {"Vorpane 1.0.3/.rsrc/Vorpane Titles.txt"});
  vt::write_file(other.file("vorpane-3.zip"), std::string("not a zip at all"));
  EXPECT_EQ(find_in(other.path), "(none)");
}

TEST(ZipFinder, ThePathFirstInByteOrderWins) {
  vt::TempDir dir;
  write_game_zip(dir.file("b-vorpane.zip"));
  write_game_zip(dir.file("a-vorpane.zip"));
  write_game_zip(dir.file("c-vorpane.zip"));
  write_game_zip(dir.file("Z-vorpane.zip"));  // capitals come first in byte order
  EXPECT_EQ(find_in(dir.path), dir.file("Z-vorpane.zip"));
  std::remove(dir.file("Z-vorpane.zip").c_str());
  EXPECT_EQ(find_in(dir.path), dir.file("a-vorpane.zip"));
}

TEST(ZipFinder, MissingEmptyOrUnlistableFoldersGiveNothing) {
  char out[PLAT_PATH_BYTES];
  EXPECT_FALSE(setup_find_zip_in("", out, sizeof out));
  EXPECT_FALSE(setup_find_zip_in(nullptr, out, sizeof out));
  EXPECT_FALSE(setup_find_zip_in("/no/such/folder/here", out, sizeof out));
  vt::TempDir dir;
  write_game_zip(dir.file("vorpane.zip"));
  EXPECT_FALSE(setup_find_zip_in(dir.file("vorpane.zip").c_str(), out, sizeof out));
}

std::string fake_base;
const char* base_path() { return fake_base.empty() ? nullptr : fake_base.c_str(); }

// The program's folder, then the working folder, then the player's folders
// (Downloads before home); the first folder with a candidate decides.
class ZipFinderPlaces : public testing::Test {
 protected:
  void SetUp() override {
    home = vt::use_private_home();
    saved = art_places;
    art_places.base_path = base_path;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd = cwd;
    ASSERT_EQ(chdir(work.path.c_str()), 0);
    vt::make_dirs(home + "/Downloads");
    // Where the player's Downloads folder is, as the desktop writes it down.
    vt::write_file(home + "/.config/user-dirs.dirs",
                   std::string("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"));
  }
  void TearDown() override {
    EXPECT_EQ(chdir(old_cwd.c_str()), 0);
    art_places = saved;
    plat_user_folder_seam.system_folder = nullptr;
    fake_base.clear();
    std::remove((home + "/Downloads/vorpane.zip").c_str());
    std::remove((home + "/vorpane.zip").c_str());
  }
  std::string find() {
    char out[PLAT_PATH_BYTES] = "";
    return setup_find_zip(out, sizeof out) ? out : "(none)";
  }
  std::string home, old_cwd;
  ArtPlaces saved;
  vt::TempDir work, program;
};

TEST_F(ZipFinderPlaces, TheFirstFolderWithACandidateDecides) {
#if defined(_WIN32)
  GTEST_SKIP() << "SDL takes the user's folders from the Windows shell, not from HOME and "
                  "user-dirs.dirs";
#endif
  EXPECT_EQ(find(), "(none)");
  write_game_zip(home + "/vorpane.zip");
  EXPECT_EQ(find(), home + "/vorpane.zip");
  write_game_zip(home + "/Downloads/vorpane.zip");
  EXPECT_EQ(find(), home + "/Downloads/vorpane.zip");
  write_game_zip(work.file("z-vorpane.zip"));
  EXPECT_EQ(find(), "./z-vorpane.zip");
  fake_base = program.path + "/";
  write_game_zip(program.file("zz-vorpane.zip"));
  EXPECT_EQ(find(), program.file("zz-vorpane.zip")) << "no second slash after the base folder";
}

// A fresh or minimal home has no ~/.config/user-dirs.dirs: the system
// names no Downloads or Documents, and the usual folders of home are
// looked in, in the same order.
std::string bare_home;
const char* only_home(SDL_Folder f) { return f == SDL_FOLDER_HOME ? bare_home.c_str() : nullptr; }

TEST_F(ZipFinderPlaces, WithoutTheSystemsNamesTheUsualFoldersOfHomeAreLookedIn) {
  vt::TempDir bare;
  bare_home = bare.path + "/";
  plat_user_folder_seam.system_folder = only_home;
  for (const char* sub : {"Downloads", "Desktop", "Documents"}) vt::make_dirs(bare.file(sub));
  EXPECT_EQ(find(), "(none)");
  write_game_zip(bare.file("vorpane.zip"));
  EXPECT_EQ(find(), bare.file("vorpane.zip"));
  write_game_zip(bare.file("Documents/vorpane.zip"));
  EXPECT_EQ(find(), bare.file("Documents/vorpane.zip"));
  write_game_zip(bare.file("Desktop/vorpane.zip"));
  EXPECT_EQ(find(), bare.file("Desktop/vorpane.zip"));
  write_game_zip(bare.file("Downloads/Vorpane 1.0.3.zip"));
  EXPECT_EQ(find(), bare.file("Downloads/Vorpane 1.0.3.zip"));
}

// The system's codes: errno values, or on Windows the search's own codes
// (2 file not found, 3 path not found, 5 access denied).
TEST(FolderErrors, WordsForEachSystemCode) {
  const struct {
    int code;
    const char* words;
  } cases[] = {
#if defined(_WIN32)
      {2, "no such folder on this machine"}, {3, "no such folder on this machine"},
      {5, "permission denied"},              {123, "cannot be opened"},
      {267, "cannot be opened"},             {-1, "cannot be opened"},
#else
      {ENOENT, "no such folder on this machine"}, {ENOTDIR, "no such folder on this machine"},
      {EACCES, "permission denied"},              {EPERM, "permission denied"},
      {EIO, "cannot be opened"},                  {-1, "cannot be opened"},
#endif
  };
  for (const auto& c : cases) EXPECT_STREQ(setup_open_error_text(c.code), c.words) << c.code;
}

TEST(FolderErrors, ListingsThatFailKeepTheSystemsReason) {
#if defined(_WIN32)
  // A file searched as a folder: Windows says 267 (not a folder), Wine 123
  // (a bad name); either way a code of its own.
  const int missing = 3;
#else
  const int missing = ENOENT;
#endif
  vt::TempDir dir;
  vt::write_file(dir.file("file"), std::string("x"));
  setup_list_folder(dir.file("missing").c_str());
  EXPECT_EQ(setup_list.error, missing);
  EXPECT_EQ(setup_list.count, 0);
  setup_list_folder(dir.file("file").c_str());
#if defined(_WIN32)
  EXPECT_NE(setup_list.error, 0);
#else
  EXPECT_EQ(setup_list.error, ENOTDIR);
#endif
  int error = 0;
  EXPECT_FALSE(setup_folder_opens(dir.file("missing").c_str(), &error));
  EXPECT_EQ(error, missing);
  setup_list_folder(dir.path.c_str());
  EXPECT_EQ(setup_list.error, 0);
}

TEST(FolderPaths, AChildPathHasOneSlash) {
  char out[PLAT_PATH_BYTES];
  ASSERT_TRUE(setup_child_path(out, "/", "x"));
  EXPECT_STREQ(out, "/x");
  ASSERT_TRUE(setup_child_path(out, "/a/", "x"));
  EXPECT_STREQ(out, "/a/x");
  ASSERT_TRUE(setup_child_path(out, "a", "x"));
  EXPECT_STREQ(out, "a/x");
  EXPECT_FALSE(setup_child_path(out, std::string(1195, 'a').c_str(), "long"));
#if defined(_WIN32)
  ASSERT_TRUE(setup_child_path(out, "C:\\Games\\", "x"));
  EXPECT_STREQ(out, "C:\\Games\\x");
#endif
}

// 600 sub-folders and zips, plus files and hidden names that do not count:
// the first 512 in the system's order are listed, then sorted.
TEST(FolderListing, SixHundredEntriesAreCutAt512ThenSorted) {
  vt::TempDir dir;
  std::set<std::string> counted = {".."};
  for (int i = 0; i < 300; i++) {
    char name[32];
    std::snprintf(name, sizeof name, i % 2 ? "Dir%03d" : "dir%03d", i);
    vt::make_dirs(dir.file(name));
    counted.insert(name);
    std::snprintf(name, sizeof name, i % 3 ? "z%03d.zip" : "Z%03d.ZIP", i);
    vt::write_file(dir.file(name), std::string("x"));
    counted.insert(name);
  }
  for (int i = 0; i < 50; i++) {
    vt::write_file(dir.file("notes" + std::to_string(i) + ".txt"), std::string("x"));
    vt::write_file(dir.file(".hidden" + std::to_string(i) + ".zip"), std::string("x"));
    vt::make_dirs(dir.file(".cache" + std::to_string(i)));
  }
  vt::write_file(dir.file("a.zi"), std::string("x"));

  // The system's order, as the listing sees it.
  std::vector<std::string> system_order;
  DIR* d = opendir(dir.path.c_str());
  ASSERT_NE(d, nullptr);
  while (const dirent* e = readdir(d))
    if (counted.count(e->d_name) && system_order.size() < 512) system_order.push_back(e->d_name);
  closedir(d);

  setup_list_folder(dir.path.c_str());
  ASSERT_EQ(setup_list.count, 512);
  std::vector<std::string> listed;
  for (int i = 0; i < setup_list.count; i++) listed.push_back(setup_list.entries[i].name);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
            std::set<std::string>(system_order.begin(), system_order.end()));

  bool files_started = false;
  for (int i = 0; i < setup_list.count; i++) {
    const FolderEntry& e = setup_list.entries[i];
    EXPECT_EQ(e.is_folder, std::string(e.name) == ".." || e.name[0] == 'd' || e.name[0] == 'D')
        << e.name;
    if (!e.is_folder) files_started = true;
    EXPECT_FALSE(files_started && e.is_folder) << "folder " << e.name << " after the files";
    if (i > 0 && setup_list.entries[i - 1].is_folder == e.is_folder) {
      EXPECT_LE(SDL_strcasecmp(setup_list.entries[i - 1].name, e.name), 0) << e.name;
    }
  }
}

TEST(FolderListing, DotDotSortsAmongTheFoldersAndHiddenNamesNeverShow) {
  vt::TempDir dir;
  vt::make_dirs(dir.file("-first"));
  vt::make_dirs(dir.file("beta"));
  vt::make_dirs(dir.file(".git"));
  vt::write_file(dir.file("Alpha.zip"), std::string("x"));
  vt::write_file(dir.file(".trash.zip"), std::string("x"));
  vt::write_file(dir.file("readme"), std::string("x"));
  setup_list_folder(dir.path.c_str());
  std::vector<std::string> listed;
  for (int i = 0; i < setup_list.count; i++) listed.push_back(setup_list.entries[i].name);
  EXPECT_EQ(listed, (std::vector<std::string>{"-first", "..", "beta", "Alpha.zip"}));
}

// Names with accented letters, in UTF-8 as SDL and the listing give them
// (on Windows through the program's UTF-8 code page): a download in such a
// folder, with such a name, is found, listed and read like any other.
TEST(FolderListing, AccentedNamesAreFoundListedAndRead) {
  vt::TempDir dir;
  const std::string folder = dir.file("T\xc3\xa9l\xc3\xa9" "chargements \xe2\x80\x93 Caf\xc3\xa9");
  const std::string zip = "Vorpane f\xc3\xbcr Zo\xc3\xab.zip";
  vt::make_dirs(folder + "/\xc3\x84rger");
  write_game_zip(folder + "/" + zip);
  EXPECT_EQ(find_in(folder), folder + "/" + zip);
  setup_list_folder(folder.c_str());
  std::vector<std::string> listed;
  for (int i = 0; i < setup_list.count; i++)
    listed.push_back(setup_list.entries[i].name + std::string(setup_list.entries[i].is_folder ? "/" : ""));
  EXPECT_EQ(listed, (std::vector<std::string>{"../", "\xc3\x84rger/", zip}));
}

}  // namespace
