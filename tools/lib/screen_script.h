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
// Drops the steps and the look at every sleep, and gives the program its
// real clock back.
void screen_script_stop();
// Runs action once the simulated time is at least `at` ms past the start.
void screen_script_at(uint64_t at, std::function<void()> action);
// Calls look after every sleep of the simulated clock (after the steps due),
// with the clock's time, until it is given again or null. A test that plays
// its part sleep by sleep uses this rather than the clock's own hook, which
// the script keeps.
void screen_script_each_sleep(void (*look)(uint64_t now));
// Milliseconds since the start.
uint64_t screen_script_now();
// Steps not yet run.
int screen_script_pending();

// A wait that nothing can end. With the clock simulated, a screen that waits
// for a player whom the script does not play would wait for ever, at full
// speed; the guard notices instead. It counts the simulated time in which
// nothing that could end a wait happened: no input event reached SDL's
// queue, no key was held or let go through hold_key, no game frame was
// played, and no step of the script was left to run. When that reaches
// limit_ms, trip is called with what is known of the wait; it is meant to
// fail the test and end the process, not to return (when it does, the
// count starts again). A limit of 0 turns the guard off.
struct StuckWait {
  uint64_t waited_ms;  // simulated time with nothing to end the wait
  uint64_t now_ms;     // the clock's reading
  bool text_entry;     // the window takes typed text (a name entry is open)
};
void screen_script_guard(uint64_t limit_ms, void (*trip)(const StuckWait& wait));
// For a test that leaves a wait of the program to end by itself after
// longer than the limit (a system dialog given up after minutes): the
// guard allows up to ms until the next test.
void screen_script_guard_allow(uint64_t ms);
// A new test: the guard's count starts afresh at the next sleep (its
// set-up may have put the clock anywhere) and what the last one was
// allowed ends.
void screen_script_guard_restart();

// The player's part, as events through the pump (a click at a screen
// pixel, typed text, one key press) and as keys held through the seam.
void push_click(int x, int y);
void push_text(const std::string& text);
// repeat: as of a key held down; mod: the modifiers held with it.
void push_key(int scancode, bool repeat = false, int mod = 0);
void hold_key(int scancode, bool down);

}  // namespace vt
