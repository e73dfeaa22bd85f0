// The folder browser, headless, pass by pass: going up a level, the held
// direction's repeat, opening folders and zips, going back, giving up, the
// start folder and the storage watch, and the page as drawn.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx_fixtures.h"
#include "log_capture.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "private_home.h"
#include "screen_script.h"
#include "setup/browser.h"
#include "setup/flow.h"
#include "test_support.h"
#include "wr_zip.h"

namespace {

using gfxt::at;
using gfxt::count_in;

std::string up(std::string path) {
  char buf[PLAT_PATH_BYTES];
  plat_copy(buf, sizeof buf, path.c_str());
  setup_folder_up(buf);
  return buf;
}

TEST(BrowserUp, OneLevelUp) {
  EXPECT_EQ(up("/a/b/c"), "/a/b");
  EXPECT_EQ(up("/a"), "/");
  EXPECT_EQ(up("/"), "/");
  EXPECT_EQ(up("a/b"), "a");
  EXPECT_EQ(up("a"), "a");
  EXPECT_EQ(up("/a/b/"), "/a/b");
}

// Holding Down for 15 passes moves at passes 1, 8 and 15.
TEST(BrowserRepeat, AHeldDirectionRepeatsEverySeventhPass) {
  SetupRepeat r = {};
  std::vector<int> moved_at;
  for (int pass = 1; pass <= 15; pass++)
    if (setup_repeat_move(&r, 1) != 0) moved_at.push_back(pass);
  EXPECT_EQ(moved_at, (std::vector<int>{1, 8, 15}));

  EXPECT_EQ(setup_repeat_move(&r, 0), 0);
  EXPECT_EQ(setup_repeat_move(&r, 1), 1) << "a new hold moves at once";
  EXPECT_EQ(setup_repeat_move(&r, 1), 0);
  EXPECT_EQ(setup_repeat_move(&r, -1), -1) << "turning round is a new hold";
}

void write_game_zip(const std::string& path) {
  vt::write_file(path, wr_zip({{"V/.rsrc/Vorpane Titles", WrBytes{'x'}, 0, 0}}));
}
void make_artwork(const std::string& folder) {
  vt::make_dirs(folder + "/spr");
  vt::write_file(folder + "/spr/shooter.bmp", std::string("BM"));
}

// HOME is the browser's start folder here (no phone storage on this
// machine), so each test starts in a folder of its own.
class Browser : public testing::Test {
 protected:
  void SetUp() override {
    vt::use_private_home();
    ASSERT_TRUE(vt::platform_up());
    const char* home = SDL_getenv("HOME");
    old_home = home ? home : "";
    SDL_setenv_unsafe("HOME", start.path.c_str(), 1);
    int slot = -1;
    setup_start_folder(&slot);
    ASSERT_EQ(slot, BROWSE_HOME_SLOT) << "phone storage on this machine?";
    plat_clear_input();
  }
  void TearDown() override {
    for (int sc : {SDL_SCANCODE_S, SDL_SCANCODE_Q, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE,
                   SDL_SCANCODE_SPACE, SDL_SCANCODE_DOWN})
      hold(sc, false);
    plat_clear_input();
    SDL_setenv_unsafe("HOME", old_home.c_str(), 1);
  }
  static void hold(int sc, bool down) { plat_input_seam_hold_key(sc, down); }
  // Runs passes with a key held until the browser gives something or n
  // passes are done.
  BrowseResult passes(int n, int key = 0) {
    if (key) hold(key, true);
    BrowseResult r = BROWSE_GOING_ON;
    for (int i = 0; i < n && r == BROWSE_GOING_ON; i++) r = setup_browser_pass(&b, out, sizeof out);
    if (key) hold(key, false);
    return r;
  }
  std::string selected_name() const { return setup_list.entries[b.selected].name; }

  vt::TempDir start;
  std::string old_home;
  SetupBrowser b;
  char out[PLAT_PATH_BYTES] = "";
};

TEST_F(Browser, HeadlessItGivesNothingAtOnce) {
  vt::LogCapture log;
  EXPECT_EQ(setup_browse(out, sizeof out), BROWSE_NOTHING);
  EXPECT_TRUE(log.has_line("vorpane: no display - not opening the browser"));
}

TEST_F(Browser, HoldingDownFor15PassesMovesThreeRows) {
  for (int i = 0; i < 30; i++) vt::make_dirs(start.file("folder" + std::to_string(100 + i)));
  setup_browser_start(&b);
  EXPECT_STREQ(b.folder, start.path.c_str());
  ASSERT_EQ(setup_list.count, 31);
  EXPECT_EQ(passes(15, SDL_SCANCODE_DOWN), BROWSE_GOING_ON);
  EXPECT_EQ(b.selected, 3);
  passes(1);  // released
  EXPECT_EQ(passes(1, SDL_SCANCODE_S), BROWSE_GOING_ON);
  EXPECT_EQ(b.selected, 4);
  // Down to the bottom: the top row follows so that the selection stays
  // within 18 rows of it.
  for (int i = 0; i < 30; i++) passes(1, SDL_SCANCODE_DOWN), passes(1);
  EXPECT_EQ(b.selected, 30);
  EXPECT_EQ(b.top, 13);
}

TEST_F(Browser, EnteringAFolderWithTheArtworkReturnsItAtOnce) {
  make_artwork(start.file("art"));
  vt::make_dirs(start.file("other"));
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_DOWN);
  ASSERT_EQ(selected_name(), "art");
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_FOLDER);
  EXPECT_EQ(std::string(out), start.file("art"));
}

TEST_F(Browser, FoldersOpenAndBackGoesUp) {
  vt::make_dirs(start.file("inner/deeper"));
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_DOWN);
  ASSERT_EQ(selected_name(), "inner");
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.file("inner"));
  EXPECT_TRUE(b.navigated);
  EXPECT_EQ(b.selected, 0);
  EXPECT_EQ(selected_name(), "..");
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.path);
  passes(1, SDL_SCANCODE_DOWN);
  passes(1, SDL_SCANCODE_RETURN);
  EXPECT_EQ(passes(1, SDL_SCANCODE_ESCAPE), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.path);
}

TEST_F(Browser, AGameZipIsGivenAnyOtherZipOnlyGetsTheStatusLine) {
  vt::write_file(start.file("a-not-the-game.zip"), wr_zip({{"readme.txt", WrBytes{'x'}, 0, 0}}));
  write_game_zip(start.file("b-game.zip"));
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_DOWN);
  ASSERT_EQ(selected_name(), "a-not-the-game.zip");
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_GOING_ON);
  EXPECT_STREQ(setup_status, "That zip is not the Vorpane download - it has no game files in it.");
  passes(1, SDL_SCANCODE_DOWN);
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_ZIP);
  EXPECT_EQ(std::string(out), start.file("b-game.zip"));
}

TEST_F(Browser, SpaceUsesAFolderThatHoldsTheArtworkAndQGivesUp) {
  setup_browser_start(&b);
  EXPECT_EQ(passes(2, SDL_SCANCODE_SPACE), BROWSE_GOING_ON) << "no artwork here";
  make_artwork(start.path);
  EXPECT_EQ(passes(1, SDL_SCANCODE_SPACE), BROWSE_FOLDER);
  EXPECT_EQ(std::string(out), start.path);
  EXPECT_EQ(passes(1, SDL_SCANCODE_Q), BROWSE_NOTHING);
}

TEST_F(Browser, ClicksOpenARowUseTheArtworkBarOrShowTheDiagnostics) {
  for (const char* name : {"a", "b", "c"}) vt::make_dirs(start.file(name));
  setup_browser_start(&b);
  passes(1);
  vt::push_click(300, 94 + 11 * 2 + 5);  // the row of "b"
  EXPECT_EQ(passes(1), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.file("b"));

  plat_log_record.diag_count = 0;
  vt::push_click(300, 460);  // the key help: what the game can see
  passes(1);
  EXPECT_GT(plat_log_record.diag_count, 0) << "the diagnostics page filled its report";
  EXPECT_EQ(plat_shown_palette[SETUP_BAR].g, 0x5000) << "the browser's palette is back";

  vt::push_click(300, 430);  // no artwork here: the bar is not there
  EXPECT_EQ(passes(1), BROWSE_GOING_ON);
  make_artwork(b.folder);
  vt::push_click(300, 430);
  EXPECT_EQ(passes(1), BROWSE_FOLDER);
  EXPECT_EQ(std::string(out), start.file("b"));
}

// Open and back act once per press however long it is held: a held Return
// does not bounce through ".." and back, a held Escape climbs one level.
TEST_F(Browser, OpenAndBackActOncePerPress) {
  vt::make_dirs(start.file("a/b/c"));
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_DOWN);
  ASSERT_EQ(selected_name(), "a");
  hold(SDL_SCANCODE_RETURN, true);
  EXPECT_EQ(passes(40), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.file("a"));
  hold(SDL_SCANCODE_RETURN, false);
  passes(1, SDL_SCANCODE_DOWN);
  passes(1, SDL_SCANCODE_RETURN);
  passes(1, SDL_SCANCODE_DOWN);
  passes(1, SDL_SCANCODE_RETURN);
  ASSERT_EQ(std::string(b.folder), start.file("a/b/c"));
  EXPECT_EQ(passes(40, SDL_SCANCODE_ESCAPE), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.file("a/b"));
  EXPECT_EQ(passes(1, SDL_SCANCODE_ESCAPE), BROWSE_GOING_ON) << "a new press climbs again";
  EXPECT_EQ(std::string(b.folder), start.file("a"));
}

// A key still down from the screen before does nothing until it is let go
// and pressed again.
TEST_F(Browser, AKeyHeldIntoTheBrowserMustBeLetGoFirst) {
  vt::make_dirs(start.file("inner"));
  hold(SDL_SCANCODE_RETURN, true);
  setup_browser_start(&b);
  passes(5);
  EXPECT_EQ(std::string(b.folder), start.path);
  hold(SDL_SCANCODE_RETURN, false);
  passes(1);
  passes(1, SDL_SCANCODE_DOWN);
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_GOING_ON);
  EXPECT_EQ(std::string(b.folder), start.file("inner"));
}

// Taps whose press and release come in one batch of events, as xdotool and
// remote desktops send them.
TEST_F(Browser, TapsWithinOneBatchMoveOpenAndGoBack) {
  vt::make_dirs(start.file("a"));
  vt::make_dirs(start.file("b/c"));
  setup_browser_start(&b);
  passes(1);
  vt::push_key(SDL_SCANCODE_DOWN);
  passes(1);
  EXPECT_EQ(selected_name(), "a");
  vt::push_key(SDL_SCANCODE_UP);
  passes(1);
  // Two downs and a Return in one batch: each down counts, then it opens.
  for (int sc : {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN}) vt::push_key(sc);
  passes(1);
  EXPECT_EQ(std::string(b.folder), start.file("b"));
  vt::push_key(SDL_SCANCODE_ESCAPE);
  passes(1);
  EXPECT_EQ(std::string(b.folder), start.path);
  vt::push_key(SDL_SCANCODE_Q);
  EXPECT_EQ(passes(1), BROWSE_NOTHING);
}

// The gamepad's A opens and its B goes up, as the key help says.
TEST_F(Browser, TheGamepadsAOpensAndItsBGoesUp) {
  const SDL_JoystickID id = vt::attach_test_pad();
  ASSERT_NE(id, 0u);
  vt::make_dirs(start.file("inner"));
  setup_browser_start(&b);
  passes(1);
  ASSERT_TRUE(plat_pad_present());
  SDL_Joystick* pad = SDL_GetJoystickFromID(id);
  const auto press = [&](SDL_GamepadButton button) {
    SDL_SetJoystickVirtualButton(pad, button, true);
    SDL_UpdateJoysticks();
    passes(3);
    SDL_SetJoystickVirtualButton(pad, button, false);
    SDL_UpdateJoysticks();
    passes(1);
  };
  passes(1, SDL_SCANCODE_DOWN);
  press(SDL_GAMEPAD_BUTTON_SOUTH);
  EXPECT_EQ(std::string(b.folder), start.file("inner"));
  press(SDL_GAMEPAD_BUTTON_EAST);
  EXPECT_EQ(std::string(b.folder), start.path);
  EXPECT_EQ(selected_name(), "..") << "B went up, it did not open";
  SDL_DetachVirtualJoystick(id);
  passes(1);
}

// Asked again after a wrong pick, the browser opens where the player left
// it, on the same entry.
TEST_F(Browser, AskedAgainItGoesOnWhereThePlayerWas) {
  vt::make_dirs(start.file("downloads"));
  write_game_zip(start.file("downloads/a-vorpane.zip"));
  write_game_zip(start.file("downloads/b-vorpane.zip"));
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_DOWN);
  passes(1, SDL_SCANCODE_RETURN);
  passes(1, SDL_SCANCODE_DOWN);
  passes(1, SDL_SCANCODE_DOWN);
  ASSERT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_ZIP);
  EXPECT_EQ(std::string(out), start.file("downloads/b-vorpane.zip"));
  setup_browser_resume(&b);
  EXPECT_EQ(std::string(b.folder), start.file("downloads"));
  EXPECT_EQ(selected_name(), "b-vorpane.zip");
  passes(1, SDL_SCANCODE_UP);
  EXPECT_EQ(passes(1, SDL_SCANCODE_RETURN), BROWSE_ZIP);
  EXPECT_EQ(std::string(out), start.file("downloads/a-vorpane.zip"));
}

// Storage that opens up later (a card mounted after the start) takes over
// at the next 30th pass, until the player moves through the folders.
TEST_F(Browser, TheStorageWatchSwitchesToAStartFolderThatOpensLater) {
  SDL_unsetenv_unsafe("HOME");
  setup_browser_start(&b);
  ASSERT_EQ(b.slot, 6);
  EXPECT_STREQ(b.folder, "/");
  SDL_setenv_unsafe("HOME", start.path.c_str(), 1);
  vt::LogCapture log;
  passes(29);
  EXPECT_STREQ(b.folder, "/");
  passes(1);
  EXPECT_EQ(std::string(b.folder), start.path);
  EXPECT_EQ(b.slot, BROWSE_HOME_SLOT);
  EXPECT_TRUE(log.has_line("vorpane: storage opened up - starting at '" + start.path + "'"));
}

TEST_F(Browser, NoStorageWatchOnceThePlayerHasMoved) {
  SDL_unsetenv_unsafe("HOME");
  setup_browser_start(&b);
  passes(1, SDL_SCANCODE_ESCAPE);  // "/" up is still "/", but the player has moved
  SDL_setenv_unsafe("HOME", start.path.c_str(), 1);
  passes(40);
  EXPECT_STREQ(b.folder, "/");
}

TEST_F(Browser, ThePageAsDrawn) {
  vt::make_dirs(start.file("one"));
  make_artwork(start.path);
  setup_list_folder(start.path.c_str());
  setup_status[0] = '\0';
  setup_draw_browser(start.path.c_str(), 1, 0, true);
  EXPECT_EQ(at(34, 94 + 11), SETUP_BAR) << "the selected row's bar";
  EXPECT_EQ(at(34, 94), SETUP_BACKGROUND);
  EXPECT_GT(count_in(40, 107, 40, 8, SETUP_BAR_TEXT), 0) << "\"one/\" on the bar";
  EXPECT_GT(count_in(40, 96, 20, 8, SETUP_TEXT), 0) << "\"..\"";
  EXPECT_EQ(at(34, 426), SETUP_BAR) << "the artwork bar";
  EXPECT_GT(count_in(40, 429, 400, 8, SETUP_NOTICE), 0);
  EXPECT_EQ(count_in(40, 414, 560, 8, SETUP_NOTICE), 0) << "no status line";

  setup_list_folder(start.file("missing").c_str());
  plat_copy(setup_status, sizeof setup_status, "a status");
  setup_draw_browser(start.file("missing").c_str(), 0, 0, false);
  EXPECT_GT(count_in(40, 96, 500, 8, SETUP_DIM), 0) << "why it cannot be opened";
  EXPECT_GT(count_in(40, 110, 500, 8, SETUP_DIM), 0);
  EXPECT_EQ(at(34, 426), SETUP_BACKGROUND);
  EXPECT_GT(count_in(40, 414, 60, 8, SETUP_NOTICE), 0) << "the status line";
  setup_status[0] = '\0';
}

}  // namespace
