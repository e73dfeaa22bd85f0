// The program's clock: reading the time and sleeping.
//
// Every paced wait of the program (the play loop, the interludes, fades and
// the paced waits, the end times of sounds) reads the time and spends it
// here. By default that is SDL's clock and SDL's sleeps; tests and tools put
// a simulated clock in its place, which moves only when something sleeps,
// so that thousands of frames play in a moment and the same inputs always
// give the same frames.
//
// These are the program's only ways to sleep: whatever must happen while
// the program waits (a browser given its turn, a test ending a wait no
// input can end) has its one place here.
#pragma once
#include <cstdint>

struct PlatClock {
  bool simulated;
  uint64_t sim_now;  // milliseconds, while simulated
  // While simulated, called after every sleep with the new time, so that a
  // test or a tool can play input into a screen's loop at chosen moments.
  void (*on_sleep)(uint64_t now);
  // When the real clock last slept (SDL_GetTicksNS): in a browser each
  // sleep is the page's turn to show what was drawn (platform/page.h).
  uint64_t slept_ns;
};
extern PlatClock plat_clock;

// Milliseconds since SDL started, or the simulated time.
uint64_t plat_now_ms();
// The same in nanoseconds (whole milliseconds while simulated).
uint64_t plat_now_ns();
// Sleeps ms milliseconds, or moves the simulated time on by ms.
void plat_delay_ms(uint32_t ms);
// Sleeps until the moment (nanoseconds on this clock) in one sleep of the
// system's; a moment already past costs nothing. Simulated, the time moves
// on a millisecond at a time to the first whole millisecond at or after it.
void plat_sleep_until_ns(uint64_t moment);
// Sleeps until an event is waiting in SDL's queue or the moment has come,
// whichever is first, and leaves the events queued; true when one is
// waiting. Simulated, the time moves on a millisecond at a time and the
// sleep ends at the first step after which an event is queued.
bool plat_sleep_until_event_ns(uint64_t moment);
// From now on the clock is simulated and starts at start_ms.
void plat_use_simulated_clock(uint64_t start_ms);
void plat_use_real_clock();
