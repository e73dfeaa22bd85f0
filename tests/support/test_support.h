// Shared helpers for the tests: the file helpers of the tool library, and
// one headless window per test process.
#pragma once
#include <SDL3/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "files.h"
#include "platform/platform.h"

namespace vt {

// The waits that end by themselves are shorter: the title's 20 s before the
// demonstration (which then plays frames, and frames count as movement),
// the ending picture's 10 s, the after-game sequence's 10 s at most. Only
// a system file dialog is given up later, after five minutes, and the test
// that waits it out says so (screen_script_guard_allow). So 30 s of
// simulated time with no input, no frame and no step left is a wait for a
// player who is not there; in a screen that repaints every millisecond it
// costs about as long in real time, more in the sanitizer build.
constexpr uint64_t STUCK_WAIT_MS = 30000;

// Puts the suite's guard over the simulated clock's waits (screen_script.h):
// a wait that nothing in the test can end fails the running test, naming it
// and writing the screen it waits on to BUILD/Testing/stuck, and ends the
// process, where it would otherwise wait at full speed until the suite's
// time limit. The test main puts it in place for every test.
void guard_stuck_waits();

// Hands the platform its settings as they stand with one change made, the
// way the program hands them down (plat_configure).
template <typename Change>
void configure_one(Change change) {
  PlatSettings s = plat_settings;
  change(s);
  plat_configure(s);
}

// Brings the platform up once per test process (offscreen video, dummy
// audio: set by the test main before anything else runs). Returns false
// when no window could be made.
bool platform_up();

// Plugs in a virtual gamepad with every standard button and axis, named
// NAME; 0 when SDL refuses (SDL_GetError says why).
SDL_JoystickID attach_test_pad(const char* name = "Test Pad");

// While it lives, no file this process writes may grow past bytes: a full
// disk, as the system's limit on the size of files (the writes fail with
// "File too large"). Only where there is such a limit (not on Windows).
struct LittleRoom {
  explicit LittleRoom(size_t bytes);
  ~LittleRoom();
  LittleRoom(const LittleRoom&) = delete;
  LittleRoom& operator=(const LittleRoom&) = delete;
  unsigned long long old_limit;
  void (*old_handler)(int);
};

}  // namespace vt
