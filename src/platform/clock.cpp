#include "platform/clock.h"

#include <SDL3/SDL.h>

PlatClock plat_clock;

namespace {
// How long before its moment a paced sleep wakes, to spin the rest.
constexpr uint64_t SPIN_NS = 500000;
}  // namespace

uint64_t plat_now_ms() { return plat_clock.simulated ? plat_clock.sim_now : SDL_GetTicks(); }

uint64_t plat_now_ns() {
  return plat_clock.simulated ? plat_clock.sim_now * 1000000 : SDL_GetTicksNS();
}

void plat_delay_ms(uint32_t ms) {
  if (plat_clock.simulated) {
    plat_clock.sim_now += ms;
    if (plat_clock.on_sleep) plat_clock.on_sleep(plat_clock.sim_now);
  } else {
    SDL_Delay(ms);
    plat_clock.slept_ns = SDL_GetTicksNS();
  }
}

void plat_sleep_until_ms(uint64_t moment) {
  if (plat_clock.simulated) {
    while (plat_clock.sim_now < moment) plat_delay_ms(1);
    return;
  }
  // A sleep ends when the system wakes the thread, which now and then is a
  // millisecond or two after the moment asked (more in virtual machines and
  // on a busy processor). So the one sleep ends a little early and the rest
  // is spun on the clock: about 1% of a core at 30 frames a second, for
  // frames that start on time.
  const uint64_t target = moment * 1000000;
  const uint64_t now = SDL_GetTicksNS();
  if (now + SPIN_NS < target) SDL_DelayNS(target - SPIN_NS - now);
  plat_clock.slept_ns = SDL_GetTicksNS();
  while (SDL_GetTicksNS() < target) SDL_CPUPauseInstruction();
}

void plat_use_simulated_clock(uint64_t start_ms) {
  plat_clock.simulated = true;
  plat_clock.sim_now = start_ms;
}

void plat_use_real_clock() { plat_clock.simulated = false; }
