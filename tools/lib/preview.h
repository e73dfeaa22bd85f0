// What the preview tools share: the platform brought up headless, the
// screen written out as PNG files into one folder, and where the build's
// demo artwork is.
#pragma once
#include <string>

#include "platform/screen.h"

namespace vt {

// Brings the platform up headless (offscreen video unless the environment
// names another driver, dummy audio, the software renderer) and makes the
// output folder. False, with a message on standard error, when SDL cannot
// start.
bool preview_start(const std::string& out_dir, const char* title);

// The screen as shown now, or a part of it enlarged, as OUT_DIR/NAME.png;
// prints the path, or a message on standard error and counts a failure.
void preview_capture(const std::string& name, int x = 0, int y = 0, int w = SCREEN_W,
                     int h = SCREEN_H, int scale = 1);
// Captures that could not be written so far.
int preview_failures();

// The demo artwork that the build makes (demo/artwork beside the program).
std::string preview_demo_artwork();

}  // namespace vt
