// The waits outside play, on the simulated clock: what they present, how
// often they wake, and that input reaches the screen that waits at once.
#include <gtest/gtest.h>

#include <functional>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

std::function<void(uint64_t)> each_ms;
void call_each_ms(uint64_t now) {
  if (each_ms) each_ms(now);
}

constexpr uint64_t START_MS = 500000;
constexpr uint64_t MS = 1000000;

class Waits : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    plat_configure(plat_default_settings());
    SDL_SetRenderVSync(plat_video.renderer, 0);
    SDL_SetWindowSize(plat_video.window, 640, 480);
    SDL_SyncWindow(plat_video.window);
    for (int i = 0; i < 256; i++) plat_palette[i] = {i * 257, i * 257, i * 257};
    for (int i = 0; i < SCREEN_PIXELS; i++) plat_screen[i] = (uint8_t)(i % 7);
    plat_set_screen_frame(nullptr, false);
    plat_set_backdrop(nullptr);
    plat_show_cursor(0);
    plat_clear_input();
    plat_use_simulated_clock(START_MS);
    plat_clock.on_sleep = call_each_ms;
    plat_show();
  }
  void TearDown() override {
    each_ms = nullptr;
    plat_clock.on_sleep = nullptr;
    plat_use_real_clock();
  }
  static uint64_t since_start() { return plat_now_ms() - START_MS; }
};

void push_key(SDL_EventType type, SDL_Scancode scancode) {
  SDL_Event e;
  SDL_zero(e);
  e.key.type = type;
  e.key.windowID = SDL_GetWindowID(plat_video.window);
  e.key.scancode = scancode;
  e.key.down = type == SDL_EVENT_KEY_DOWN;
  SDL_PushEvent(&e);
}

void push_motion(float x, float y) {
  SDL_Event e;
  SDL_zero(e);
  e.motion.type = SDL_EVENT_MOUSE_MOTION;
  e.motion.windowID = SDL_GetWindowID(plat_video.window);
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = 1;
  SDL_PushEvent(&e);
}

TEST_F(Waits, AStillScreenIsNeverPresentedAndTheWaitWakesOnlyAtFrameMoments) {
  const uint64_t presents = plat_presents(), passes = plat_wait_passes();
  plat_wait_ms(10000);
  EXPECT_EQ(since_start(), 10000u);
  EXPECT_EQ(plat_presents(), presents);
  // 30 moments a second, and no more passes than that.
  EXPECT_GE(plat_wait_passes() - passes, 299u);
  EXPECT_LE(plat_wait_passes() - passes, 302u);
}

TEST_F(Waits, AScreenThatChangesEveryMillisecondIsPresentedOncePerMoment) {
  uint8_t shade = 0;
  each_ms = [&](uint64_t) { plat_screen[0] = ++shade; };
  const uint64_t presents = plat_presents();
  plat_wait_ms(1000);
  EXPECT_GE(plat_presents() - presents, 29u);
  EXPECT_LE(plat_presents() - presents, 31u);
  // What shows is no older than a frame moment.
  const uint8_t shown = (uint8_t)(plat_frame_argb(0) & 0xFF);
  EXPECT_LE((uint8_t)(shade - shown), 34);
}

// Passes come at events, 8 ms apart at the closest, and at frame moments.
TEST_F(Waits, AFloodOfEventsRunsNoMorePassesThanOneIn8MillisecondsAndTheMoments) {
  each_ms = [](uint64_t now) { push_motion((float)(now % 600), 100); };
  const uint64_t passes = plat_wait_passes();
  plat_wait_ticks(30);  // 499 ms
  EXPECT_EQ(since_start(), 499u);
  EXPECT_GE(plat_wait_passes() - passes, 499u / 8);
  EXPECT_LE(plat_wait_passes() - passes, 499u / 8 + 15 + 2);
  EXPECT_GT(plat_input.mouse_moves, 0u);
}

// A key pressed and let go between two passes (both its events in the
// queue at once) still counts, and the pass that waits for it ends at once,
// or, right after another pass, 8 ms after that one.
TEST_F(Waits, ATapEndsTheIdlePassThatWaitsAndIsNeverLost) {
  for (uint64_t tap_at : {100u, 517u, 1234u}) {
    SCOPED_TRACE(tap_at);
    plat_clear_input();
    const uint64_t from = since_start();
    each_ms = [&](uint64_t) {
      if (since_start() == from + tap_at) {
        push_key(SDL_EVENT_KEY_DOWN, SDL_SCANCODE_RETURN);
        push_key(SDL_EVENT_KEY_UP, SDL_SCANCODE_RETURN);
      }
    };
    while (!plat_key_held(SDL_SCANCODE_RETURN)) plat_idle();
    EXPECT_FALSE(plat_scancode_down(SDL_SCANCODE_RETURN));
    EXPECT_GE(since_start(), from + tap_at);
    EXPECT_LE(since_start(), from + tap_at + 8);
  }
}

TEST_F(Waits, AnIdlePassEndsAtItsMomentOrTheNextFrameMoment) {
  const uint64_t from = plat_now_ns();
  // A moment before the next frame moment ends the pass there.
  EXPECT_FALSE(plat_idle_until_ns(from + 5 * MS));
  EXPECT_EQ(plat_now_ns(), from + 5 * MS);
  // A later one is not reached in this pass: it wakes at a frame moment.
  EXPECT_TRUE(plat_idle_until_ns(from + 10000 * MS));
  EXPECT_GT(plat_now_ns() - from, 5 * MS);
  EXPECT_LE(plat_now_ns() - from, 34 * MS);
  // A moment already past costs no sleep.
  const uint64_t at = plat_now_ns();
  EXPECT_FALSE(plat_idle_until_ns(from));
  EXPECT_EQ(plat_now_ns(), at);
}

}  // namespace
