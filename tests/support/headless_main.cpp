// The test main: every test process runs headless. The offscreen video
// driver gives a real renderer whose frames can be read back; builds of SDL
// without it fall back to the dummy driver. Audio goes to the dummy driver.
//
// Frames are drawn by SDL's software renderer: it follows window resizes
// (the offscreen GL surfaces keep their first size), and with no EGL library
// to load, the system's GL driver stays out of the test processes (it leaks
// on unload, which LeakSanitizer would report at every plat_quit). All of
// this is set in the environment, so that programs the tests start (the game
// itself, the tools) run the same way.
//
// A screen that waits for input no step of its test gives fails the test
// (test_support.h, guard_stuck_waits) where it would otherwise wait at full
// speed until the suite's time limit.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "screen_script.h"
#include "test_support.h"

namespace {

// Every test starts the guard's count afresh: its set-up may have put the
// simulated clock anywhere.
class RestartGuard : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { vt::screen_script_guard_restart(); }
};

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv_unsafe("SDL_AUDIO_DRIVER", "dummy", 1);
  const char* video = "dummy";
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++)
    if (std::strcmp(SDL_GetVideoDriver(i), "offscreen") == 0) video = "offscreen";
  SDL_setenv_unsafe("SDL_VIDEO_DRIVER", video, 1);
  SDL_setenv_unsafe(SDL_HINT_RENDER_DRIVER, "software", 1);
  SDL_setenv_unsafe(SDL_HINT_EGL_LIBRARY, "vorpane-tests-draw-without-egl", 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RestartGuard);
  vt::guard_stuck_waits();
  return RUN_ALL_TESTS();
}
