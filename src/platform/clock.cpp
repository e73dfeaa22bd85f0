#include "platform/clock.h"

#include <SDL3/SDL.h>

PlatClock plat_clock;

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
  }
}

void plat_sleep_until_ms(uint64_t moment) {
  if (plat_clock.simulated) {
    while (plat_clock.sim_now < moment) plat_delay_ms(1);
    return;
  }
  const uint64_t target = moment * 1000000, now = SDL_GetTicksNS();
  if (now < target) SDL_DelayNS(target - now);
}

void plat_use_simulated_clock(uint64_t start_ms) {
  plat_clock.simulated = true;
  plat_clock.sim_now = start_ms;
}

void plat_use_real_clock() { plat_clock.simulated = false; }
