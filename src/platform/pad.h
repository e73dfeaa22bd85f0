// The gamepad: at most one open at a time, picked up again whenever one is
// added or removed. None of these queries pumps events.
#pragma once
#include <SDL3/SDL.h>

// Opens the first gamepad that opens, unless the open one is still there.
void plat_open_pad();
bool plat_pad_present();
const char* plat_pad_name();  // "none" without a gamepad
// The open gamepad whatever the pad option says (the menus read it), or null.
SDL_Gamepad* plat_pad();

// The game's view, through the pad option and the dead zone.
bool plat_pad_direction(float* x, float* y);
bool plat_pad_face_held();
bool plat_pad_start_held();
// One button of the open gamepad, through the pad option.
bool plat_pad_button_held(SDL_GamepadButton button);
// The face buttons that say yes or open: all but the east one (B), which
// says no or back wherever a screen names B.
bool plat_pad_yes_held();
