// The player's folders: the system's names, the usual names in home where
// the system gives none, and the folder the system's file dialogs open in.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/message.h"
#include "platform/user_folders.h"
#include "test_support.h"

namespace {

// What the system says, folder by folder; a folder missing from the map is
// one it names none for.
std::map<SDL_Folder, std::string> system_says;
const char* pretend_system(SDL_Folder folder) {
  auto it = system_says.find(folder);
  return it == system_says.end() ? nullptr : it->second.c_str();
}

class UserFolders : public testing::Test {
 protected:
  void SetUp() override {
    system_says.clear();
    plat_user_folder_seam.system_folder = pretend_system;
  }
  void TearDown() override {
    plat_user_folder_seam.system_folder = nullptr;
    plat_picker_seam.show = nullptr;
  }
  static std::string folder(PlatUserFolder which) {
    char out[PLAT_PATH_BYTES];
    return plat_user_folder(which, out) ? out : "(none)";
  }
  static std::string dialog_start() {
    char out[PLAT_PATH_BYTES];
    return plat_dialog_start_folder(out) ? out : "(none)";
  }
};

TEST_F(UserFolders, TheSystemsNamesElseTheUsualOnesInHome) {
  const struct {
    const char* home;
    const char* downloads;  // what the system says, null for nothing
    PlatUserFolder asked;
    const char* answer;
  } cases[] = {
      {"/h/", "/h/Fetched/", PLAT_DOWNLOADS, "/h/Fetched"},
      {"/h/", "/h/Fetched///", PLAT_DOWNLOADS, "/h/Fetched"},
      // No user-dirs.dirs: SDL names no Downloads (nor Documents).
      {"/h/", nullptr, PLAT_DOWNLOADS, "/h/Downloads"},
      {"/h", "", PLAT_DOWNLOADS, "/h/Downloads"},
      {"/h/", nullptr, PLAT_DOCUMENTS, "/h/Documents"},
      {"/h/", nullptr, PLAT_DESKTOP, "/h/Desktop"},
      {"/h/", nullptr, PLAT_HOME, "/h"},
      {"/", nullptr, PLAT_DOWNLOADS, "/Downloads"},
      {"/", nullptr, PLAT_HOME, "/"},
      {"C:\\Users\\ada\\", nullptr, PLAT_DOWNLOADS, "C:\\Users\\ada/Downloads"},
      // Without home nothing is made up.
      {nullptr, nullptr, PLAT_DOWNLOADS, "(none)"},
      {nullptr, nullptr, PLAT_HOME, "(none)"},
      {nullptr, "/d/", PLAT_DOWNLOADS, "/d"},
  };
  for (const auto& c : cases) {
    system_says.clear();
    if (c.home) system_says[SDL_FOLDER_HOME] = c.home;
    if (c.downloads) system_says[SDL_FOLDER_DOWNLOADS] = c.downloads;
    EXPECT_EQ(folder(c.asked), c.answer)
        << (c.home ? c.home : "(no home)") << " " << (c.downloads ? c.downloads : "(none)")
        << " asked " << (int)c.asked;
  }
  system_says.clear();
  system_says[SDL_FOLDER_HOME] = std::string(PLAT_PATH_BYTES - 8, 'h');
  EXPECT_EQ(folder(PLAT_DOWNLOADS), "(none)") << "too long to hold, not cut";
}

// The dialogs open in Downloads, else Desktop, else home: the first that
// is a folder, with a separator after it so that the dialog opens inside.
TEST_F(UserFolders, DialogsStartInDownloadsElseDesktopElseHome) {
  vt::TempDir home;
  system_says[SDL_FOLDER_HOME] = home.path + "/";
  const std::string sep =
#if defined(_WIN32)
      "\\";
#else
      "/";
#endif
  EXPECT_EQ(dialog_start(), home.path + sep) << "home alone";
  vt::make_dirs(home.file("Desktop"));
  EXPECT_EQ(dialog_start(), home.file("Desktop") + sep);
  vt::write_file(home.file("Downloads"), std::string("a file, not a folder"));
  EXPECT_EQ(dialog_start(), home.file("Desktop") + sep);
  std::remove(home.file("Downloads").c_str());
  vt::make_dirs(home.file("Downloads"));
  EXPECT_EQ(dialog_start(), home.file("Downloads") + sep);
  system_says[SDL_FOLDER_DOWNLOADS] = home.file("Downloads") + "/";
  EXPECT_EQ(dialog_start(), home.file("Downloads") + sep) << "one separator, the system's own";
  system_says.clear();
  system_says[SDL_FOLDER_HOME] = home.file("gone") + "/";
  EXPECT_EQ(dialog_start(), "(none)");

  // Both pickers hand the start folder to the dialog.
  static std::string started_in;
  plat_picker_seam.show = [](PlatPickerKind, SDL_DialogFileCallback cb, void* userdata,
                             const char* start) {
    started_in = start ? start : "(none)";
    cb(userdata, nullptr, 0);
  };
  char buf[64];
  for (PlatPickerKind kind : {PLAT_PICK_ZIP, PLAT_PICK_FOLDER}) {
    started_in = "";
    EXPECT_FALSE(plat_run_picker(kind, buf, sizeof buf));
    EXPECT_EQ(started_in, "(none)");
  }
  system_says[SDL_FOLDER_HOME] = home.path;
  for (PlatPickerKind kind : {PLAT_PICK_ZIP, PLAT_PICK_FOLDER}) {
    started_in = "";
    EXPECT_FALSE(plat_run_picker(kind, buf, sizeof buf));
    EXPECT_EQ(started_in, home.file("Downloads") + sep) << kind;
  }
}

}  // namespace
