// The play loop's pacing counts on the simulated clock: frames played,
// caught up, dropped after a stall, and how late they started.
#include "game/pacing.h"
#include "game_fixture.h"
#include "platform/clock.h"

namespace {

uint64_t stall_ms;
int frames_seen;

void stall_after_fifth(bool interlude) {
  if (interlude) return;
  if (++frames_seen == 5) plat_clock.sim_now += stall_ms;
  if (frames_seen == 40) game.quit = 1;
}

TEST(Pacing, CountsFramesCaughtUpDroppedAndLateness) {
  ASSERT_TRUE(gt::up());
  const struct {
    uint64_t stall_ms;
    uint32_t caught_up, dropped;
    double p50_ms, worst_ms;
  } cases[] = {
      // On time: every frame starts at its moment (to the simulated clock's
      // millisecond).
      {0, 0, 0, 0.0, 0.0},
      // A stall shorter than a frame is taken out of the wait.
      {20, 0, 0, 0.0, 0.0},
      // 70 ms: the next frame starts 37 ms late, a whole frame behind, and
      // the one after it catches up at once.
      {70, 1, 0, 0.25, 37.0},
      // Past 233 ms behind, the frames in between are dropped.
      {500, 1, 14, 0.25, 467.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stall_ms);
    gt::fresh_game(2);
    stall_ms = c.stall_ms;
    frames_seen = 0;
    game_hooks.after_frame = stall_after_fifth;
    game_play_loop();
    game_hooks = GameHooks{};
    EXPECT_EQ(game_pacing.played, 40u);
    EXPECT_EQ(game_pacing.caught_up, c.caught_up);
    EXPECT_EQ(game_pacing.dropped, c.dropped);
    EXPECT_DOUBLE_EQ(game_pacing_percentile(0.5) / 1e6, c.p50_ms);
    EXPECT_DOUBLE_EQ(game_pacing.worst_ns / 1e6, c.worst_ms);
    // The 99th percentile lies in the stalled frame's bucket or below.
    EXPECT_LE(game_pacing_percentile(0.99), game_pacing.worst_ns);
  }
  char line[160];
  game_pacing_line(line, sizeof line);
  EXPECT_STREQ(line,
               "pacing: 40 frames, 1 caught up, 14 dropped; late p50 0.25 ms, p99 467.00 ms, worst "
               "467.00 ms");
}

// On the real clock the one sleep never returns before its moment, to the
// nanosecond, and a moment already past costs nothing.
TEST(Pacing, TheRealClocksSleepNeverEndsBeforeItsMoment) {
  plat_use_real_clock();
  for (uint64_t ahead_ns : {0, 1, 250000, 1000000, 2500000, 5000000}) {
    const uint64_t moment = plat_now_ns() + ahead_ns;
    plat_sleep_until_ns(moment);
    EXPECT_GE(plat_now_ns(), moment) << ahead_ns;
  }
  const uint64_t before = plat_now_ns();
  plat_sleep_until_ns(1);  // long past
  EXPECT_LT(plat_now_ns() - before, 100000000u);
}

}  // namespace
