// The paced waits: the window stays alive (events pumped, frames presented)
// while the program waits, on the program clock.
#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {
void wait_until(uint64_t deadline) {
  do {
    plat_pump_events();
    plat_present_frame();
    plat_delay_ms(1);
  } while (plat_now_ms() < deadline);
}
}  // namespace

void plat_wait_ticks(int n) {
  wait_until(plat_now_ms() + (uint64_t)std::max(0LL, std::llround(n * TICK_MS)));
}

void plat_wait_ms(int ms) { wait_until(plat_now_ms() + (uint64_t)std::max(0, ms)); }
