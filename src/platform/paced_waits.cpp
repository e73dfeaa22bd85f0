// The paced waits: the window stays alive (events pumped, frames presented)
// while the program waits, on the program clock.
#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {

// How long a wait sleeps between two presents. A browser shows a frame only
// when the page gets its turn, about every 16 ms, so presenting more often
// there only takes the page's time.
#ifdef __EMSCRIPTEN__
constexpr uint64_t WAIT_STEP_MS = 16;
#else
constexpr uint64_t WAIT_STEP_MS = 1;
#endif

void wait_until(uint64_t deadline) {
  do {
    plat_pump_events();
    plat_present_frame();
    const uint64_t now = plat_now_ms();
    const uint64_t left = deadline > now ? deadline - now : 1;
    plat_delay_ms((uint32_t)std::clamp<uint64_t>(left, 1, WAIT_STEP_MS));
  } while (plat_now_ms() < deadline);
}

}  // namespace

void plat_wait_ticks(int n) {
  wait_until(plat_now_ms() + (uint64_t)std::max(0LL, std::llround(n * TICK_MS)));
}

void plat_wait_ms(int ms) { wait_until(plat_now_ms() + (uint64_t)std::max(0, ms)); }
