// On-screen touch controls: a relative stick on the left, a fire button on
// the right, and small pause and back buttons at the top right. They are
// drawn with the renderer in output pixels, over the screen image, and hit
// against finger positions in the same pixels.
//
// The controls know nothing of the event pump: the pump hands them each
// finger event and applies what they report (a touch click, a pause press)
// to its own record.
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

// What one finger event did.
struct TouchReport {
  bool landed;  // a finger went down: a touch click, the latest input is a finger
  bool pause;   // it landed on the pause button: the pause toggle flips
};

// A finger down, up, motion or cancel. Fingers are tracked (given a slot
// and a role) only when they land while tracking is true: in play with the
// touch option on.
TouchReport plat_on_finger(const SDL_TouchFingerEvent& event, bool tracking);
TouchLayout plat_touch_layout();
void plat_touch_clear();      // all finger slots, held flags and drag sums
bool plat_touch_back_held();  // the back button acts as Escape
bool plat_touch_fire_down();  // a finger holds the fire button
// The stick's drag since the last call, in screen pixels (1.8 output pixels
// of drag per screen pixel at scale 1); true while the stick is held or
// when it moved. The sums are zeroed.
bool plat_touch_take_drag(float* dx, float* dy);
// Draws the controls; presenting calls it while plat_touch_active.
void plat_draw_touch_controls();
void plat_fill_circle(float x, float y, float radius, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

// The game's questions. They need the play flag and the pump, so the pump's
// side answers them (input.cpp).
bool plat_touch_active();  // no pump: in play, touch option on, the latest input a finger
bool plat_touch_fire_held();  // pumps first
bool plat_touch_motion(float* dx, float* dy);  // no pump; 0 and false outside touch play
