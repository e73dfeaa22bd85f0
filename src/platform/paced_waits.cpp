// The paced waits: the window stays alive (events taken as they come, what
// changed on the screen presented) while the program waits, on the program
// clock.
//
// A wait costs nothing while nothing happens: it presents only a screen
// that changed (plat_present_frame compares with what it showed last), at
// most once per frame moment, and between passes it sleeps until an event
// comes or the next moment, not a millisecond at a time. Screens that
// animate faster present their own frames with plat_show.
#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {

// Passes come no closer than this, so that a flood of events (a fast
// mouse, a pad's stick) does not run a screen's loop thousands of times a
// second; the events wait in the queue meanwhile and none is lost.
constexpr uint64_t PASS_GAP_NS = 8000000;

struct PacedWaits {
  uint64_t next_moment;  // when a wait may next present, ns
  uint64_t last_pass;    // when the last pass ended, ns
  uint64_t passes;
};
PacedWaits waits;

}  // namespace

bool plat_idle_until_ns(uint64_t until) {
  uint64_t now = plat_now_ns();
  // A clock set back (a test's simulated one given up) starts them afresh.
  if (waits.last_pass > now || waits.next_moment > now + PLAT_MOMENT_NS)
    waits.next_moment = waits.last_pass = 0;
  waits.passes++;
  if (now >= waits.next_moment) {
    plat_present_frame();
    // The moments keep their grid; after a long time away they start again.
    waits.next_moment += PLAT_MOMENT_NS;
    now = plat_now_ns();
    if (waits.next_moment <= now) waits.next_moment = now + PLAT_MOMENT_NS;
  }
  const uint64_t wake = std::min(until, waits.next_moment);
  const uint64_t gap_end = std::min(wake, waits.last_pass + PASS_GAP_NS);
  if (now < gap_end) plat_sleep_until_ns(gap_end);
  if (plat_now_ns() < wake) plat_sleep_until_event_ns(wake);
  waits.last_pass = plat_now_ns();
  return waits.last_pass < until;
}

void plat_idle() { plat_idle_until_ns(UINT64_MAX); }

uint64_t plat_wait_passes() { return waits.passes; }

void plat_wait_until_ns(uint64_t moment) {
  do plat_pump_events();
  while (plat_idle_until_ns(moment));
}

void plat_wait_ticks(int n) {
  const uint64_t ms = (uint64_t)std::max(0LL, std::llround(n * TICK_MS));
  plat_wait_until_ns(plat_now_ns() + ms * 1000000);
}

void plat_wait_ms(int ms) { plat_wait_until_ns(plat_now_ns() + (uint64_t)std::max(0, ms) * 1000000); }
