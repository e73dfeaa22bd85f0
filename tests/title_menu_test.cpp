// The title menu and the main loop's actions, played through with the
// screen script on the simulated clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "app/startup.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/text.h"
#include "platform/touch.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "screens_fixture.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"

namespace {

class TitleMenu : public vt::ScreensTest {
 protected:
  // Runs the menu; at `leave_at` ms Escape is held, which quits it, unless
  // an earlier step has made it return. Escape is up again afterwards.
  int run_menu(uint64_t leave_at = 5000) {
    vt::screen_script_at(leave_at, [] { vt::hold_key(SDL_SCANCODE_ESCAPE, true); });
    const int result = ui_main_menu();
    vt::hold_key(SDL_SCANCODE_ESCAPE, false);
    return result;
  }
};

TEST_F(TitleMenu, AButtonIsHitDownToItsLowerEdgeAndNotInTheGapBelow) {
  for (int i = 0; i < UI_MENU_BUTTONS; i++) {
    SCOPED_TRACE(i);
    vt::screen_script_start();
    vt::screen_script_at(1000, [i] { vt::push_click(420, 37 + 34 * i); });
    EXPECT_EQ(run_menu(), i);
    EXPECT_LT(vt::screen_script_now(), 5000u);
  }
  for (int i = 0; i < UI_MENU_BUTTONS; i++) {
    SCOPED_TRACE(i);
    vt::screen_script_start();
    bool missed = false;
    vt::screen_script_at(1000, [i] { vt::push_click(420, 38 + 34 * i); });
    vt::screen_script_at(1100, [&] { missed = snd_is_playing(138); });
    EXPECT_EQ(run_menu(), MENU_QUIT);
    EXPECT_TRUE(missed);
  }
}

TEST_F(TitleMenu, ButtonsReachToTheScreensRightEdgeOnly) {
  vt::screen_script_at(1000, [] { vt::push_click(639, 6); });
  EXPECT_EQ(run_menu(), MENU_PLAY);
  vt::screen_script_start();
  vt::screen_script_at(1000, [] { vt::push_click(409, 20); });
  EXPECT_EQ(run_menu(), MENU_QUIT);
}

// Each selector click: (x, y) on the title screen, the value before and the
// value after.
struct SelectorCase {
  int x, y;
  int volume_before, volume_after;
  int music_before, music_after;
};

TEST_F(TitleMenu, SelectorsStepTheirValuesWithinRangeAndAlwaysClick) {
  const SelectorCase cases[] = {
      {420, 240, 3, 2, 1, 1},  // volume down
      {540, 240, 3, 4, 1, 1},  // volume up
      {420, 240, 0, 0, 0, 0},  // volume down at the bottom stays
      {561, 263, 5, 5, 0, 0},  // volume up at the top stays (its corner)
      {485, 280, 2, 2, 1, 0},  // music: the left half lowers
      {486, 280, 2, 2, 0, 1},  // music: from x 486 it raises
      {500, 302, 2, 2, 1, 1},  // music up at 1 stays
  };
  for (const SelectorCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    vt::screen_script_start();
    snd_stop_all();
    sound_volume = c.volume_before;
    music_on = c.music_before;
    bool clicked = false;
    vt::screen_script_at(1000, [&] { vt::push_click(c.x, c.y); });
    vt::screen_script_at(1200, [&] { clicked = snd_is_playing(134); });
    EXPECT_EQ(run_menu(), MENU_QUIT);
    EXPECT_EQ(sound_volume, c.volume_after);
    EXPECT_EQ(music_on, c.music_after);
    EXPECT_TRUE(clicked);
  }
}

TEST_F(TitleMenu, ClicksBesideTheSelectorsMissAndChangeNothing) {
  for (const auto& at : {std::pair<int, int>{562, 240}, {450, 231}, {450, 264}, {409, 280}, {450, 303}}) {
    SCOPED_TRACE(std::to_string(at.first) + "," + std::to_string(at.second));
    vt::screen_script_start();
    snd_stop_all();
    sound_volume = 3;
    music_on = 1;
    bool missed = false;
    vt::screen_script_at(1000, [&] { vt::push_click(at.first, at.second); });
    vt::screen_script_at(1100, [&] { missed = snd_is_playing(138) && !snd_is_playing(134); });
    EXPECT_EQ(run_menu(), MENU_QUIT);
    EXPECT_EQ(sound_volume, 3);
    EXPECT_EQ(music_on, 1);
    EXPECT_TRUE(missed);
  }
}

TEST_F(TitleMenu, LettersChooseTheirResultsInEitherCase) {
  const std::pair<const char*, int> cases[] = {
      {"p", MENU_PLAY}, {"P", MENU_PLAY},         {"i", MENU_INSTRUCTIONS}, {"Z", MENU_RESET_SCORES},
      {"q", MENU_QUIT}, {"o", MENU_OPTIONS_KEY}, {"C", MENU_OPTIONS_KEY},  {"k", MENU_QUIT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    vt::screen_script_start();
    vt::screen_script_at(1000, [&] { vt::push_text(c.first); });
    EXPECT_EQ(run_menu(), c.second);
  }
}

TEST_F(TitleMenu, TypingAXOpensTheAboutBoxThenThePoemBox) {
  int box_at_2s = 0, box_at_4s = 0;
  vt::screen_script_at(1000, [] { vt::push_text("ax"); });
  vt::screen_script_at(2000, [&] {
    box_at_2s = ui_ok_button.x;
    vt::push_click(400, 365);
  });
  vt::screen_script_at(4000, [&] {
    box_at_4s = ui_ok_button.x;
    vt::push_click(300, 400);
  });
  EXPECT_EQ(run_menu(6000), MENU_QUIT);
  EXPECT_EQ(box_at_2s, 383);  // the about box's OK button
  EXPECT_EQ(box_at_4s, 286);  // the poem box's
}

TEST_F(TitleMenu, ReturnHeldAsTheMenuStartsPlaysAtOnce) {
  vt::hold_key(SDL_SCANCODE_RETURN, true);
  EXPECT_EQ(ui_main_menu(), MENU_PLAY);
  EXPECT_LT(vt::screen_script_now(), 1000u);  // the fade in, and no more
}

TEST_F(TitleMenu, ArrowKeysWalkTheButtonsInOrderThenTheSelectors) {
  // The first press focuses the first button (the one nearest the mouse,
  // or the start of the list); each later press moves the focus once.
  SDL_WarpMouseInWindow(plat_video.window, 420, 10);
  std::vector<SDL_Rect> seen;
  uint64_t t = 1000;
  for (int step = 0; step < 7; step++, t += 400) vt::press_noting_focus(t, SDL_SCANCODE_DOWN, &seen);
  vt::press_noting_focus(t, SDL_SCANCODE_LEFT, &seen);
  vt::screen_script_at(t + 300, [] { vt::hold_key(SDL_SCANCODE_SELECT, true); });
  vt::screen_script_at(t + 400, [] { vt::hold_key(SDL_SCANCODE_SELECT, false); });
  sound_volume = 2;
  EXPECT_EQ(run_menu(t + 1000), MENU_QUIT);

  SDL_Rect targets[UI_MENU_TARGETS];
  ui_menu_targets(targets);
  // Down: the six buttons in order, then the volume selector's up half
  // straight below the last button's centre; Left: its down half, which
  // Select then clicks.
  const int order[8] = {0, 1, 2, 3, 4, 5, 7, 6};
  ASSERT_EQ(seen.size(), 8u);
  for (int k = 0; k < 8; k++) {
    EXPECT_EQ(seen[(size_t)k].x, targets[order[k]].x) << k;
    EXPECT_EQ(seen[(size_t)k].y, targets[order[k]].y) << k;
  }
  EXPECT_EQ(sound_volume, 1);
}

// Space on a focused selector presses it and types nothing: no "miss"
// after the selector's click, whether its " " comes with the press or after.
TEST_F(TitleMenu, SpaceOnAFocusedSelectorIsNotAlsoTyped) {
  for (uint64_t text_after : {0, 20}) {
    SCOPED_TRACE(text_after);
    vt::screen_script_start();
    SDL_WarpMouseInWindow(plat_video.window, 420, 10);
    std::vector<SDL_Rect> seen;
    uint64_t t = 1000;
    for (int step = 0; step < 7; step++, t += 400) vt::press_noting_focus(t, SDL_SCANCODE_DOWN, &seen);
    bool selector = false, missed = true;
    vt::screen_script_at(t, [] { vt::hold_key(SDL_SCANCODE_SPACE, true); });
    vt::screen_script_at(t + text_after, [] { vt::push_text(" "); });
    vt::screen_script_at(t + 100, [] { vt::hold_key(SDL_SCANCODE_SPACE, false); });
    vt::screen_script_at(t + 150, [&] {
      selector = snd_is_playing(134);
      missed = snd_is_playing(138);
    });
    sound_volume = 2;
    snd_stop_all();
    EXPECT_EQ(run_menu(t + 500), MENU_QUIT);
    EXPECT_EQ(sound_volume, 3);
    EXPECT_TRUE(selector);
    EXPECT_FALSE(missed);
  }
}

TEST_F(TitleMenu, LeftAloneTwentySecondsTheTitlePlaysADemonstration) {
  cfg_options.enh[ENH_ATTRACT] = true;
  cfg_options.cheat[CHEAT_INVINCIBLE] = true;
  cfg_options.startwave = 7;
  SDL_srand(1);
  int before = -1, during = -1, wave = -1, lives = -1;
  vt::screen_script_at(19500, [&] { before = game.attract_mode; });
  // As the demonstration starts (looked at every 50 ms from 20 s on).
  for (uint64_t t = 20000; t < 24000; t += 50)
    vt::screen_script_at(t, [&] {
      if (during == 1 || !game.attract_mode) return;
      during = game.attract_mode;
      wave = game.wave;
      lives = game.lives;
    });
  vt::screen_script_at(24000, [] { vt::push_click(100, 100); });  // a click ends it
  EXPECT_EQ(run_menu(30000), MENU_QUIT);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(during, 1);
  EXPECT_EQ(wave, 1);
  EXPECT_EQ(lives, 2);
  EXPECT_EQ(game.attract_mode, 0);
  EXPECT_TRUE(cfg_options.cheat[CHEAT_INVINCIBLE]);  // the player's cheats are back
}

TEST_F(TitleMenu, ADemonstrationLeftAloneEndsAfter75Seconds) {
  // The pilot is kept in spare shooters, so that only the time can end it;
  // the seed makes it one game (a wave's end at 75 s would hold the end
  // until its tally is over).
  cfg_options.enh[ENH_ATTRACT] = true;
  game_hooks.before_frame = [] { game.lives = 2; };
  SDL_srand(1);
  uint64_t started = 0, ended = 0;
  for (uint64_t t = 20000; t < 110000; t += 100)
    vt::screen_script_at(t, [&] {
      if (game.attract_mode && !started) started = game.attract_start_ms;
      if (started && !game.attract_mode && !ended) ended = plat_now_ms();
    });
  const int result = run_menu(110000);
  game_hooks.before_frame = nullptr;
  EXPECT_EQ(result, MENU_QUIT);
  ASSERT_GT(started, 0u);
  ASSERT_GT(ended, 0u);
  EXPECT_GE(ended - started, 75000u);
  EXPECT_LT(ended - started, 76000u);  // the last frame and the fade out
}

TEST_F(TitleMenu, WithoutTheAttractModeTheTitleWaitsForever) {
  cfg_options.enh[ENH_ATTRACT] = false;
  bool demonstrated = false;
  for (uint64_t t = 19000; t < 120000; t += 5000)
    vt::screen_script_at(t, [&] { demonstrated = demonstrated || game.attract_mode; });
  EXPECT_EQ(run_menu(120000), MENU_QUIT);
  EXPECT_FALSE(demonstrated);
  EXPECT_GE(vt::screen_script_now(), 120000u);
}

TEST_F(TitleMenu, AnyInputPutsTheDemonstrationOff) {
  // Keys held and typed now and then keep the title from idling out.
  cfg_options.enh[ENH_ATTRACT] = true;
  bool demonstrated = false;
  for (uint64_t t = 15000; t < 60000; t += 15000) {
    vt::screen_script_at(t, [] { vt::push_text(" "); });
    vt::screen_script_at(t + 7000, [] { vt::hold_key(SDL_SCANCODE_LSHIFT, true); });
    vt::screen_script_at(t + 7100, [] { vt::hold_key(SDL_SCANCODE_LSHIFT, false); });
  }
  for (uint64_t t = 1000; t < 60000; t += 1000)
    vt::screen_script_at(t, [&] { demonstrated = demonstrated || game.attract_mode; });
  EXPECT_EQ(run_menu(60000), MENU_QUIT);
  EXPECT_FALSE(demonstrated);
}

void push_mouse_motion(float x, float y) {
  SDL_Event e;
  SDL_zero(e);
  e.motion.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.windowID = SDL_GetWindowID(plat_video.window);
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = 3;
  SDL_PushEvent(&e);
}

// The mouse moved now and then keeps the title from idling out; and a box
// open for longer than the idle time gives the menu its full 20 s again
// when it closes.
TEST_F(TitleMenu, MouseMotionAndABoxClosingRestartTheIdleTime) {
  cfg_options.enh[ENH_ATTRACT] = true;
  uint64_t demonstrated_at = 0;
  for (uint64_t t = 1000; t < 72000; t += 500)
    vt::screen_script_at(t, [&] {
      if (game.attract_mode && !demonstrated_at) demonstrated_at = vt::screen_script_now();
    });
  for (uint64_t t = 5000; t <= 25000; t += 5000)
    vt::screen_script_at(t, [t] { push_mouse_motion(100.0f + t / 1000, 200); });
  vt::screen_script_at(26000, [] { vt::push_text("a"); });  // the about box
  vt::screen_script_at(48000, [] { vt::push_click(300, 300); });
  // Kept in spare shooters so that only the time ends the demonstration.
  game_hooks.before_frame = [] { game.lives = 2; };
  EXPECT_EQ(run_menu(72000), MENU_QUIT);
  game_hooks.before_frame = nullptr;
  EXPECT_GE(demonstrated_at, 68000u);
  EXPECT_LE(demonstrated_at, 70000u);
}

// A finger on the touch screen, in the window's output pixels as fractions.
void push_finger(SDL_EventType type, float x, float y) {
  SDL_Event e;
  SDL_zero(e);
  e.tfinger.type = type;
  e.tfinger.touchID = 1;
  e.tfinger.fingerID = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.windowID = SDL_GetWindowID(plat_video.window);
  SDL_PushEvent(&e);
}

TEST_F(TitleMenu, AGameFromTheMenuIsSteeredByAFingerOnTheTouchStick) {
  cfg_options.touch = true;
  cfg_options.mouse = false;
  cfg_options.keyboard = false;
  int start_x = -1, end_x = -1;
  bool controls_shown = false;
  // The same game every time, and no mushroom in the shooter's row to stop
  // it (the row of y 448).
  SDL_srand(1);
  vt::screen_script_at(1900, [] {
    for (int c = 0; c < FIELD_COLS; c++) game_field.cell[c][448 / 16] = 0;
  });
  vt::screen_script_at(2000, [&] {
    start_x = game.shooter_x >> 16;
    push_finger(SDL_EVENT_FINGER_DOWN, 0.2f, 0.6f);
  });
  // The finger drags right, 3% of the width every 50 ms.
  for (int k = 1; k <= 10; k++)
    vt::screen_script_at(2000 + 50 * (uint64_t)k, [k] { push_finger(SDL_EVENT_FINGER_MOTION, 0.2f + 0.03f * k, 0.6f); });
  vt::screen_script_at(2700, [&] {
    end_x = game.shooter_x >> 16;
    controls_shown = plat_touch_active();
    push_finger(SDL_EVENT_FINGER_UP, 0.5f, 0.6f);
  });
  vt::screen_script_at(3000, [] { vt::hold_key(SDL_SCANCODE_ESCAPE, true); });  // leaves the game
  vt::screen_script_at(3500, [] { vt::hold_key(SDL_SCANCODE_ESCAPE, false); });
  vt::screen_script_at(1000, [] { vt::push_text("p"); });
  app_menu_action(ui_main_menu());
  EXPECT_TRUE(controls_shown);
  EXPECT_GE(start_x, 0);
  EXPECT_GT(end_x, start_x + 20);
  EXPECT_FALSE(plat_input.play);  // touch play is off again on the title
}

TEST_F(TitleMenu, TheMenusTargetsAreItsButtonsAndSelectorHalves) {
  SDL_Rect r[UI_MENU_TARGETS];
  ui_menu_targets(r);
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(r[i].x, 410);
    EXPECT_EQ(r[i].y, 6 + 34 * i);
    EXPECT_EQ(r[i].w, 230);
    EXPECT_EQ(r[i].h, 32);
  }
  const SDL_Rect selectors[4] = {{410, 232, 76, 32}, {486, 232, 76, 32}, {410, 271, 76, 32}, {486, 271, 76, 32}};
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(r[6 + k].x, selectors[k].x);
    EXPECT_EQ(r[6 + k].y, selectors[k].y);
    EXPECT_EQ(r[6 + k].w, selectors[k].w);
    EXPECT_EQ(r[6 + k].h, selectors[k].h);
  }
}

// Reset Scores asks first: OK (a click or Return) writes the default table;
// Cancel (a click, Escape or the back key) leaves the file as it was.
// Alt+Enter, the fullscreen key, is no Return: the box stays until Escape.
TEST_F(TitleMenu, ResettingAsksAndOnlyOKWritesTheDefaultTable) {
  const std::string file = vt::screens_artwork() + "/scores.txt";
  const struct {
    const char* how;
    int click_x, click_y, key;
    bool alt, reset;
  } cases[] = {
      {"click on OK", 440, 258, 0, false, true},
      {"Return", 0, 0, SDL_SCANCODE_RETURN, false, true},
      {"click on Cancel", 350, 258, 0, false, false},
      {"Escape", 0, 0, SDL_SCANCODE_ESCAPE, false, false},
      {"the back key", 0, 0, SDL_SCANCODE_AC_BACK, false, false},
      {"Alt+Return", 0, 0, SDL_SCANCODE_RETURN, true, false},
      {"Alt+keypad Enter", 0, 0, SDL_SCANCODE_KP_ENTER, true, false},
  };
  const bool full_before = (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    plat_copy(high_scores[0].name, sizeof high_scores[0].name, "Ada");
    cfg_write_scores(vt::screens_artwork().c_str());
    const std::string before = vt::read_file(file);
    ASSERT_NE(before.find("Ada\t"), std::string::npos);
    vt::screen_script_start();
    bool asked = false, still_asking = false, full = false;
    vt::screen_script_at(900, [&] {
      // The box's white middle, over the title's picture.
      asked = plat_screen[220 * SCREEN_W + 300] == ui_index(UI_WHITE);
    });
    vt::screen_script_at(1000, [&] {
      if (c.alt) {
        // As the keyboard gives it: Alt down, then the key with Alt in its
        // modifiers, held a moment.
        vt::hold_key(SDL_SCANCODE_LALT, true);
        vt::push_key(c.key, false, SDL_KMOD_LALT);
      }
      if (c.key)
        vt::hold_key(c.key, true);
      else
        vt::push_click(c.click_x, c.click_y);
    });
    vt::screen_script_at(1300, [&] {
      if (c.key) vt::hold_key(c.key, false);
      vt::hold_key(SDL_SCANCODE_LALT, false);
    });
    if (c.alt) {
      vt::screen_script_at(2000, [&] {
        still_asking = plat_screen[220 * SCREEN_W + 300] == ui_index(UI_WHITE);
        full = (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
        vt::hold_key(SDL_SCANCODE_ESCAPE, true);
      });
      vt::screen_script_at(2300, [&] { vt::hold_key(SDL_SCANCODE_ESCAPE, false); });
    }
    app_menu_action(MENU_RESET_SCORES);
    EXPECT_TRUE(asked);
    EXPECT_LT(vt::screen_script_now(), 3000u);
    if (c.alt) {
      EXPECT_TRUE(still_asking) << "Alt+Enter answered the box";
      EXPECT_NE(full, full_before) << "Alt+Enter did not toggle fullscreen";
      SDL_SetWindowFullscreen(plat_video.window, full_before);
      SDL_SyncWindow(plat_video.window);
    }
    const std::vector<std::string> lines = vt::split_lines(vt::read_file(file));
    if (!c.reset) {
      EXPECT_EQ(vt::read_file(file), before);
      continue;
    }
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 0; i < 10; i++)
      EXPECT_EQ(lines[(size_t)i + 2], "Brindlex SW\t" + std::to_string(10000 - 1000 * i) + "\t1");
  }
}

// The volume and music chosen on the title reach scores.txt at once, so a
// session without a high score keeps them too.
TEST_F(TitleMenu, TheSelectorsReachTheScoresFile) {
  const std::string file = vt::screens_artwork() + "/scores.txt";
  sound_volume = 3;
  music_on = 1;
  vt::screen_script_start();
  vt::screen_script_at(1000, [] { vt::push_click(540, 240); });  // volume up
  vt::screen_script_at(1500, [] { vt::push_click(420, 280); });  // music off
  EXPECT_EQ(run_menu(), MENU_QUIT);
  const std::vector<std::string> lines = vt::split_lines(vt::read_file(file));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "volume 4");
  EXPECT_EQ(lines[1], "music 0");
}

TEST_F(TitleMenu, OtherResultsDoNothing) {
  const std::string before = vt::read_file(vt::screens_artwork() + "/scores.txt");
  for (int result : {7, -1, 100}) app_menu_action(result);
  EXPECT_EQ(vt::screen_script_now(), 0u);
  EXPECT_EQ(vt::read_file(vt::screens_artwork() + "/scores.txt"), before);
}

}  // namespace
