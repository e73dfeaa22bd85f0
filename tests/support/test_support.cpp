#include "test_support.h"

#include <csignal>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

#include "platform/platform.h"

namespace vt {

bool platform_up() {
  static int state = 0;  // 0 not tried, 1 up, 2 failed
  if (state == 0) state = plat_init("Vorpane test") ? 1 : 2;
  return state == 1;
}

SDL_JoystickID attach_test_pad(const char* name) {
  SDL_VirtualJoystickDesc desc;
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
