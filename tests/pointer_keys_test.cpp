// Menu pointer keys, played through with simulated time. Most tests hand the
// pointer keys what the keys say directly, with a time stamp of their own;
// those about the real mouse and the gamepad go through the pump, with the
// arrow keys held through the input seam.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "test_support.h"

namespace {

class PointerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    SDL_SetWindowSize(plat_video.window, 640, 480);
    SDL_SyncWindow(plat_video.window);
    plat_layout = plat_compute_layout({640, 480, 1.0f});
    plat_configure(plat_default_settings());
    plat_enable_pointer_keys(true);
    plat_set_touch_play(false);
    release_all();
    now = 10000;
    // Start each test with the mouse in charge and no targets.
    SDL_WarpMouseInWindow(plat_video.window, 5, 5);
    plat_set_focus_targets(nullptr, 0, 0);
    pump(0);
    plat_input.click_latch = plat_input.key_latch = false;
  }
  void TearDown() override { release_all(); }
  void release_all() {
    for (int sc : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,
                   SDL_SCANCODE_SELECT, SDL_SCANCODE_SPACE})
      plat_input_seam_hold_key(sc, false);
  }
  void pump(Uint64 ms) {
    now += ms;
    plat_pump_events_at(now);
  }
  // One update without the pump, with the direction and select held now.
  PointerKeysReport update(Uint64 ms) {
    now += ms;
    int mx, my;
    plat_mouse_position(&mx, &my);
    return plat_update_pointer_keys(now, false, {dx, dy, select, mx, my});
  }
  void hold(int x, int y, bool sel = false) {
    dx = x;
    dy = y;
    select = sel;
  }
  int focus() {
    SDL_Rect r;
    if (!plat_pointer_focus_rect(&r)) return -1;
    for (int i = 0; i < n; i++)
      if (r.x == rects[i].x && r.y == rects[i].y) return i;
    return -2;
  }
  void publish(int start) { plat_set_focus_targets(rects, n, start); }
  // The player leaves the mouse near a button; the first press focuses it.
  void mouse_near(int i) {
    SDL_WarpMouseInWindow(plat_video.window, rects[i].x + 2.0f, rects[i].y + 2.0f);
    pump(0);
  }
  // A column of four buttons and one to the right of the second.
  SDL_Rect rects[5] = {{100, 100, 80, 20}, {100, 140, 80, 20}, {100, 180, 80, 20},
                       {100, 220, 80, 20}, {300, 140, 80, 20}};
  int n = 5;
  Uint64 now = 0;
  int dx = 0, dy = 0;
  bool select = false;
};

TEST_F(PointerKeys, HoldingDownStepsAtOnceThenAfter350ThenEvery140) {
  publish(0);
  hold(0, 1);
  update(10);
  EXPECT_EQ(focus(), 0) << "the first press only places the focus";
  update(300);
  EXPECT_EQ(focus(), 0);
  update(60);  // 360 ms after the first press
  EXPECT_EQ(focus(), 1);
  update(100);
  EXPECT_EQ(focus(), 1);
  update(45);  // 145 ms after the last step
  EXPECT_EQ(focus(), 2);
  float mx, my;
  SDL_GetMouseState(&mx, &my);
  EXPECT_FLOAT_EQ(mx, 140);  // the pointer sits at the focused button's centre
  EXPECT_FLOAT_EQ(my, 190);
  hold(0, 0);
  update(10);
  hold(0, 1);
  update(10);
  EXPECT_EQ(focus(), 3) << "a new press moves at once";
}

TEST_F(PointerKeys, RightMovesAcrossOrStaysWithoutACandidate) {
  mouse_near(1);
  publish(0);
  hold(1, 0);
  update(10);  // places the focus on the button nearest to the mouse
  EXPECT_EQ(focus(), 1);
  hold(0, 0);
  update(10);
  hold(1, 0);
  update(10);
  EXPECT_EQ(focus(), 4);
  hold(0, 0);
  update(10);
  hold(1, 0);
  update(10);
  EXPECT_EQ(focus(), 4) << "nothing lies further right";
  float mx, my;
  SDL_GetMouseState(&mx, &my);
  EXPECT_FLOAT_EQ(mx, 340) << "and the pointer stays on its centre";
  EXPECT_FLOAT_EQ(my, 150);
}

TEST_F(PointerKeys, MovingTheMouseHandsBackAndTheNextPressStartsNearIt) {
  publish(0);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, true);
  pump(10);
  EXPECT_EQ(focus(), 0);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, false);
  SDL_WarpMouseInWindow(plat_video.window, 310, 150);  // the player moves the mouse
  pump(10);
  EXPECT_EQ(focus(), -1) << "the highlight is gone";
  plat_input_seam_hold_key(SDL_SCANCODE_UP, true);
  pump(10);
  EXPECT_EQ(focus(), 4) << "the button nearest to the mouse";
  plat_input_seam_hold_key(SDL_SCANCODE_UP, false);
}

TEST_F(PointerKeys, SelectClicksAtTheFocusedCentre) {
  mouse_near(2);
  publish(0);
  hold(0, 1);
  EXPECT_FALSE(update(10).click);
  hold(0, 0, true);
  const PointerKeysReport r = update(10);
  EXPECT_TRUE(r.click);
  EXPECT_EQ(r.x, 140);
  EXPECT_EQ(r.y, 190);
  EXPECT_FALSE(update(10).click) << "held select clicks once";
}

TEST_F(PointerKeys, ThePumpTurnsASelectIntoAClick) {
  mouse_near(2);
  publish(0);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, true);
  pump(10);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, false);
  plat_input_seam_hold_key(SDL_SCANCODE_SELECT, true);
  pump(10);
  EXPECT_TRUE(plat_input.key_latch);
  int x = -1, y = -1;
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 190);
  EXPECT_FALSE(plat_take_click(&x, &y)) << "held select clicks once";
  plat_set_touch_play(true);  // nothing happens during play
  plat_input_seam_hold_key(SDL_SCANCODE_SELECT, false);
  pump(10);
  plat_input_seam_hold_key(SDL_SCANCODE_SELECT, true);
  pump(10);
  EXPECT_FALSE(plat_take_click(&x, &y));
  plat_set_touch_play(false);
}

// Taps whose press and release come in one batch of events (xdotool, remote
// desktops): each moves the focus once and a Select tap clicks.
TEST_F(PointerKeys, TapsWithinOneBatchMoveTheFocusAndClick) {
  const auto tap = [](SDL_Scancode sc) {
    SDL_Event e{};
    e.type = SDL_EVENT_KEY_DOWN;
    e.key.scancode = sc;
    e.key.down = true;
    SDL_PushEvent(&e);
    e.type = SDL_EVENT_KEY_UP;
    e.key.down = false;
    SDL_PushEvent(&e);
  };
  mouse_near(1);
  publish(0);
  tap(SDL_SCANCODE_DOWN);
  pump(10);
  EXPECT_EQ(focus(), 1) << "the first tap places the focus";
  pump(10);
  tap(SDL_SCANCODE_DOWN);
  pump(10);
  EXPECT_EQ(focus(), 2);
  pump(400);
  EXPECT_EQ(focus(), 2) << "a tap is not a hold";
  tap(SDL_SCANCODE_UP);
  pump(10);
  EXPECT_EQ(focus(), 1);
  tap(SDL_SCANCODE_SELECT);
  pump(10);
  int x = -1, y = -1;
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 150);
}

// Space presses what the arrows focused, and nothing while the mouse is in
// charge.
TEST_F(PointerKeys, SpaceSelectsOnceTheArrowsAreInCharge) {
  mouse_near(2);
  publish(0);
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  pump(10);
  EXPECT_FALSE(plat_take_click(nullptr, nullptr));
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, false);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, true);
  pump(10);
  plat_input_seam_hold_key(SDL_SCANCODE_DOWN, false);
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  pump(10);
  int x = -1, y = -1;
  EXPECT_TRUE(plat_take_click(&x, &y));
  EXPECT_EQ(x, 140);
  EXPECT_EQ(y, 190);
}

TEST_F(PointerKeys, GamepadSouthClicksEvenWithThePadOptionOff) {
  vt::configure_one([](PlatSettings& s) { s.pad = false; });
  const SDL_JoystickID id = vt::attach_test_pad();
  ASSERT_NE(id, 0u);
  pump(10);
  ASSERT_TRUE(plat_pad_present());
  mouse_near(3);
  publish(0);
  SDL_SetJoystickVirtualButton(SDL_GetJoystickFromID(id), SDL_GAMEPAD_BUTTON_DPAD_DOWN, true);
  SDL_UpdateJoysticks();
  pump(10);  // places the focus on button 3
  SDL_SetJoystickVirtualButton(SDL_GetJoystickFromID(id), SDL_GAMEPAD_BUTTON_DPAD_DOWN, false);
  SDL_SetJoystickVirtualButton(SDL_GetJoystickFromID(id), SDL_GAMEPAD_BUTTON_SOUTH, true);
  SDL_UpdateJoysticks();
  pump(10);
  EXPECT_TRUE(plat_input.click_latch);
  EXPECT_EQ(plat_input.click_x, 140);
  EXPECT_EQ(plat_input.click_y, 230);
  SDL_DetachVirtualJoystick(id);
  pump(10);
}

TEST_F(PointerKeys, FreePointerAcceleratesFrom220To760PixelsASecond) {
  SDL_WarpMouseInWindow(plat_video.window, 100, 200);
  pump(0);
  hold(1, 0);
  update(100);  // first press: no time has passed yet in this direction
  float x0, y0;
  SDL_GetMouseState(&x0, &y0);
  update(100);  // held 100 ms: 265 pixels a second for 100 ms
  float x1, y1;
  SDL_GetMouseState(&x1, &y1);
  EXPECT_NEAR(x1 - x0, 26.5f, 0.01f);
  for (int i = 0; i < 12; i++) update(100);  // held 1.3 s
  SDL_GetMouseState(&x0, &y0);
  update(100);
  SDL_GetMouseState(&x1, &y1);
  EXPECT_NEAR(x1 - x0, std::min(76.0f, 639 - x0), 0.01f);
  EXPECT_LE(x1, 639) << "clamped to the screen";
}

TEST_F(PointerKeys, PublishingKeepsTheFirst40AndTheSameListKeepsTheFocus) {
  SDL_Rect many[45];
  for (int i = 0; i < 45; i++) many[i] = {10 + 12 * (i % 40), 10 + 10 * (i / 40), 10, 8};
  plat_set_focus_targets(many, 45, 44);  // 44 is beyond the 40 kept: focus 0
  hold(1, 0);
  update(10);
  SDL_Rect r;
  ASSERT_TRUE(plat_pointer_focus_rect(&r));
  EXPECT_EQ(r.x, 10);
  update(400);
  ASSERT_TRUE(plat_pointer_focus_rect(&r));
  EXPECT_EQ(r.x, 22);
  plat_set_focus_targets(many, 45, 0);  // the same list again
  ASSERT_TRUE(plat_pointer_focus_rect(&r));
  EXPECT_EQ(r.x, 22);
  plat_set_touch_play(true);  // play forgets the targets
  EXPECT_FALSE(plat_pointer_focus_rect(&r));
  plat_set_touch_play(false);
}

}  // namespace

namespace {

TEST_F(PointerKeys, PresentFramesTheFocusedButtonInGold) {
  mouse_near(1);
  publish(0);
  hold(0, 1);
  update(10);
  ASSERT_EQ(focus(), 1);
  for (PaletteEntry& e : plat_palette.entry) e = {0, 0, 0};
  plat_show();
  SDL_Surface* raw = SDL_RenderReadPixels(plat_video.renderer, nullptr);
  ASSERT_TRUE(raw);
  SDL_Surface* s = SDL_ConvertSurface(raw, SDL_PIXELFORMAT_ARGB8888);
  SDL_DestroySurface(raw);
  auto at = [&](int x, int y) { return ((const uint32_t*)((const uint8_t*)s->pixels + y * s->pitch))[x]; };
  // Button 1 is (100, 140, 80, 20): the frame lies 3 pixels outside it, 2 thick.
  EXPECT_EQ(at(97, 150), 0xFFFFD740u);
  EXPECT_EQ(at(98, 150), 0xFFFFD740u);
  EXPECT_EQ(at(99, 150), 0xFF000000u);
  EXPECT_EQ(at(140, 137), 0xFFFFD740u);
  EXPECT_EQ(at(182, 150), 0xFFFFD740u);
  EXPECT_EQ(at(140, 130), 0xFF000000u);
  SDL_DestroySurface(s);
}

}  // namespace
