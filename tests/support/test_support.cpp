/*
 * Provides the suite's process-wide helpers: a handler for waits no test step can end, a single
 * platform start per process, a virtual gamepad, and a scoped cap on file size. guard_stuck_waits
 * passes fail_stuck to screen_script_guard, which calls it with the StuckWait it found.
 * LittleRoom's destructor puts back the soft size limit and the SIGXFSZ handler that its
 * constructor saved.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

#include "platform/platform.h"
#include "platform/screen.h"
#include "png.h"
#include "screen_script.h"

namespace vt {

namespace {

// Fails the running test, naming it and what it waits on, and ends the
// process: the wait cannot be left from here.
void fail_stuck(const StuckWait& wait) {
  // current_test_info is null outside a running test, so the name falls back to "(between tests)".
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name =
      test ? std::string(test->test_suite_name()) + "." + test->name() : "(between tests)";
  std::string file = name;  // a parameterised test's name has slashes
  for (char& c : file)
    if (c == '/') c = '_';
  const std::string folder = VORPANE_BUILD_DIR "/Testing/stuck";
  const std::string png = folder + "/" + file + ".png";
  make_dirs(folder);
  write_screen_png(png, plat_screen, plat_shown_palette);
  ADD_FAILURE() << name << " is stuck: the program waited " << wait.waited_ms / 1000
                << " s of simulated time (the clock at " << wait.now_ms
                << " ms) with no input, no game frame and no step of the test left to give one"
                << (wait.text_entry ? "; a text entry is open" : "")
                << ". The test must play the player's part (or the wait must end by itself)."
                << " The screen it waits on: " << png;
  // std::_Exit runs no atexit handlers and flushes no streams, so the FAILED line is printed and
  // both streams are flushed by hand first.
  std::printf("[  FAILED  ] %s (stuck in a wait)\n", name.c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

bool platform_up() {
  // Being static, the result is kept, so plat_init is tried only once per process and a failure is
  // never retried.
  static int state = 0;  // 0 not tried, 1 up, 2 failed
  if (state == 0) state = plat_init("Vorpane test") ? 1 : 2;
  return state == 1;
}

void guard_stuck_waits() { screen_script_guard(STUCK_WAIT_MS, fail_stuck); }

SDL_JoystickID attach_test_pad(const char* name) {
  SDL_VirtualJoystickDesc desc;
  // SDL_INIT_INTERFACE zeroes the description and sets its version field, which must happen before
  // the fields are filled in.
  SDL_INIT_INTERFACE(&desc);
  desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
  desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
  desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
  desc.name = name;
  return SDL_AttachVirtualJoystick(&desc);
}

LittleRoom::LittleRoom(size_t bytes) : old_limit(0), old_handler(nullptr) {
#if defined(_WIN32)
  (void)bytes;
#else
  // Past the limit a write fails with EFBIG instead of ending the process.
  old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  // Only the soft limit (rlim_cur) is changed and saved, while the hard limit is left as it is, so
  // the destructor can raise it back.
  getrlimit(RLIMIT_FSIZE, &limit);
  old_limit = limit.rlim_cur;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
#endif
}

LittleRoom::~LittleRoom() {
#if !defined(_WIN32)
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = old_limit;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, old_handler);
#endif
}

}  // namespace vt
