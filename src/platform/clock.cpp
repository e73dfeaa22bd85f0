#include "platform/clock.h"

#include <SDL3/SDL.h>

#include "platform/pad.h"

PlatClock plat_clock;

namespace {

constexpr uint64_t NS_PER_MS = 1000000;
// With a gamepad open SDL learns of its buttons only by looking, and while
// it waits for events it looks every millisecond; the waits then look for
// themselves at this pace instead. A press is never lost (the system keeps
// it until it is read), only read up to this late. A browser has no wait
// for events that gives the page its turn, so there the waits always look
// for themselves, each sleep a return to the browser.
constexpr uint64_t PAD_LOOK_NS = 8 * NS_PER_MS;
#ifdef __EMSCRIPTEN__
constexpr bool WAIT_FOR_EVENTS = false;
#else
constexpr bool WAIT_FOR_EVENTS = true;
#endif

void simulated_step() {
  plat_clock.sim_now += 1;
  if (plat_clock.on_sleep) plat_clock.on_sleep(plat_clock.sim_now);
}

bool event_waiting() { return SDL_HasEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST); }

}  // namespace

uint64_t plat_now_ms() { return plat_clock.simulated ? plat_clock.sim_now : SDL_GetTicks(); }

uint64_t plat_now_ns() {
  return plat_clock.simulated ? plat_clock.sim_now * NS_PER_MS : SDL_GetTicksNS();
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

void plat_sleep_until_ns(uint64_t moment) {
  if (plat_clock.simulated) {
    while (plat_clock.sim_now * NS_PER_MS < moment) simulated_step();
    return;
  }
  // One sleep: measured in a window under load, a single sleep wakes a
  // few tenths of a millisecond after its moment at the 99th percentile,
  // and waking early to spin the rest bought nothing for its cost.
  const uint64_t now = SDL_GetTicksNS();
  if (now < moment) SDL_DelayNS(moment - now);
  plat_clock.slept_ns = SDL_GetTicksNS();
}

bool plat_sleep_until_event_ns(uint64_t moment) {
  if (plat_clock.simulated) {
    while (!event_waiting() && plat_clock.sim_now * NS_PER_MS < moment) simulated_step();
    return event_waiting();
  }
  for (;;) {
    const uint64_t now = SDL_GetTicksNS();
    if (now >= moment) {
      SDL_PumpEvents();
      return event_waiting();
    }
    // SDL waits in whole milliseconds: rounded up, the wait ends at the
    // moment or within a millisecond after it.
    const uint64_t left = moment - now;
    if (WAIT_FOR_EVENTS && !plat_pad()) {
      const bool got = SDL_WaitEventTimeout(
          nullptr, (Sint32)SDL_min((left + NS_PER_MS - 1) / NS_PER_MS, (uint64_t)SDL_MAX_SINT32));
      plat_clock.slept_ns = SDL_GetTicksNS();
      return got;
    }
    SDL_PumpEvents();
    if (event_waiting()) return true;
    SDL_DelayNS(SDL_min(left, PAD_LOOK_NS));
    plat_clock.slept_ns = SDL_GetTicksNS();
  }
}

void plat_use_simulated_clock(uint64_t start_ms) {
  plat_clock.simulated = true;
  plat_clock.sim_now = start_ms;
}

void plat_use_real_clock() { plat_clock.simulated = false; }
