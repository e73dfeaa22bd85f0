// On-screen touch controls: a relative stick, a fire button, pause and back.
#pragma once
#include <SDL3/SDL.h>

void plat_on_finger(const SDL_TouchFingerEvent& event);
void plat_touch_clear();        // all finger slots, held flags and drag sums
bool plat_touch_back_held();    // the back button acts as Escape
bool plat_touch_active();       // no pump
bool plat_touch_fire_held();
bool plat_touch_motion(float* dx, float* dy);  // no pump
void plat_draw_touch_controls();
