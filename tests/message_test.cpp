// Message screens and the native pickers, headless: the wrapping of the
// text, the page drawn once, what dismisses it, and the pickers' waiting
// loop with a dialog that answers from another thread, late, or never.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "gfx_fixtures.h"
#include "log_capture.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "screen_script.h"
#include "setup/diagnostics.h"
#include "setup/message_page.h"
#include "test_support.h"

namespace {

std::vector<std::string> wrap(const std::string& text) {
  SetupWrappedText w;
  setup_wrap_message(text.c_str(), &w);
  return std::vector<std::string>(w.lines, w.lines + w.count);
}

TEST(MessageWrap, TextWithoutBlanksIsCutEvery93Characters) {
  const std::string text(200, 'x');
  const std::vector<std::string> lines = wrap(text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 93u);
  EXPECT_EQ(lines[1].size(), 93u);
  EXPECT_EQ(lines[2].size(), 14u);
}

TEST(MessageWrap, LinesBreakAtTheLastBlankAndTheNextLineSkipsBlanks) {
  // 90 letters, a blank, then "abcdef  ghi": the first line ends before the
  // blank, the second starts at "abcdef".
  const std::string text = std::string(90, 'a') + " abcdef  ghi";
  const std::vector<std::string> lines = wrap(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(90, 'a'));
  EXPECT_EQ(lines[1], "abcdef  ghi");
}

TEST(MessageWrap, ABlankInTheFirstPlaceDoesNotCountAsABreak) {
  const std::string text = " " + std::string(120, 'b');
  const std::vector<std::string> lines = wrap(text);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " " + std::string(92, 'b'));
  EXPECT_EQ(lines[1], std::string(28, 'b'));
}

TEST(MessageWrap, TwentyLinesWorthShowTwelve) {
  std::string text;
  for (int i = 0; i < 20; i++) text += std::string(80, (char)('a' + i)) + " ";
  const std::vector<std::string> lines = wrap(text);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], std::string(80, 'a'));
  EXPECT_EQ(lines[11], std::string(80, 'l'));
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

std::string wrapped(const std::string& text, size_t width, size_t size = 4096) {
  std::vector<char> buf(size);
  plat_wrap_text(buf.data(), buf.size(), text.c_str(), width);
  return buf.data();
}

// The system's message box gets its text in lines: SDL's own box on X11
// never wraps, and one line of a long message made it wider than a
// 1920-pixel screen, its text cut off mid-sentence.
TEST(MessageWrap, TheSystemBoxGetsLinesThatFitAScreen) {
  const std::string message =
      "This build does not include the game's artwork, fonts or sounds - they are Brindlex "
      "Software's. Choose the Vorpane 1.0.3 zip you downloaded and the game will make its own "
      "from it. (Cancel to choose a folder of artwork made with vorpane-extract-assets "
      "instead.)";
  const std::vector<std::string> lines = split_lines(wrapped(message, PLAT_MESSAGE_BOX_WIDTH));
  ASSERT_EQ(lines.size(), 4u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), PLAT_MESSAGE_BOX_WIDTH) << line;
    EXPECT_GT(line.size(), PLAT_MESSAGE_BOX_WIDTH / 2) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, message) << "only blanks became line breaks";
}

TEST(MessageWrap, LineFeedsLettersAndTheBuffersEnd) {
  const struct {
    std::string text;
    size_t width, size;
    std::string wrapped;
  } cases[] = {
      {"one two three", 8, 64, "one two\nthree"},
      // The break is the last blank among the first width bytes, even with
      // a blank just after them.
      {"one two three", 7, 64, "one\ntwo\nthree"},
      {"one two three", 4, 64, "one\ntwo\nthre\ne"},
      {"first\nsecond line", 40, 64, "first\nsecond line"},
      {"a\n\nb", 40, 64, "a\n\nb"},
      {"   lead", 4, 64, "  \nlead"},
      {" leading", 4, 64, " lea\nding"},
      {"abcdefghij", 4, 64, "abcd\nefgh\nij"},
      // A path without blanks is cut between letters, never inside one
      // (each "é" is two bytes).
      {"/h/\xc3\xa9\xc3\xa9\xc3\xa9", 6, 64, "/h/\xc3\xa9\n\xc3\xa9\xc3\xa9"},
      {"one two three", 8, 10, "one two\nt"},
      {"", 7, 8, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wrapped(c.text, c.width, c.size), c.wrapped) << c.text << " at " << c.width;
}

void push_tap(int sc) {
  SDL_Event e;
  SDL_zero(e);
  e.key.type = SDL_EVENT_KEY_DOWN;
  e.key.scancode = (SDL_Scancode)sc;
  e.key.down = true;
  SDL_PushEvent(&e);
  e.key.type = SDL_EVENT_KEY_UP;
  e.key.down = false;
  SDL_PushEvent(&e);
}

void push_text(const char* text) {
  SDL_Event e;
  SDL_zero(e);
  e.text.type = SDL_EVENT_TEXT_INPUT;
  e.text.text = text;
  SDL_PushEvent(&e);
}

class Message : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    plat_clear_input();
    plat_use_simulated_clock(50000);
  }
  void TearDown() override {
    for (int sc : {4, 20, 40, 44, 79, 81, 82}) plat_input_seam_hold_key(sc, false);
    plat_clear_input();
    plat_picker_seam.show = nullptr;
    plat_use_real_clock();
  }
};

// Headless, the system has no message box: the page is drawn once with the
// message palette and the call returns without waiting.
TEST_F(Message, HeadlessThePageIsDrawnOnceAndNotWaitedFor) {
  vt::LogCapture log;
  std::memset(plat_screen, 9, sizeof plat_screen);
  const uint64_t before = plat_now_ms();
  setup_message("A title", std::string(100, 'w').c_str());
  EXPECT_EQ(plat_now_ms(), before) << "nothing waited";
  EXPECT_TRUE(log.has_line("A title: " + std::string(100, 'w')));
  // Background, the gold title at (40, 60) in the big font, the grey text
  // from (40, 100), the gold help lines at 438 and 450.
  using gfxt::at;
  EXPECT_EQ(at(5, 5), 1);
  int title = 0, text = 0, help = 0, other = 0;
  for (int y = 0; y < SCREEN_H; y++)
    for (int x = 0; x < SCREEN_W; x++) {
      const uint8_t v = at(x, y);
      if (v == 3 && y >= 60 && y < 76) title++;
      else if (v == 2 && y >= 100 && y < 124) text++;
      else if (v == 3 && y >= 438 && y < 458) help++;
      else if (v != 1) other++;
    }
  EXPECT_GT(title, 0);
  EXPECT_GT(text, 0);
  EXPECT_GT(help, 0);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(plat_shown_palette[1].b, 0x2600);
  EXPECT_EQ(plat_shown_palette[3].g, 0xD800);
  EXPECT_EQ(plat_shown_palette[200].r, 0);
}

TEST_F(Message, ArrowKeysDoNotDismissThePageTypingALetterDoes) {
  const uint64_t shown = plat_now_ms();
  plat_input_seam_hold_key(82, true);  // Up
  plat_input_seam_hold_key(81, true);  // Down
  EXPECT_FALSE(setup_message_dismissed(shown));
  plat_input_seam_hold_key(82, false);
  plat_input_seam_hold_key(81, false);

  SDL_Event e;
  SDL_zero(e);
  e.text.type = SDL_EVENT_TEXT_INPUT;
  e.text.text = "k";
  SDL_PushEvent(&e);
  EXPECT_TRUE(setup_message_dismissed(shown));
  EXPECT_FALSE(setup_message_dismissed(shown)) << "the character was taken";
}

TEST_F(Message, HeldKeysThatDismissAndTheTwoMinuteLimit) {
  const uint64_t shown = plat_now_ms();
  for (int sc : {40, 41, 44, 20}) {  // Return, Escape, Space, Q
    plat_input_seam_hold_key(sc, true);
    EXPECT_TRUE(setup_message_dismissed(shown)) << sc;
    plat_input_seam_hold_key(sc, false);
    push_tap(sc);  // press and release in one batch
    EXPECT_TRUE(setup_message_dismissed(shown)) << "tapped " << sc;
  }
  plat_input_seam_hold_key(4, true);  // A: not among them
  EXPECT_FALSE(setup_message_dismissed(shown));
  plat_input_seam_hold_key(4, false);
  plat_clear_input();
  plat_delay_ms(120000);
  EXPECT_FALSE(setup_message_dismissed(shown));
  plat_delay_ms(1);
  EXPECT_TRUE(setup_message_dismissed(shown));
}

// Escape or Q that gave up on the screen before is still down when the page
// appears: the page listens only once it is let go, and drops what came
// before.
TEST_F(Message, KeysStillDownFromBeforeAreLetGoFirst) {
  SetupMessageWait wait = {plat_now_ms(), false};
  plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, true);
  for (int i = 0; i < 3; i++) EXPECT_EQ(setup_message_pass(&wait), SETUP_MESSAGE_WAITING);
  plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, false);
  push_text("q");
  EXPECT_EQ(setup_message_pass(&wait), SETUP_MESSAGE_WAITING) << "typed before it listened";
  EXPECT_TRUE(wait.listening);
  push_tap(SDL_SCANCODE_Q);
  EXPECT_EQ(setup_message_pass(&wait), SETUP_MESSAGE_DISMISSED);
}

// D asks for the diagnostics page although it also types "d", and the page
// does not take that "d" for its own dismissal.
TEST_F(Message, DOpensTheDiagnosticsAndItsLetterIsDropped) {
  SetupMessageWait wait = {plat_now_ms(), true};
  push_tap(SDL_SCANCODE_D);
  push_text("d");
  EXPECT_EQ(setup_message_pass(&wait), SETUP_MESSAGE_DIAGNOSTICS);
  setup_diag_page();  // headless: drawn once
  char c;
  EXPECT_FALSE(plat_take_char(&c)) << "the letter was left for the diagnostics page";
  for (SDL_Scancode sc : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}) {
    push_tap(sc);
    EXPECT_EQ(setup_message_pass(&wait), SETUP_MESSAGE_DIAGNOSTICS) << sc;
  }
}

TEST_F(Message, HeadlessBothPickersReturnNothingAtOnce) {
  plat_picker_seam.show = [](PlatPickerKind, SDL_DialogFileCallback, void*, const char*) {
    FAIL() << "no dialog is shown headless";
  };
  char buf[64] = "untouched";
  EXPECT_FALSE(plat_pick_zip(buf, sizeof buf));
  EXPECT_FALSE(plat_pick_folder(buf, sizeof buf));
  EXPECT_STREQ(buf, "untouched");
}

// The dialog answers on a thread of its own while the loop waits.
TEST_F(Message, AnAnswerFromAnotherThreadIsCopiedOutCut) {
  plat_use_real_clock();
  plat_picker_seam.show = [](PlatPickerKind kind, SDL_DialogFileCallback cb, void* userdata,
                             const char*) {
    EXPECT_EQ(kind, PLAT_PICK_ZIP);
    std::thread([cb, userdata] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const char* files[] = {"/far/away/Vorpane 1.0.3.zip", "/second.zip", nullptr};
      cb(userdata, files, 0);
    }).detach();
  };
  char buf[12];
  EXPECT_TRUE(plat_run_picker(PLAT_PICK_ZIP, buf, sizeof buf));
  EXPECT_STREQ(buf, "/far/away/V");
}

TEST_F(Message, ACancelledDialogGivesNothing) {
  plat_picker_seam.show = [](PlatPickerKind, SDL_DialogFileCallback cb, void* userdata,
                             const char*) {
    cb(userdata, nullptr, 0);  // SDL's answer to a failure or a cancel
  };
  char buf[64] = "untouched";
  EXPECT_FALSE(plat_run_picker(PLAT_PICK_FOLDER, buf, sizeof buf));
  EXPECT_STREQ(buf, "untouched");
}

// A dialog that keeps its callback and answers only when told, as a slow
// system does; it may close the window as it opens.
struct LateDialog {
  static SDL_DialogFileCallback callback;
  static void* userdata;
  static bool close_window;
  static void show(PlatPickerKind, SDL_DialogFileCallback cb, void* data, const char*) {
    callback = cb;
    userdata = data;
    if (!close_window) return;
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_EVENT_QUIT;
    SDL_PushEvent(&quit);
  }
  static void answer(const char* path) {
    const char* files[] = {path, nullptr};
    callback(userdata, files, 0);
  }
};
SDL_DialogFileCallback LateDialog::callback;
void* LateDialog::userdata;
bool LateDialog::close_window;

// A window closed while the dialog is open gives the picker up; the program
// (this test) goes on, and the dialog's late answer is ignored.
TEST_F(Message, ClosingTheWindowGivesThePickerUpAndALateAnswerIsIgnored) {
  LateDialog::close_window = true;
  plat_picker_seam.show = LateDialog::show;
  char buf[64] = "untouched";
  EXPECT_FALSE(plat_run_picker(PLAT_PICK_ZIP, buf, sizeof buf));
  LateDialog::answer("/late.zip");
  EXPECT_STREQ(buf, "untouched");
}

TEST_F(Message, ADialogLeftOpenIsGivenUpAfterFiveMinutes) {
  LateDialog::close_window = false;
  plat_picker_seam.show = LateDialog::show;
  char buf[64] = "untouched";
  vt::screen_script_guard_allow(301000);
  const uint64_t start = plat_now_ms();
  EXPECT_FALSE(plat_run_picker(PLAT_PICK_ZIP, buf, sizeof buf));
  EXPECT_GT(plat_now_ms() - start, 300000u);
  EXPECT_LT(plat_now_ms() - start, 300100u);
  LateDialog::answer("/late.zip");  // long after, from the dialog's thread
  EXPECT_STREQ(buf, "untouched");
}

}  // namespace
