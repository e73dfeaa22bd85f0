// Touch controls: roles by where a finger lands, the relative stick, the
// layout beside or below the screen image, and the controls drawn over the
// window. The controls are driven directly; one test sends real events
// through the pump, which applies what the controls report.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/touch.h"
#include "test_support.h"

namespace {

SDL_TouchFingerEvent finger_event(SDL_EventType type, SDL_FingerID id, float x, float y) {
  SDL_TouchFingerEvent e{};
  e.type = type;
  e.fingerID = id;
  e.x = x / plat_layout.out_w;
  e.y = y / plat_layout.out_h;
  return e;
}

// One finger event straight to the controls, tracked as in touch play.
TouchReport finger(SDL_EventType type, SDL_FingerID id, float x, float y, bool tracking = true) {
  return plat_on_finger(finger_event(type, id, x, y), tracking);
}

// The same output with the fill scale option.
LayoutInput filled(LayoutInput in) {
  in.scale_option = 1;
  return in;
}

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    plat_configure(plat_default_settings());
    plat_layout = plat_compute_layout({1920, 1080, 1.0f});  // image 1280 x 960 at (320, 60)
    plat_touch_clear();
  }
  void TearDown() override { plat_touch_clear(); }
};

struct LayoutCase {
  const char* what;
  LayoutInput in;
  TouchLayout want;
};

TEST_F(Touch, LayoutBesideOrBelowTheImage) {
  LayoutInput phone{1080, 2000, 1.0f, true};
  phone.in_play = true;
  const LayoutCase cases[] = {
      // u = 135; the stick halfway into the 320-pixel margin would be at
      // 160, but never nearer the edge than 1.8 u = 243.
      {"1920 x 1080, whole numbers", {1920, 1080, 1.0f},
       {135, 243, 669.6f, 202.5f, 1677, 669.6f, 162, 1623, 108, 1798.5f, 108, 67.5f,
        {0, 0, 864, 1080}, {1056, 0, 864, 1080}}},
      {"1920 x 1080, fill", filled({1920, 1080, 1.0f}),
       {135, 243, 669.6f, 202.5f, 1677, 669.6f, 162, 1623, 108, 1798.5f, 108, 67.5f,
        {0, 0, 864, 1080}, {1056, 0, 864, 1080}}},
      // The image fills the output: u = 60, the controls lie over it.
      {"640 x 480", {640, 480, 1.0f},
       {60, 108, 297.6f, 90, 532, 297.6f, 72, 508, 48, 586, 48, 30, {0, 0, 288, 480},
        {352, 0, 288, 480}}},
      // Portrait play: the panels end at 1337.596, 662.404 below them;
      // u = min(662.404 / 5, 135) = 132.481.
      {"phone 1080 x 2000 in play", phone,
       {132.4808f, 291.6f, 1708.5423f, 198.7212f, 799.2f, 1708.5423f, 172.225f, 788.5423f,
        1443.5808f, 960.7673f, 1443.5808f, 66.2404f, {0, 1337.5962f, 540, 662.4038f},
        {540, 1337.5962f, 540, 662.4038f}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    plat_layout = plat_compute_layout(c.in);
    const TouchLayout t = plat_touch_layout();
    const TouchLayout& w = c.want;
    const float got[] = {t.u, t.stick_x, t.stick_y, t.stick_r, t.fire_x, t.fire_y, t.fire_r,
                         t.pause_x, t.pause_y, t.back_x, t.back_y, t.small_r,
                         t.stick_zone.x, t.stick_zone.y, t.stick_zone.w, t.stick_zone.h,
                         t.fire_zone.x, t.fire_zone.y, t.fire_zone.w, t.fire_zone.h};
    const float want[] = {w.u, w.stick_x, w.stick_y, w.stick_r, w.fire_x, w.fire_y, w.fire_r,
                          w.pause_x, w.pause_y, w.back_x, w.back_y, w.small_r,
                          w.stick_zone.x, w.stick_zone.y, w.stick_zone.w, w.stick_zone.h,
                          w.fire_zone.x, w.fire_zone.y, w.fire_zone.w, w.fire_zone.h};
    for (size_t i = 0; i < sizeof got / sizeof got[0]; i++) EXPECT_NEAR(got[i], want[i], 1e-3) << i;
  }
}

TEST_F(Touch, StickDragBecomesScreenPixels) {
  finger(SDL_EVENT_FINGER_DOWN, 1, 200, 600);
  float dx, dy;
  EXPECT_TRUE(plat_touch_take_drag(&dx, &dy)) << "held counts as moving";
  finger(SDL_EVENT_FINGER_MOTION, 1, 300, 600);
  EXPECT_TRUE(plat_touch_take_drag(&dx, &dy));
  EXPECT_FLOAT_EQ(dx, 90);  // 100 output pixels x 1.8 / scale 2
  EXPECT_FLOAT_EQ(dy, 0);
  // A second finger on the stick side while the stick is held moves nothing.
  finger(SDL_EVENT_FINGER_DOWN, 2, 100, 500);
  finger(SDL_EVENT_FINGER_MOTION, 2, 150, 520);
  plat_touch_take_drag(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0);
  finger(SDL_EVENT_FINGER_UP, 1, 300, 600);
  EXPECT_FALSE(plat_touch_take_drag(&dx, &dy));
}

TEST_F(Touch, ButtonsReportOrHold) {
  const TouchLayout t = plat_touch_layout();
  // Exactly 1.4 small radii from the back button's centre is still on it.
  EXPECT_TRUE(finger(SDL_EVENT_FINGER_DOWN, 7, t.back_x, t.back_y + 1.4f * t.small_r).landed);
  EXPECT_TRUE(plat_touch_back_held());
  finger(SDL_EVENT_FINGER_UP, 7, 0, 0);
  EXPECT_FALSE(plat_touch_back_held());

  EXPECT_TRUE(finger(SDL_EVENT_FINGER_DOWN, 8, t.pause_x, t.pause_y).pause);
  const TouchReport lifted = finger(SDL_EVENT_FINGER_UP, 8, t.pause_x, t.pause_y);
  EXPECT_FALSE(lifted.pause) << "lifting does not flip it back";
  EXPECT_FALSE(lifted.landed);

  EXPECT_FALSE(finger(SDL_EVENT_FINGER_DOWN, 9, 1700, 700).pause);
  EXPECT_TRUE(plat_touch_fire_down());
  finger(SDL_EVENT_FINGER_CANCELED, 9, 1700, 700);
  EXPECT_FALSE(plat_touch_fire_down());
}

TEST_F(Touch, NinthFingerIsIgnoredAndUntrackedFingersAreOnlyCounted) {
  for (int i = 0; i < 8; i++) finger(SDL_EVENT_FINGER_DOWN, 100 + i, 1000, 100 + i);
  EXPECT_TRUE(finger(SDL_EVENT_FINGER_DOWN, 200, 1700, 700).landed);  // would be fire
  EXPECT_FALSE(plat_touch_fire_down());
  plat_touch_clear();
  const TouchReport r = finger(SDL_EVENT_FINGER_DOWN, 300, 1700, 700, false);
  EXPECT_TRUE(r.landed) << "still a touch click";
  EXPECT_FALSE(plat_touch_fire_down());
  finger(SDL_EVENT_FINGER_UP, 300, 1700, 700);  // its lifting finds no slot
  EXPECT_FALSE(plat_touch_fire_down());
}

// Through the pump: real events reach the controls, and the pump applies
// what they report to its record.
TEST_F(Touch, ThePumpAppliesWhatTheControlsReport) {
  ASSERT_TRUE(vt::platform_up());
  auto push = [](SDL_EventType type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger = finger_event(type, id, x, y);
    ASSERT_TRUE(SDL_PushEvent(&e));
  };
  plat_set_touch_play(true);
  plat_input.touch_last = false;
  const uint32_t clicks = plat_input.touch_clicks;
  const TouchLayout t = plat_touch_layout();
  push(SDL_EVENT_FINGER_DOWN, 1, t.back_x, t.back_y);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_ESCAPE)) << "the back button acts as Escape";
  push(SDL_EVENT_FINGER_UP, 1, t.back_x, t.back_y);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_ESCAPE));
  push(SDL_EVENT_FINGER_DOWN, 2, t.pause_x, t.pause_y);
  EXPECT_TRUE(plat_pause_requested());
  push(SDL_EVENT_FINGER_DOWN, 3, 1700, 700);
  EXPECT_TRUE(plat_touch_fire_held()) << "pumped first";
  EXPECT_EQ(plat_input.touch_clicks, clicks + 3);
  EXPECT_TRUE(plat_input.touch_last);
  EXPECT_TRUE(plat_touch_active());

  // The option off: no fire, no motion, no controls.
  vt::configure_one([](PlatSettings& s) { s.touch = false; });
  EXPECT_FALSE(plat_touch_fire_held());
  EXPECT_FALSE(plat_touch_active());
  float dx, dy;
  EXPECT_FALSE(plat_touch_motion(&dx, &dy));
  vt::configure_one([](PlatSettings& s) { s.touch = true; });

  plat_set_touch_play(false);  // outside play fingers are counted, not tracked
  EXPECT_FALSE(plat_pause_requested());
  push(SDL_EVENT_FINGER_DOWN, 4, 1700, 700);
  EXPECT_FALSE(plat_touch_fire_held());
  EXPECT_EQ(plat_input.touch_clicks, clicks + 4);
  EXPECT_FALSE(plat_touch_active());
}

TEST_F(Touch, ControlsAreDrawnOnlyWhileTouchIsInUse) {
  ASSERT_TRUE(vt::platform_up());
  plat_set_touch_play(true);
  plat_input.touch_last = true;
  SDL_SetWindowSize(plat_video.window, 1920, 1080);
  SDL_SyncWindow(plat_video.window);
  SDL_PumpEvents();
  plat_present_frame();  // the software renderer takes the new size on its first frame
  for (int i = 0; i < SCREEN_PIXELS; i++) plat_screen[i] = 0;
  for (PaletteEntry& e : plat_palette.entry) e = {0, 0, 0};
  finger(SDL_EVENT_FINGER_DOWN, 1, 1700, 700);  // fire held: its red is stronger
  const TouchLayout t = plat_touch_layout();
  auto fire_ring = [&]() {
    plat_show();
    SDL_Surface* raw = SDL_RenderReadPixels(plat_video.renderer, nullptr);
    SDL_Surface* s = raw ? SDL_ConvertSurface(raw, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_DestroySurface(raw);
    auto at = [&](float x, float y) {
      return ((const uint32_t*)((const uint8_t*)s->pixels + (int)y * s->pitch))[(int)x];
    };
    if (!s) return 0u;
    const uint32_t ring = at(t.fire_x + 0.8f * t.fire_r, t.fire_y);  // outer red ring
    EXPECT_EQ(at(t.stick_x + 2 * t.stick_r, 60), 0xFF000000u) << "nothing outside the controls";
    SDL_DestroySurface(s);
    return ring;
  };
  const uint32_t ring = fire_ring();
  EXPECT_GT((ring >> 16) & 0xFF, 100u);
  EXPECT_LT(ring & 0xFF, 60u);
  plat_input.touch_last = false;  // a key or the mouse was used last
  EXPECT_EQ(fire_ring(), 0xFF000000u);
  plat_set_touch_play(false);
  SDL_SetWindowSize(plat_video.window, 640, 480);
  SDL_SyncWindow(plat_video.window);
}

}  // namespace
