// Touch controls: roles by where a finger lands, the relative stick, and the
// controls drawn over the window.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input.h"
#include "platform/layout.h"
#include "platform/platform.h"
#include "platform/touch.h"
#include "settings/options.h"
#include "test_support.h"

namespace {

void finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
  SDL_TouchFingerEvent e{};
  e.type = type;
  e.fingerID = id;
  e.x = x / plat_layout.out_w;
  e.y = y / plat_layout.out_h;
  plat_on_finger(e);
}

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    cfg_options = cfg_default_options();
    plat_layout = plat_compute_layout({1920, 1080, 1.0f});  // image 1280 x 960 at (320, 60)
    plat_set_touch_play(true);
    plat_input.touch_last = false;
  }
  void TearDown() override { plat_set_touch_play(false); }
};

TEST_F(Touch, LayoutBesideTheImage) {
  TouchLayout t = plat_touch_layout();
  EXPECT_FLOAT_EQ(t.u, 135);
  EXPECT_FLOAT_EQ(t.stick_x, 243);  // min(460.8, max(243, 160))
  EXPECT_NEAR(t.stick_y, 669.6, 1e-3);
  EXPECT_FLOAT_EQ(t.fire_x, 1920 - 243);
  EXPECT_FLOAT_EQ(t.small_r, 67.5f);
  EXPECT_FLOAT_EQ(t.back_x, 1920 - 0.9f * 135);
}

TEST_F(Touch, LayoutBelowThePortraitPanels) {
  LayoutInput in{1080, 2000, 1.0f};
  in.phone = true;
  in.in_play = true;
  plat_layout = plat_compute_layout(in);
  TouchLayout t = plat_touch_layout();
  const float B = plat_layout.below_h, E = plat_layout.panels_end;
  EXPECT_FLOAT_EQ(t.u, std::max(36.0f, std::min(B / 5, 1080 * 0.125f)));
  EXPECT_FLOAT_EQ(t.stick_x, 0.27f * 1080);
  EXPECT_FLOAT_EQ(t.stick_y, E + 0.56f * B);
  EXPECT_FLOAT_EQ(t.stick_zone.y, E);
  EXPECT_FLOAT_EQ(t.fire_zone.x, 540);
}

TEST_F(Touch, StickDragBecomesScreenPixels) {
  finger(SDL_EVENT_FINGER_DOWN, 1, 200, 600);
  float dx, dy;
  EXPECT_TRUE(plat_touch_motion(&dx, &dy)) << "held counts as moving";
  finger(SDL_EVENT_FINGER_MOTION, 1, 300, 600);
  EXPECT_TRUE(plat_touch_motion(&dx, &dy));
  EXPECT_FLOAT_EQ(dx, 90);  // 100 output pixels x 1.8 / scale 2
  EXPECT_FLOAT_EQ(dy, 0);
  // A second finger on the stick side while the stick is held moves nothing.
  finger(SDL_EVENT_FINGER_DOWN, 2, 100, 500);
  finger(SDL_EVENT_FINGER_MOTION, 2, 150, 520);
  plat_touch_motion(&dx, &dy);
  EXPECT_FLOAT_EQ(dx, 0);
  finger(SDL_EVENT_FINGER_UP, 1, 300, 600);
  EXPECT_FALSE(plat_touch_motion(&dx, &dy));
}

TEST_F(Touch, ButtonsFireBackAndPause) {
  TouchLayout t = plat_touch_layout();
  // Exactly 1.4 small radii from the back button's centre is still on it.
  finger(SDL_EVENT_FINGER_DOWN, 7, t.back_x, t.back_y + 1.4f * t.small_r);
  EXPECT_TRUE(plat_key_held(SDL_SCANCODE_ESCAPE));
  finger(SDL_EVENT_FINGER_UP, 7, 0, 0);
  EXPECT_FALSE(plat_key_held(SDL_SCANCODE_ESCAPE));

  finger(SDL_EVENT_FINGER_DOWN, 8, t.pause_x, t.pause_y);
  EXPECT_TRUE(plat_pause_requested());
  finger(SDL_EVENT_FINGER_UP, 8, t.pause_x, t.pause_y);
  EXPECT_TRUE(plat_pause_requested()) << "lifting does not flip it back";

  finger(SDL_EVENT_FINGER_DOWN, 9, 1700, 700);
  EXPECT_TRUE(plat_touch_fire_held());
  finger(SDL_EVENT_FINGER_CANCELED, 9, 1700, 700);
  EXPECT_FALSE(plat_touch_fire_held());
}

TEST_F(Touch, NinthFingerIsIgnoredAndFingersOutsidePlayAreNotTracked) {
  for (int i = 0; i < 8; i++) finger(SDL_EVENT_FINGER_DOWN, 100 + i, 1000, 100 + i);
  finger(SDL_EVENT_FINGER_DOWN, 200, 1700, 700);  // would be fire
  EXPECT_FALSE(plat_touch_fire_held());
  plat_set_touch_play(false);
  finger(SDL_EVENT_FINGER_DOWN, 300, 1700, 700);
  plat_set_touch_play(true);
  finger(SDL_EVENT_FINGER_UP, 300, 1700, 700);
  EXPECT_FALSE(plat_touch_fire_held());
  EXPECT_TRUE(plat_input.touch_last);
}

TEST_F(Touch, ControlsAreDrawnOnlyWhileTouchIsInUse) {
  EXPECT_FALSE(plat_touch_active());
  plat_input.touch_last = true;
  EXPECT_TRUE(plat_touch_active());
  cfg_options.touch = false;
  EXPECT_FALSE(plat_touch_active());
  cfg_options.touch = true;

  SDL_SetWindowSize(plat_video.window, 1920, 1080);
  SDL_SyncWindow(plat_video.window);
  SDL_PumpEvents();
  plat_present_frame();  // the software renderer takes the new size on its first frame
  for (int i = 0; i < SCREEN_PIXELS; i++) plat_screen[i] = 0;
  for (PaletteEntry& e : plat_palette.entry) e = {0, 0, 0};
  finger(SDL_EVENT_FINGER_DOWN, 1, 1700, 700);  // fire held: its red is stronger
  plat_show();
  SDL_Surface* raw = SDL_RenderReadPixels(plat_video.renderer, nullptr);
  ASSERT_TRUE(raw);
  SDL_Surface* s = SDL_ConvertSurface(raw, SDL_PIXELFORMAT_ARGB8888);
  SDL_DestroySurface(raw);
  TouchLayout t = plat_touch_layout();
  auto at = [&](float x, float y) {
    return ((const uint32_t*)((const uint8_t*)s->pixels + (int)y * s->pitch))[(int)x];
  };
  const uint32_t ring = at(t.fire_x + 0.8f * t.fire_r, t.fire_y);  // outer red ring
  EXPECT_GT((ring >> 16) & 0xFF, 100u);
  EXPECT_LT(ring & 0xFF, 60u);
  EXPECT_EQ(at(t.stick_x + 2 * t.stick_r, 60), 0xFF000000u) << "nothing outside the controls";
  SDL_DestroySurface(s);
  SDL_SetWindowSize(plat_video.window, 640, 480);
  SDL_SyncWindow(plat_video.window);
}

}  // namespace
