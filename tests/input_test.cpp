// The event pump and the input queries, fed with pushed events in a
// headless window.
#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

void push(SDL_Event e) { ASSERT_TRUE(SDL_PushEvent(&e)); }

void push_text(const char* text) {
  SDL_Event e{};
  e.type = SDL_EVENT_TEXT_INPUT;
  e.text.text = text;  // SDL copies pushed text events
  push(e);
}

void push_key(SDL_Scancode sc, bool repeat = false, SDL_Keymod mod = SDL_KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_DOWN;
  e.key.scancode = sc;
  e.key.mod = mod;
  e.key.down = true;
  e.key.repeat = repeat;
  push(e);
}

void push_release(SDL_Scancode sc, SDL_Keymod mod = SDL_KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_UP;
  e.key.scancode = sc;
  e.key.mod = mod;
  push(e);
}

bool fullscreen() {
  plat_pump_events();
  SDL_SyncWindow(plat_video.window);
  return (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// A tap as it comes from a fast typist, a remote desktop or xdotool: the
// press and the release in one batch, so the keyboard state never shows it.
void push_tap(SDL_Scancode sc) {
  push_key(sc);
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_UP;
  e.key.scancode = sc;
  push(e);
}

void push_button(Uint8 button, bool down, float x = 0, float y = 0, SDL_MouseID which = 1) {
  SDL_Event e{};
  e.type = down ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
  e.button.button = button;
  e.button.down = down;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  push(e);
}

void push_motion(float xrel, float yrel, SDL_MouseID which = 1) {
  SDL_Event e{};
  e.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.which = which;
  e.motion.xrel = xrel;
  e.motion.yrel = yrel;
  push(e);
}

class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    plat_configure(plat_default_settings());
    plat_set_touch_play(false);
    plat_clear_input();
    plat_input.middle_down = false;
    plat_layout = plat_compute_layout({SCREEN_W, SCREEN_H, 1.0f});
  }
  std::string drain_text() {
    std::string s;
    char c;
    while (plat_take_char(&c)) s += c;
    return s;
  }
};

TEST_F(Input, TextQueueHolds15BytesAndSkipsControlBytes) {
  push_text("abcdefghijkl");
  push_text("Hello");
  EXPECT_EQ(drain_text(), "abcdefghijklHel");
  push_text("a\tb\x01" "c");
  push_text("\xc3\xa9");  // both bytes of a non-ASCII character count
  EXPECT_EQ(drain_text(), "abc\xc3\xa9");
}

TEST_F(Input, ClickSetsBothLatchesAndTakeClickAnyLeavesTheKeyLatch) {
  plat_layout = plat_compute_layout({1920, 1080, 1.0f});  // image at (320, 60), scale 2
  push_button(SDL_BUTTON_LEFT, true, 420, 160);
  EXPECT_TRUE(plat_take_click_any());
  EXPECT_TRUE(plat_take_keypress());
  EXPECT_FALSE(plat_take_keypress());

  push_button(SDL_BUTTON_LEFT, true, 421, 161);
  int x = -1, y = -1;
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  EXPECT_FALSE(plat_take_keypress()) << "taking the click clears the key latch";
  EXPECT_TRUE(plat_mouse_held());
  push_button(SDL_BUTTON_LEFT, false);
  push_button(SDL_BUTTON_LEFT, false);  // never below zero
  EXPECT_FALSE(plat_mouse_held());
}

TEST_F(Input, EscapeIsHeldByTheMiddleButtonAndTheBackKey) {
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_ESCAPE));
  push_button(SDL_BUTTON_MIDDLE, true);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_ESCAPE));
  EXPECT_FALSE(plat_take_click_any()) << "the middle button does not click";
  push_button(SDL_BUTTON_MIDDLE, false);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_ESCAPE));

  plat_input_seam_hold_key(SDL_SCANCODE_AC_BACK, true);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(plat_any_input_held());
  plat_input_seam_hold_key(SDL_SCANCODE_AC_BACK, false);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_AC_BACK));
  EXPECT_FALSE(plat_key_held(100000)) << "beyond the keyboard state reads as up";
  EXPECT_FALSE(plat_key_held(-1));
  plat_input_seam_hold_buttons(SDL_BUTTON_LMASK);
  EXPECT_TRUE(plat_any_input_held());
  plat_input_seam_hold_buttons(0);
}

// A key asked about as held also reads as held, once, after a press that came
// and went since it was last asked about.
TEST_F(Input, ATapWithinOneBatchReadsAsHeldOnce) {
  const struct {
    SDL_Scancode tapped, asked;
    bool held;
  } cases[] = {
      {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, true},
      {SDL_SCANCODE_Q, SDL_SCANCODE_Q, true},
      {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_ESCAPE, true},  // Escape stands for back
      {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK, false},
      {SDL_SCANCODE_W, SDL_SCANCODE_S, false},
  };
  for (const auto& c : cases) {
    push_tap(c.tapped);
    EXPECT_EQ(plat_key_held(c.asked), c.held) << c.tapped << " asked as " << c.asked;
    EXPECT_FALSE(plat_key_held(c.asked)) << "taken: " << c.tapped;
    plat_clear_input();
  }
}

TEST_F(Input, RepeatsAndClearedPressesDoNotReadAsHeld) {
  push_key(SDL_SCANCODE_SPACE, true);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_SPACE)) << "a repeat is not a press";
  push_tap(SDL_SCANCODE_SPACE);
  plat_clear_input();
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_SPACE)) << "a press from before the clear";
  // A key held through a check does not count again once it is released.
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_SPACE));
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, false);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_SPACE));
}

TEST_F(Input, F11TogglesFullscreenWithoutAKeypress) {
  bool before = (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
  uint32_t keys = plat_input.keys;
  push_key(SDL_SCANCODE_F11);
  EXPECT_FALSE(plat_take_keypress());
  EXPECT_EQ(plat_input.keys, keys + 1);
  SDL_SyncWindow(plat_video.window);
  bool after = (SDL_GetWindowFlags(plat_video.window) & SDL_WINDOW_FULLSCREEN) != 0;
  EXPECT_NE(before, after);
  push_key(SDL_SCANCODE_F11);
  SDL_SyncWindow(plat_video.window);
  plat_pump_events();
  push_key(SDL_SCANCODE_A);
  EXPECT_TRUE(plat_take_keypress());
}

// Alt+Enter is the fullscreen key as F11 is, and no Return: not a key
// press, not held, not a press a screen could count. A repeat of it does
// not toggle again.
TEST_F(Input, AltEnterTogglesFullscreenAndIsNoReturn) {
  for (SDL_Scancode enter : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
    for (SDL_Keymod alt : {SDL_KMOD_LALT, SDL_KMOD_RALT}) {
      const bool before = fullscreen();
      push_key(enter, false, alt);
      push_key(enter, true, alt);
      EXPECT_FALSE(plat_take_keypress());
      EXPECT_FALSE(plat_take_press());
      EXPECT_EQ(plat_key_presses(enter), 0);
      EXPECT_NE(fullscreen(), before) << "toggled once, the repeat left alone";
      // Held (as the keyboard state would show it) it reads as up.
      plat_input_seam_hold_key(SDL_SCANCODE_LALT, true);
      plat_input_seam_hold_key(enter, true);
      EXPECT_FALSE(plat_key_held(enter));
      plat_input_seam_hold_key(SDL_SCANCODE_LALT, false);
      EXPECT_FALSE(plat_key_held(enter)) << "Alt let go first: Enter is still the chord's";
      plat_input_seam_hold_key(enter, false);
      push_release(enter);
      push_key(enter, false, alt);
      push_release(enter);
      EXPECT_EQ(fullscreen(), before);
    }
  }
  // A Return after it is a Return again.
  push_key(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_RETURN));
  EXPECT_TRUE(plat_take_keypress());
}

// Keys pressed with Alt or the command key are the system's (Alt+Tab,
// Cmd+Q, Alt+F): no key press, no letter typed, no pause in play. AltGr
// (Ctrl with the right Alt on Windows) still types.
TEST_F(Input, ChordsWithAltOrTheCommandKeyAreNoInput) {
  plat_set_touch_play(true);
  const struct {
    SDL_Scancode key;
    SDL_Keymod mod;
    const char* text;
    bool counts;
  } cases[] = {
      {SDL_SCANCODE_Q, SDL_KMOD_LGUI, "q", false},
      {SDL_SCANCODE_P, SDL_KMOD_RGUI, "p", false},
      {SDL_SCANCODE_F, SDL_KMOD_LALT, "f", false},
      {SDL_SCANCODE_SPACE, SDL_KMOD_LALT, " ", false},
      {SDL_SCANCODE_TAB, SDL_KMOD_LALT, "", false},
      {SDL_SCANCODE_LALT, SDL_KMOD_LALT, "", false},  // Alt alone, as Alt+Tab begins
      {SDL_SCANCODE_Q, (SDL_Keymod)(SDL_KMOD_RALT | SDL_KMOD_LCTRL), "@", true},
      {SDL_SCANCODE_P, SDL_KMOD_LSHIFT, "P", true},
      {SDL_SCANCODE_P, SDL_KMOD_LCTRL, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.key));
    plat_clear_input();
    plat_clear_pause();
    push_key(c.key, false, c.mod);
    if (c.text[0]) push_text(c.text);
    EXPECT_EQ(plat_take_keypress(), c.counts);
    EXPECT_EQ(plat_key_presses(c.key), c.counts ? 1 : 0);
    EXPECT_EQ(drain_text(), c.counts ? c.text : "");
    EXPECT_EQ(plat_pause_requested(), c.counts && c.key == SDL_SCANCODE_P);
    push_release(c.key);
  }
  plat_set_touch_play(false);
  // The modifier let go, typing is typing again.
  push_release(SDL_SCANCODE_LALT);
  push_text("ok");
  EXPECT_EQ(drain_text(), "ok");
}

TEST_F(Input, PauseSourcesFlipTheToggleDuringPlayOnly) {
  push_key(SDL_SCANCODE_P);
  EXPECT_FALSE(plat_pause_requested()) << "not in play";
  plat_set_touch_play(true);
  push_key(SDL_SCANCODE_P);
  push_key(SDL_SCANCODE_P, true);
  push_key(SDL_SCANCODE_P, true);
  EXPECT_TRUE(plat_pause_requested()) << "repeats do not flip it back";
  push_button(SDL_BUTTON_RIGHT, true);
  EXPECT_FALSE(plat_pause_requested());
  push_key(SDL_SCANCODE_MENU);
  EXPECT_TRUE(plat_pause_requested());
  plat_clear_pause();
  SDL_Event e{};
  e.type = SDL_EVENT_GAMEPAD_BUTTON_DOWN;
  e.gbutton.button = SDL_GAMEPAD_BUTTON_START;
  push(e);
  EXPECT_TRUE(plat_pause_requested());
  vt::configure_one([](PlatSettings& s) { s.pad = false; });
  push(e);
  EXPECT_TRUE(plat_pause_requested()) << "the start button needs the pad option";
  plat_set_touch_play(false);
  EXPECT_FALSE(plat_pause_requested());
  SDL_SetModState(SDL_KMOD_CAPS);
  EXPECT_TRUE(plat_pause_requested()) << "Caps Lock pauses";
  SDL_SetModState(SDL_KMOD_NONE);
}

TEST_F(Input, FocusLossDropsHeldButtons) {
  push_button(SDL_BUTTON_LEFT, true);
  push_button(SDL_BUTTON_MIDDLE, true);
  SDL_Event e{};
  e.type = SDL_EVENT_WINDOW_FOCUS_LOST;
  push(e);
  EXPECT_FALSE(plat_mouse_held());
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_ESCAPE));
}

// Losing focus, being minimised or hidden (a browser's tab put behind
// another) pauses a game in play (and never resumes one already paused);
// outside play, and so in a demonstration, it does not.
TEST_F(Input, FocusLossAndMinimisingPauseAGameInPlay) {
  const struct {
    SDL_EventType type;
    bool play, already_paused, paused;
  } cases[] = {
      {SDL_EVENT_WINDOW_FOCUS_LOST, true, false, true}, {SDL_EVENT_WINDOW_MINIMIZED, true, false, true},
      {SDL_EVENT_WINDOW_FOCUS_LOST, true, true, true},  {SDL_EVENT_WINDOW_FOCUS_LOST, false, false, false},
      {SDL_EVENT_WINDOW_MINIMIZED, false, false, false}, {SDL_EVENT_WINDOW_HIDDEN, true, false, true},
      {SDL_EVENT_WINDOW_HIDDEN, true, true, true},        {SDL_EVENT_WINDOW_HIDDEN, false, false, false},
  };
  for (const auto& c : cases) {
    plat_set_touch_play(c.play);
    plat_input.pause_toggle = c.already_paused;
    SDL_Event e{};
    e.type = c.type;
    push(e);
    EXPECT_EQ(plat_pause_requested(), c.paused) << c.type << " " << c.play << " " << c.already_paused;
  }
  plat_set_touch_play(false);
}

TEST_F(Input, RelativeMotionScalesBySpeedAndScreenPixels) {
  vt::configure_one([](PlatSettings& s) { s.mousespeed = 200; });
  plat_layout.scale = 2;
  plat_layout.density = 1;
  SDL_Event e{};
  e.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.which = 1;
  e.motion.xrel = 10;
  e.motion.yrel = -4;
  push(e);
  float dx, dy;
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 10);
  EXPECT_FLOAT_EQ(dy, -4);
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0) << "the sums are zeroed";
}

TEST_F(Input, AbsoluteTrackingRecentresNearTheEdges) {
  vt::configure_one([](PlatSettings& s) { s.mouseabs = true; });
  plat_set_relative_mouse(true);
  ASSERT_TRUE(plat_input.abs_tracking);
  int w, h;
  SDL_GetWindowSize(plat_video.window, &w, &h);
  float cx = w / 2.0f, cy = h / 2.0f;
  SDL_WarpMouseInWindow(plat_video.window, cx + 20, cy);
  float dx, dy;
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 20);
  EXPECT_FLOAT_EQ(dy, 0);
  SDL_WarpMouseInWindow(plat_video.window, 0.9f * w, cy);
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0.9f * w - (cx + 20)) << "reported before re-centring";
  float mx, my;
  SDL_GetMouseState(&mx, &my);
  EXPECT_FLOAT_EQ(mx, cx);
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0);
  plat_set_relative_mouse(false);
  EXPECT_FALSE(plat_input.abs_tracking);
}

TEST_F(Input, RefusedRelativeModeFallsBackToTracking) {
  plat_input_seam_refuse_relative(true);
  plat_set_relative_mouse(true);
  EXPECT_TRUE(plat_input.abs_tracking);
  EXPECT_STREQ(plat_log_line(plat_log_held() - 1),
               "mouse: relative mode refused (relative mode refused) - tracking the pointer instead");
  plat_input_seam_refuse_relative(false);
  plat_apply_mouse_mode();  // mouseabs off and the system now agrees
  EXPECT_FALSE(plat_input.abs_tracking);
  EXPECT_TRUE(SDL_GetWindowRelativeMouseMode(plat_video.window));
  plat_set_relative_mouse(false);
  EXPECT_FALSE(SDL_GetWindowRelativeMouseMode(plat_video.window));
  plat_apply_mouse_mode();  // not captured: nothing happens
  EXPECT_FALSE(plat_input.abs_tracking);
  EXPECT_FALSE(SDL_GetWindowRelativeMouseMode(plat_video.window));
}

TEST_F(Input, GamepadDeadzoneAndDpad) {
  const SDL_JoystickID id = vt::attach_test_pad("Test Pad");
  ASSERT_NE(id, 0u) << SDL_GetError();
  plat_pump_events();  // the added event opens it
  ASSERT_TRUE(plat_pad_present());
  EXPECT_STREQ(plat_pad_name(), "Test Pad");
  SDL_Joystick* js = SDL_GetJoystickFromID(id);

  auto direction = [&](float stick_x, float* x, float* y) {
    SDL_SetJoystickVirtualAxis(js, SDL_GAMEPAD_AXIS_LEFTX, (Sint16)(stick_x * 32767));
    SDL_UpdateJoysticks();
    return plat_pad_direction(x, y);
  };
  float x, y;
  EXPECT_FALSE(direction(0.24f, &x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(direction(0.26f, &x, &y));
  EXPECT_NEAR(x, 0.26f, 1e-4);
  SDL_SetJoystickVirtualButton(js, SDL_GAMEPAD_BUTTON_DPAD_LEFT, true);
  SDL_SetJoystickVirtualButton(js, SDL_GAMEPAD_BUTTON_DPAD_RIGHT, true);
  SDL_SetJoystickVirtualButton(js, SDL_GAMEPAD_BUTTON_DPAD_UP, true);
  EXPECT_TRUE(direction(0.9f, &x, &y));
  EXPECT_EQ(x, 1) << "right wins over left";
  EXPECT_EQ(y, -1);
  SDL_SetJoystickVirtualButton(js, SDL_GAMEPAD_BUTTON_EAST, true);
  SDL_UpdateJoysticks();
  EXPECT_TRUE(plat_pad_face_held());
  EXPECT_FALSE(plat_pad_start_held());
  vt::configure_one([](PlatSettings& s) { s.pad = false; });
  EXPECT_FALSE(direction(0.9f, &x, &y)) << "the pad option off";
  EXPECT_FALSE(plat_pad_face_held());

  SDL_DetachVirtualJoystick(id);
  plat_pump_events();  // the removed event closes it
  EXPECT_FALSE(plat_pad_present());
  EXPECT_STREQ(plat_pad_name(), "none");
}

// The system makes mouse events from touches (SDL_TOUCH_MOUSEID). They
// count as touches; during touch play the touch controls have the finger,
// so they neither click nor steer; outside it they act as the mouse.
TEST_F(Input, MouseEventsMadeFromTouches) {
  plat_layout = plat_compute_layout({1920, 1080, 1.0f});  // image at (320, 60), scale 2
  plat_input.touch_last = false;
  const PlatInput before = plat_input;
  push_motion(10, 4, SDL_TOUCH_MOUSEID);
  push_button(SDL_BUTTON_LEFT, true, 420, 160, SDL_TOUCH_MOUSEID);
  float dx, dy;
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 5) << "outside play a touch drag steers like the mouse";
  EXPECT_EQ(plat_input.touch_moves, before.touch_moves + 1);
  EXPECT_EQ(plat_input.touch_clicks, before.touch_clicks + 1);
  EXPECT_EQ(plat_input.mouse_moves, before.mouse_moves);
  EXPECT_EQ(plat_input.mouse_clicks, before.mouse_clicks);
  EXPECT_TRUE(plat_input.touch_last);
  int x, y;
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  push_button(SDL_BUTTON_LEFT, false, 420, 160, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(plat_mouse_held());

  plat_set_touch_play(true);  // touch play: the controls have the finger
  push_motion(10, 4, SDL_TOUCH_MOUSEID);
  push_button(SDL_BUTTON_LEFT, true, 420, 160, SDL_TOUCH_MOUSEID);
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0);
  EXPECT_FALSE(plat_take_click(&x, &y));
  EXPECT_FALSE(plat_mouse_held());
  EXPECT_EQ(plat_input.touch_moves, before.touch_moves + 2) << "still counted";
  EXPECT_EQ(plat_input.touch_clicks, before.touch_clicks + 2);
  push_button(SDL_BUTTON_LEFT, true, 420, 160);  // a real mouse still clicks in play
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_FALSE(plat_input.touch_last);
  push_button(SDL_BUTTON_LEFT, false, 420, 160, SDL_TOUCH_MOUSEID);  // ignored in touch play
  EXPECT_TRUE(plat_mouse_held());

  // Play with the touch option off: touches act as the mouse.
  vt::configure_one([](PlatSettings& s) { s.touch = false; });
  push_motion(10, 4, SDL_TOUCH_MOUSEID);
  plat_mouse_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 5);
  plat_set_touch_play(false);
}

// The diagnostics page's counters: mouse moves and clicks, touch moves and
// clicks, keys, and gamepad events, each counted by its own events only.
TEST_F(Input, TheSixCountersCountTheirOwnEvents) {
  const PlatInput before = plat_input;
  push_motion(1, 0);
  push_motion(1, 0);
  push_button(SDL_BUTTON_LEFT, true);
  push_button(SDL_BUTTON_LEFT, false);  // releases are not clicks
  push_button(SDL_BUTTON_RIGHT, true);
  push_motion(0, 1, SDL_TOUCH_MOUSEID);
  push_button(SDL_BUTTON_LEFT, true, 0, 0, SDL_TOUCH_MOUSEID);
  SDL_Event finger{};
  finger.type = SDL_EVENT_FINGER_DOWN;
  finger.tfinger.fingerID = 5;
  push(finger);  // a finger landing is a touch click
  push_key(SDL_SCANCODE_A);
  push_key(SDL_SCANCODE_F11);
  push_key(SDL_SCANCODE_F11);  // toggled back
  SDL_Event pad{};
  pad.type = SDL_EVENT_GAMEPAD_AXIS_MOTION;
  push(pad);
  pad.type = SDL_EVENT_GAMEPAD_BUTTON_DOWN;
  push(pad);
  pad.type = SDL_EVENT_GAMEPAD_BUTTON_UP;  // not counted
  push(pad);
  plat_pump_events();
  EXPECT_EQ(plat_input.mouse_moves - before.mouse_moves, 2u);
  EXPECT_EQ(plat_input.mouse_clicks - before.mouse_clicks, 2u);
  EXPECT_EQ(plat_input.touch_moves - before.touch_moves, 1u);
  EXPECT_EQ(plat_input.touch_clicks - before.touch_clicks, 2u);
  EXPECT_EQ(plat_input.keys - before.keys, 3u);
  EXPECT_EQ(plat_input.pad_events - before.pad_events, 2u);
  SDL_SyncWindow(plat_video.window);
}

TEST_F(Input, QuitRequestEndsTheProgramWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        vt::platform_up();
        SDL_Event e{};
        e.type = SDL_EVENT_QUIT;
        SDL_PushEvent(&e);
        plat_pump_events();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
