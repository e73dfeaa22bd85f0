#include "test_support.h"

#include "platform/path.h"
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

std::string next_temp_path(const std::string& path) {
  char out[PLAT_PATH_BYTES];
  return plat_next_temp_path(out, path.c_str()) ? std::string(out) : std::string();
}

}  // namespace vt
