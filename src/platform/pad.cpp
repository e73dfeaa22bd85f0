// The gamepad. The game reads it through the pad option and the dead zone;
// the menus read it as it is (plat_pad).
#include "platform/pad.h"

#include <cmath>

#include "platform/platform.h"

namespace {

// This is the single open gamepad, or null. It persists between calls until plat_open_pad finds it
// disconnected.
SDL_Gamepad* open_pad;

// The game's queries need both an open pad and the pad option; plat_pad skips the option.
bool pad_usable() { return open_pad && plat_settings.pad; }

}  // namespace

// A still-connected pad is kept. Otherwise the pad is closed, and the listed ids are tried in
// order until one opens. A failed listing leaves no pad.
void plat_open_pad() {
  if (open_pad) {
    if (SDL_GamepadConnected(open_pad)) return;
    SDL_CloseGamepad(open_pad);
    open_pad = nullptr;
  }
  int count = 0;
  SDL_JoystickID* ids = SDL_GetGamepads(&count);
  for (int i = 0; ids && i < count && !open_pad; i++) open_pad = SDL_OpenGamepad(ids[i]);
  SDL_free(ids);
}

bool plat_pad_present() { return open_pad != nullptr; }

const char* plat_pad_name() {
  const char* name = open_pad ? SDL_GetGamepadName(open_pad) : nullptr;
  return name ? name : "none";
}

SDL_Gamepad* plat_pad() { return open_pad; }

// The stick axes are scaled to about ±1. A deadzone of 20 drops 0.18 but keeps 0.24. The d-pad
// then overrides the stick on its axis, with right or down winning when both opposite directions
// are held.
bool plat_pad_direction(float* x, float* y) {
  *x = *y = 0;
  if (!pad_usable()) return false;
  const float limit = (float)plat_settings.deadzone / 100.0f;
  const float sx = SDL_GetGamepadAxis(open_pad, SDL_GAMEPAD_AXIS_LEFTX) / 32767.0f;
  const float sy = SDL_GetGamepadAxis(open_pad, SDL_GAMEPAD_AXIS_LEFTY) / 32767.0f;
  if (std::fabs(sx) > limit) *x = sx;
  if (std::fabs(sy) > limit) *y = sy;
  if (SDL_GetGamepadButton(open_pad, SDL_GAMEPAD_BUTTON_DPAD_LEFT)) *x = -1;
  if (SDL_GetGamepadButton(open_pad, SDL_GAMEPAD_BUTTON_DPAD_RIGHT)) *x = 1;
  if (SDL_GetGamepadButton(open_pad, SDL_GAMEPAD_BUTTON_DPAD_UP)) *y = -1;
  if (SDL_GetGamepadButton(open_pad, SDL_GAMEPAD_BUTTON_DPAD_DOWN)) *y = 1;
  return *x != 0 || *y != 0;
}

// Buttons 0..3 are SDL's four face buttons, including east, unlike plat_pad_yes_held.
bool plat_pad_face_held() {
  if (!pad_usable()) return false;
  for (int b = 0; b <= 3; b++)
    if (SDL_GetGamepadButton(open_pad, (SDL_GamepadButton)b)) return true;
  return false;
}

bool plat_pad_start_held() {
  return pad_usable() && SDL_GetGamepadButton(open_pad, SDL_GAMEPAD_BUTTON_START);
}

bool plat_pad_button_held(SDL_GamepadButton button) {
  return pad_usable() && SDL_GetGamepadButton(open_pad, button);
}

bool plat_pad_yes_held() {
  return plat_pad_button_held(SDL_GAMEPAD_BUTTON_SOUTH) ||
         plat_pad_button_held(SDL_GAMEPAD_BUTTON_WEST) ||
         plat_pad_button_held(SDL_GAMEPAD_BUTTON_NORTH);
}
