// Input played into the program's screens on the simulated clock.
//
// A screen runs its own loop and sleeps between passes; with the program's
// clock simulated, every sleep moves the time on and calls back here, and
// the steps whose moment has come run. A step pushes the events a player
// would make (clicks, typed text, key presses), holds or releases keys
// through the input seam, or looks at the screen. So a test or a tool calls
// the screen's own function and plays the player's part around it, with
// thousands of frames passing in a moment and the same steps always giving
// the same frames.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vt {

// Switches the simulated clock on at start_ms (its moment 0) with no steps.
void screen_script_start(uint64_t start_ms = 100000);
// Drops the steps and gives the program its real clock back.
void screen_script_stop();
// Runs action once the simulated time is at least `at` ms past the start.
void screen_script_at(uint64_t at, std::function<void()> action);
// Milliseconds since the start.
uint64_t screen_script_now();
// Steps not yet run.
int screen_script_pending();

// The player's part, as events through the pump (a click at a screen
// pixel, typed text, one key press) and as keys held through the seam.
void push_click(int x, int y);
void push_text(const std::string& text);
// repeat: as of a key held down; mod: the modifiers held with it.
void push_key(int scancode, bool repeat = false, int mod = 0);
void hold_key(int scancode, bool down);

}  // namespace vt
