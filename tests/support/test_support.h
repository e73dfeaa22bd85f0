// Shared helpers for the tests: the file helpers of the tool library, and
// one headless window per test process.
#pragma once
#include <SDL3/SDL.h>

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

// The temporary file that the next write of path by this process goes
// through (plat_temp_path), for tests that put something in its way.
std::string next_temp_path(const std::string& path);

}  // namespace vt
