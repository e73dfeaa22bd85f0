// The guard over the simulated clock's waits: a box that nothing in the test
// closes trips it at its limit; input, a step still to come and game frames
// keep it quiet; a paused game is a wait like a box.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_fixture.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "screens/boxes.h"
#include "screens_fixture.h"
#include "test_support.h"

namespace {

constexpr uint64_t LIMIT = 500;

struct Trips {
  int count;
  vt::StuckWait first;
  void (*then)();  // what the test forgot to do, done when the guard trips
};
Trips trips;

void note_trip(const vt::StuckWait& wait) {
  if (trips.count++ == 0) trips.first = wait;
  if (trips.then) trips.then();
}

void click_poem_ok() { vt::push_click(310, 400); }

class StuckWait : public vt::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    trips = Trips{};
    vt::screen_script_guard(LIMIT, note_trip);
  }
  void TearDown() override {
    vt::guard_stuck_waits();
    game_hooks = GameHooks{};
    ScreensTest::TearDown();
  }
};

// The poem box waits for a click or a closing key. The test plays its part
// (or not) through a look at every sleep, which the guard does not take for
// input: only what it does counts.
enum Feed { NOTHING, MOUSE_MOTION, SHIFT_TAPS, A_LATE_STEP };
Feed feed;
uint64_t last_fed;

void play_part(uint64_t) {
  const uint64_t now = vt::screen_script_now();
  if (feed == A_LATE_STEP || now < last_fed + 2 * LIMIT / 3) return;
  last_fed = now;
  if (now >= 3 * LIMIT) {
    click_poem_ok();
  } else if (feed == MOUSE_MOTION) {
    SDL_Event e;
    SDL_zero(e);
    e.motion.type = SDL_EVENT_MOUSE_MOTION;
    e.motion.windowID = SDL_GetWindowID(plat_video.window);
    e.motion.x = e.motion.y = (float)(now % 200);
    SDL_PushEvent(&e);
  } else if (feed == SHIFT_TAPS) {
    vt::hold_key(SDL_SCANCODE_LSHIFT, true);
    vt::hold_key(SDL_SCANCODE_LSHIFT, false);
  }
}

TEST_F(StuckWait, ABoxIsStuckOnlyWhenNothingTheTestDoesCanCloseIt) {
  const struct {
    Feed feed;
    int trips;
    const char* what;
  } cases[] = {
      {NOTHING, 1, "the box left alone: tripped at the limit, then closed"},
      {MOUSE_MOTION, 0, "the mouse moved now and then, the click at three limits"},
      {SHIFT_TAPS, 0, "a key held and let go through the script, likewise"},
      {A_LATE_STEP, 0, "a step of the script still to run is input to come"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vt::screen_script_start();
    trips = Trips{};
    trips.then = click_poem_ok;
    feed = c.feed;
    last_fed = 0;
    if (c.feed == A_LATE_STEP) vt::screen_script_at(3 * LIMIT, click_poem_ok);
    vt::screen_script_each_sleep(play_part);
    ui_poem_box();
    vt::screen_script_each_sleep(nullptr);
    EXPECT_EQ(trips.count, c.trips);
    if (c.trips) {
      EXPECT_GE(trips.first.waited_ms, LIMIT);
      EXPECT_LT(trips.first.waited_ms, LIMIT + 20);
      EXPECT_LT(vt::screen_script_now(), LIMIT + 200) << "the box stood open after the trip";
    } else {
      EXPECT_GE(vt::screen_script_now(), 3 * LIMIT) << "the box closed before the test's click";
    }
  }
}

// A game needs no input to go on: its frames keep the guard quiet for as
// long as it plays. Paused, it waits for the player like a box.
int32_t paused_at_clock;
void resume() { plat_clear_pause(); }

TEST_F(StuckWait, AGamePlaysOnWithoutInputButItsPauseIsAWait) {
  gt::fresh_game(1);
  trips.then = resume;
  paused_at_clock = 0;
  game_hooks.before_frame = [] { game.lives = 3; };  // the time, not the centipede, ends it
  game_hooks.after_frame = [](bool interlude) {
    if (interlude) return;
    if (paused_at_clock == 0 && vt::screen_script_now() >= 3 * LIMIT) {
      paused_at_clock = game.clock;
      plat_input.pause_toggle = true;
    } else if (paused_at_clock != 0) {
      game.quit = 1;
    }
  };
  game_play_loop();
  EXPECT_NE(paused_at_clock, 0);
  EXPECT_EQ(trips.count, 1) << "only the pause is a wait";
  EXPECT_GE(trips.first.waited_ms, LIMIT);
  EXPECT_GE(trips.first.now_ms, plat_clock.sim_now - 200) << "tripped in the pause, at its end";
}

}  // namespace
