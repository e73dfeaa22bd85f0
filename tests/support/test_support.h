// Shared helpers for the tests: the file helpers of the tool library, and
// one headless window per test process.
#pragma once
#include "files.h"

namespace vt {

// Brings the platform up once per test process (offscreen video, dummy
// audio: set by the test main before anything else runs). Returns false
// when no window could be made.
bool platform_up();

}  // namespace vt
