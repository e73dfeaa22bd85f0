// The screens' tests: the platform up headless, a copy of the demo artwork
// loaded, sounds timed by the clock alone, and the screen script of the
// tool library to play the player's part.
#pragma once
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <string>
#include <vector>

#include "screen_script.h"

namespace vt {

// Brings the platform up, copies the build's demo artwork into a scratch
// folder (once per process) and loads it; the copy's path is the artwork
// folder (app_artwork_path too). False when no window could be made or
// the artwork did not load.
bool screens_up();
const std::string& screens_artwork();

// Holds a key for 100 ms from `at` on the script, then notes the focused
// target of the menu pointer keys (when there is one) in *seen.
void press_noting_focus(uint64_t at, int scancode, std::vector<SDL_Rect>* seen);

// Every test starts from the same place: default options, pack 0, the
// artwork's own scores file read again, the title palette in force and
// shown, no input pending, no key held, the simulated clock at its start.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace vt
