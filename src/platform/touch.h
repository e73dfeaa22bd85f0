// On-screen touch controls: a relative stick on the left, a fire button on
// the right, and small pause and back buttons at the top right. They are
// drawn with the renderer in output pixels, over the screen image, and hit
// against finger positions in the same pixels.
#pragma once
#include <SDL3/SDL.h>

struct TouchLayout {
  float u;  // unit size
  float stick_x, stick_y, stick_r;
  float fire_x, fire_y, fire_r;
  float pause_x, pause_y;
  float back_x, back_y;
  float small_r;
  SDL_FRect stick_zone, fire_zone;
};

void plat_on_finger(const SDL_TouchFingerEvent& event);
TouchLayout plat_touch_layout();
void plat_touch_clear();      // all finger slots, held flags and drag sums
bool plat_touch_back_held();  // the back button acts as Escape
bool plat_touch_active();     // no pump
bool plat_touch_fire_held();
bool plat_touch_motion(float* dx, float* dy);  // no pump
void plat_draw_touch_controls();
void plat_fill_circle(float x, float y, float radius, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
