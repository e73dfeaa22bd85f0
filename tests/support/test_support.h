// Shared helpers for the tests: the file helpers of the tool library, and
// one headless window per test process.
#pragma once
#include <SDL3/SDL.h>

#include <cstddef>
#include <string>

#include "files.h"

namespace vt {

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
