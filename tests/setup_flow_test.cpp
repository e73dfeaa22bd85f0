// The offer to make the artwork: the "Found your copy" screen's answers,
// the progress screen (its bar, its 14-line log, its redraw pace) and
// making the artwork from the stand-in download, a damaged download, and
// with nowhere to write.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "artwork_fixture.h"
#include "demo_download.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pad.h"
#include "platform/platform.h"
#include "private_home.h"
#include "screen_script.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "setup/flow.h"
#include "test_support.h"

namespace {

using gfxt::at;
using gfxt::count_in;

std::string line_of(const std::string& path) {
  char out[PLAT_LINE_BYTES];
  setup_path_line(path.c_str(), out, sizeof out);
  return out;
}

std::string numbered(int n) {
  std::string s;
  for (int i = 0; (int)s.size() < n; i++) s += (char)('0' + i % 10);
  return s;
}

TEST(SetupPathLine, LongPathsShowTheirEnd) {
  EXPECT_EQ(line_of(numbered(88)), numbered(88));
  const std::string p100 = numbered(100);
  EXPECT_EQ(line_of(p100), "..." + p100.substr(15));
  EXPECT_EQ(line_of(p100).size(), 88u);
  // However long, the end of the path shows: the zip's or folder's name.
  for (int n : {109, 110, 300, 1199}) {
    const std::string p = numbered(n - 8) + "/vpn.zip";
    EXPECT_EQ(line_of(p), "..." + p.substr(p.size() - 85)) << n;
  }
}

class SetupFlow : public testing::Test {
 protected:
  void SetUp() override {
    vt::use_private_home();
    ASSERT_TRUE(vt::platform_up());
    plat_use_simulated_clock(70000);
    plat_clear_input();
    saved = art_places;
  }
  void TearDown() override {
    for (int sc : {5, 20, 40, 41, 44, 88}) plat_input_seam_hold_key(sc, false);
    plat_clear_input();
    plat_use_real_clock();
    art_places = saved;
  }
  ArtPlaces saved;
};

TEST_F(SetupFlow, HeadlessTheOfferIsDeclinedWithoutDrawing) {
  std::memset(plat_screen, 9, sizeof plat_screen);
  EXPECT_FALSE(setup_confirm_zip("/somewhere/vorpane.zip"));
  EXPECT_EQ(at(320, 240), 9);
}

TEST_F(SetupFlow, HeldKeysAnswerTheOffer) {
  const struct {
    int scancode;
    SetupAnswer answer;
  } cases[] = {{40, SETUP_YES}, {88, SETUP_YES}, {44, SETUP_YES}, {41, SETUP_NO},
               {5, SETUP_NO},   {20, SETUP_NO},  {4, SETUP_WAITING}};
  for (const auto& c : cases) {
    plat_input_seam_hold_key(c.scancode, true);
    EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), c.answer) << c.scancode;
    plat_input_seam_hold_key(c.scancode, false);
    plat_clear_input();
    // A tap whose press and release come in one batch: the state never
    // shows the key down.
    vt::push_key(c.scancode);
    EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), c.answer) << "tapped " << c.scancode;
    plat_clear_input();
  }
  plat_input_seam_hold_key(44, true);
  plat_input_seam_hold_key(20, true);
  EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), SETUP_YES) << "yes wins";
}

// The press that answers is not left for the intro, which a pending key
// press cuts short.
TEST_F(SetupFlow, TheAnsweringKeyPressIsNotLeftPending) {
  vt::push_key(40);
  plat_input_seam_hold_key(40, true);
  EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), SETUP_YES);
  EXPECT_FALSE(plat_take_keypress());
}

// The "Make the artwork now" band reaches down to y 231; below it, until
// the other choice at 280, clicks do nothing.
TEST_F(SetupFlow, ClickBandsOfTheOffer) {
  const struct {
    int y;
    SetupAnswer answer;
  } cases[] = {{194, SETUP_WAITING}, {195, SETUP_YES}, {231, SETUP_YES}, {232, SETUP_WAITING},
               {250, SETUP_WAITING}, {279, SETUP_WAITING}, {280, SETUP_NO}, {470, SETUP_NO}};
  setup_confirm_pass("/a/vorpane.zip");  // a first present lays the window out
  for (const auto& c : cases) {
    vt::push_click(320, c.y);
    EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), c.answer) << c.y;
  }
  plat_input_seam_hold_key(40, true);
  vt::push_click(320, 300);
  EXPECT_EQ(setup_confirm_pass("/a/vorpane.zip"), SETUP_YES) << "a held yes beats a click on no";
}

TEST_F(SetupFlow, TheOfferScreenAsDrawn) {
  setup_confirm_pass("/a/vorpane.zip");
  EXPECT_EQ(at(5, 5), SETUP_BACKGROUND);
  EXPECT_EQ(at(34, 200), SETUP_BAR);   // the "Make the artwork now" bar
  EXPECT_EQ(at(605, 225), SETUP_BAR);
  EXPECT_EQ(at(606, 225), SETUP_BACKGROUND);
  EXPECT_EQ(at(34, 290), SETUP_BACKGROUND);  // the other choice has no bar of its own
}

// A note says why the artwork is made again: up to four lines in the
// notice colour between the offer's words and its bar.
TEST_F(SetupFlow, TheOffersNoteShowsBetweenItsWordsAndItsBar) {
  setup_confirm_pass("/a/vorpane.zip");
  EXPECT_EQ(count_in(0, 144, SCREEN_W, 56, SETUP_NOTICE), 0) << "no note, nothing there";
  // Four lines' worth: the fourth is not shown.
  std::string note;
  for (int i = 0; i < 4; i++) note += std::string(90, (char)('a' + i)) + " ";
  setup_confirm_pass("/a/vorpane.zip", note.c_str());
  for (int line = 0; line < SETUP_NOTE_LINES; line++)
    EXPECT_GT(count_in(40, 154 + 12 * line, 560, 8, SETUP_NOTICE), 0) << line;
  EXPECT_EQ(count_in(0, 190, SCREEN_W, 10, SETUP_NOTICE), 0) << "the bar stays clear";
  EXPECT_EQ(count_in(0, 140, SCREEN_W, 14, SETUP_NOTICE), 0) << "the offer's words stay clear";
  // Its line feeds break it.
  setup_confirm_pass("/a/vorpane.zip", "one\ntwo");
  EXPECT_GT(count_in(40, 154, 30, 8, SETUP_NOTICE), 0);
  EXPECT_GT(count_in(40, 166, 30, 8, SETUP_NOTICE), 0);
  EXPECT_EQ(count_in(60, 154, 540, 20, SETUP_NOTICE), 0);
  EXPECT_EQ(count_in(0, 144, 40, 56, SETUP_NOTICE), 0);
  EXPECT_EQ(count_in(600, 144, 40, 56, SETUP_NOTICE), 0) << "93 characters fit the page";
  EXPECT_EQ(at(34, 200), SETUP_BAR);
}

// The bar is 558 pixels inside its frame at 70 steps; 35 steps fill half.
TEST_F(SetupFlow, TheProgressBarFollowsTheSteps) {
  SetupProgress p = {};
  const struct {
    int steps, filled;
  } cases[] = {{0, 0}, {35, 279}, {69, 546}, {70, 558}, {200, 558}};
  for (const auto& c : cases) {
    p.steps = c.steps;
    setup_draw_progress(&p, "Making the artwork...");
    EXPECT_EQ(at(40, 115), SETUP_DIM) << c.steps;
    if (c.filled > 0) {
      EXPECT_EQ(at(41 + c.filled - 1, 115), SETUP_NOTICE) << c.steps;
    }
    EXPECT_EQ(at(41 + c.filled, 115), SETUP_DIM) << c.steps;
    EXPECT_EQ(at(41 + c.filled, 110), SETUP_DIM) << "the frame's top row, " << c.steps;
  }
}

TEST_F(SetupFlow, TheLogKeepsTheNewest14LinesAndShowsTheNewestBright) {
  SetupProgress p = {};
  for (int i = 1; i <= 15; i++) setup_progress(&p, ("line " + std::to_string(i)).c_str());
  ASSERT_EQ(p.line_count, 14);
  EXPECT_STREQ(p.lines[0], "line 2");
  EXPECT_STREQ(p.lines[13], "line 15");
  // Row 13 (y 287) holds the newest line in the main colour, row 12 the
  // one before in the secondary colour.
  int bright = 0, dim = 0;
  for (int x = 40; x < 120; x++)
    for (int y = 0; y < 8; y++) {
      bright += at(x, 144 + 11 * 13 + y) == SETUP_TEXT;
      dim += at(x, 144 + 11 * 12 + y) == SETUP_DIM;
    }
  EXPECT_GT(bright, 0);
  EXPECT_GT(dim, 0);

  const std::string long_line(300, 'L');
  setup_progress(&p, long_line.c_str());
  EXPECT_EQ(std::strlen(p.lines[13]), 109u);
}

TEST_F(SetupFlow, AllDoneTakesThe14thPlaceOrComesAfterFewerLines) {
  SetupProgress p = {};
  for (int i = 1; i <= 3; i++) setup_progress(&p, ("line " + std::to_string(i)).c_str());
  setup_progress_done(&p);
  EXPECT_EQ(p.line_count, 4);
  EXPECT_STREQ(p.lines[2], "line 3");
  EXPECT_STREQ(p.lines[3], "All done.");
  EXPECT_EQ(p.steps, PROGRESS_STEPS);

  for (int i = 4; i <= 20; i++) setup_progress(&p, ("line " + std::to_string(i)).c_str());
  setup_progress_done(&p);
  EXPECT_EQ(p.line_count, 14);
  EXPECT_STREQ(p.lines[0], "line 7");
  EXPECT_STREQ(p.lines[12], "line 19");
  EXPECT_STREQ(p.lines[13], "All done.");
}

// Plain steps redraw at most every 40 ms; a line always redraws.
TEST_F(SetupFlow, PlainStepsRedrawAtMostEvery40Ms) {
  SetupProgress p = {};
  setup_progress(&p, "start");
  const uint64_t drawn = p.last_draw_ms;
  EXPECT_EQ(drawn, plat_now_ms());
  plat_delay_ms(39);
  setup_progress(&p, nullptr);
  EXPECT_EQ(p.steps, 1);
  EXPECT_EQ(p.last_draw_ms, drawn);
  plat_delay_ms(1);
  setup_progress(&p, nullptr);
  EXPECT_EQ(p.steps, 2);
  EXPECT_EQ(p.last_draw_ms, drawn + 40);
  plat_delay_ms(5);
  setup_progress(&p, "a line");
  EXPECT_EQ(p.last_draw_ms, drawn + 45);
}

std::string fake_base;
const char* base_path() { return fake_base.c_str(); }
char* no_pref(const char*, const char*) { return nullptr; }

TEST_F(SetupFlow, TheStandInDownloadBecomesTheArtworkBesideTheProgram) {
  plat_use_real_clock();  // the closing 700 ms are waited in passes of 1 ms
  vt::TempDir program;
  fake_base = program.path + "/";
  art_places.base_path = base_path;
  vt::LogCapture log;
  char out[PLAT_PATH_BYTES] = "";
  ASSERT_TRUE(setup_make_artwork(VORPANE_BUILD_DIR "/demo/vorpane-demo.zip", out, sizeof out));
  EXPECT_EQ(std::string(out), fake_base + "vorpane_classic_assets");
  EXPECT_TRUE(vt::file_exists(std::string(out) + "/spr/shooter.bmp"));
  EXPECT_TRUE(vt::file_exists(std::string(out) + "/scores.txt"));
  EXPECT_TRUE(log.has_line("convert: done: 249 files"));
  EXPECT_EQ(at(598, 115), SETUP_NOTICE) << "the bar is full at the end";
  EXPECT_GT(count_in(40, 40, 48, 16, SETUP_TITLE), 0) << "\"Done\"";
  EXPECT_EQ(count_in(88, 40, 300, 16, SETUP_TITLE), 0) << "\"Done\" and no more";
  EXPECT_EQ(plat_shown_palette[SETUP_TITLE].r, 0x60FF);
}

TEST_F(SetupFlow, ADamagedDownloadIsReportedAndItsPartsStay) {
  plat_use_real_clock();
  vt::TempDir program, dl;
  fake_base = program.path + "/";
  art_places.base_path = base_path;
  vt::write_file(dl.file("vorpane.zip"), demo_download_zip_cut_short());
  vt::LogCapture log;
  char out[PLAT_PATH_BYTES] = "untouched";
  EXPECT_FALSE(setup_make_artwork(dl.file("vorpane.zip").c_str(), out, sizeof out));
  EXPECT_STREQ(out, "untouched");
  const std::string reason = "a resource fork is not in the format I know";
  EXPECT_TRUE(log.has_line("vorpane: could not make the artwork: " + reason));
  EXPECT_TRUE(log.has_line("Cannot make the artwork: " + reason));
  EXPECT_TRUE(vt::file_exists(fake_base + "vorpane_classic_assets/spr/shooter.bmp"))
      << "what was written before the failure stays";
}

TEST_F(SetupFlow, WithNowhereToWriteNoProgressScreenIsShown) {
  fake_base = "/dev/null/";  // a folder cannot be made under a file
  art_places.base_path = base_path;
  art_places.pref_path = no_pref;
  vt::LogCapture log;
  const uint32_t logged = plat_log_record.count;
  std::memset(plat_screen, 9, sizeof plat_screen);
  char out[PLAT_PATH_BYTES] = "untouched";
  EXPECT_FALSE(setup_make_artwork(VORPANE_BUILD_DIR "/demo/vorpane-demo.zip", out, sizeof out));
  EXPECT_STREQ(out, "untouched");
  // The tool and the notes as this build ships them.
  EXPECT_TRUE(log.has_line(
      "Cannot make the artwork: The game could not find anywhere it is allowed to write files. "
#if defined(_WIN32)
      "Make the artwork on a computer with extract_assets.exe instead - see README.txt."));
#else
      "Make the artwork on a computer with extract_assets instead - see README.md."));
#endif
  // The message alone enters the log ring: nothing was tried.
  EXPECT_EQ(plat_log_record.count, logged + 1);
  EXPECT_EQ(std::string(plat_log_line(plat_log_held() - 1)).rfind("Cannot make the artwork: ", 0), 0u);
  for (int i = 0; i < SCREEN_PIXELS; i++)
    ASSERT_TRUE(plat_screen[i] != SETUP_TITLE && plat_screen[i] != SETUP_NOTICE)
        << "the progress screen was drawn";
}

// A folder that held artwork but did not load sends the player to "Found
// your copy" with a note: the first file that failed, how many more did, and
// what becomes of the scores and options.
TEST_F(SetupFlow, TheNoteNamesTheDamagedFileAndWhatIsKept) {
  vt::TempDir program, elsewhere;
  fake_base = program.path + "/";
  art_places.base_path = base_path;
  art_places.installed = false;
  const std::string own = fake_base + "vorpane_classic_assets";  // where new artwork goes
  vt::write_artwork(own);
  vt::write_artwork(elsewhere.path);
  const std::string keeps = "Making it again keeps your scores and options.";
  const std::string leaves =
      "New artwork goes to a folder of the game's own; your scores and options stay in the old "
      "one.";
  // The first line names the folder by its last 45 characters when long.
  auto lead = [](const std::string& folder) {
    const std::string shown =
        folder.size() > 48 ? "..." + folder.substr(folder.size() - 45) : folder;
    return "Your artwork in " + shown + " did not load:\n";
  };
  const struct {
    std::string folder;
    std::vector<std::string> broken;
    std::string note;  // after the line that names the folder
  } cases[] = {
      {own, {"spr/flea.spr"}, "spr/flea.spr is missing or damaged.\n" + keeps},
      {own, {"ending.bmp", "cursor_hand.cur"},
       "ending.bmp is missing or damaged, and one other file too.\n" + keeps},
      {own, {"font_geneva9.fnt", "poem.txt", "about_1.txt", "dialog_icon.bmp"},
       "font_geneva9.fnt is missing or damaged, and 3 other files too.\n" + keeps},
      // The same folder however it is spelt.
      {program.path + "//vorpane_classic_assets/", {"paused.bmp"},
       "paused.bmp is missing or damaged.\n" + keeps},
      {elsewhere.path, {"strings.txt"}, "strings.txt is missing or damaged.\n" + leaves},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    for (const std::string& f : c.broken)
      vt::write_file(c.folder + "/" + f, std::string("damaged"));
    char note[SETUP_NOTE_BYTES];
    vt::LogCapture log;
    ASSERT_FALSE(art_load_all(c.folder.c_str()));
    setup_remake_note(c.folder.c_str(), note, sizeof note);
    EXPECT_EQ(std::string(note), lead(c.folder) + c.note);
    // The folder comes last: a long one is cut at the log line's end.
    EXPECT_TRUE(log.has("vorpane: damaged artwork: " + c.broken[0] + " did not load in '" +
                        c.folder.substr(0, 20)));
    vt::write_artwork(c.folder);  // mended for the next case
  }

  // No note where there was nothing to damage, or nothing is damaged.
  char note[SETUP_NOTE_BYTES] = "untouched";
  for (const std::string& folder : {program.file("not-there"), own}) {
    vt::LogCapture quiet;
    art_load_all(folder.c_str());
    setup_remake_note(folder.c_str(), note, sizeof note);
    EXPECT_STREQ(note, "") << folder;
  }
}

}  // namespace
