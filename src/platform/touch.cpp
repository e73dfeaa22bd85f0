// Touch controls. Fingers are not yet turned into controls: the pump still
// counts them, and every query answers "nothing held".
#include "platform/touch.h"

#include "platform/input.h"

void plat_on_finger(const SDL_TouchFingerEvent& event) {
  if (event.type == SDL_EVENT_FINGER_DOWN) {
    plat_input.touch_clicks++;
    plat_input.touch_last = true;
  }
}
void plat_touch_clear() {}
bool plat_touch_back_held() { return false; }
bool plat_touch_active() { return false; }
bool plat_touch_fire_held() { return false; }
bool plat_touch_motion(float* dx, float* dy) {
  *dx = *dy = 0;
  return false;
}
void plat_draw_touch_controls() {}
