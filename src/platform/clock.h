// The program's clock: reading the time and sleeping.
//
// Every paced wait of the program (the play loop, the interludes, fades and
// the paced waits, the end times of sounds) reads the time and spends it
// here. By default that is SDL_GetTicks and SDL_Delay; tests and tools put
// a simulated clock in its place, which moves only when something sleeps,
// so that thousands of frames play in a moment and the same inputs always
// give the same frames.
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
// The same in nanoseconds (whole milliseconds while simulated), for
// measuring how late something happened.
uint64_t plat_now_ns();
// Sleeps ms milliseconds, or moves the simulated time on by ms.
void plat_delay_ms(uint32_t ms);
// Sleeps until the moment (milliseconds on this clock): on the real clock in
// one sleep that ends half a millisecond early and a spin on the clock for
// the rest, so that a late wake does not make the moment late; on the
// simulated one in steps of 1 ms, as if it were polled.
void plat_sleep_until_ms(uint64_t moment);
// From now on the clock is simulated and starts at start_ms.
void plat_use_simulated_clock(uint64_t start_ms);
void plat_use_real_clock();
