// Touch controls.
//
// Each finger that lands during play with the touch option on takes one of
// eight slots and a role by where it landed: back, pause, fire, the stick
// (only one finger holds the stick), or none. The stick is relative: the
// drag of its finger is summed and turned into screen pixels when the game
// asks, so the shooter moves by the drag, not to the finger.
#include "platform/touch.h"

#include <algorithm>
#include <cmath>

#include "platform/layout.h"
#include "platform/platform.h"

namespace {

constexpr int FINGER_SLOTS = 8;
enum Role { ROLE_NONE, ROLE_STICK, ROLE_FIRE, ROLE_PAUSE, ROLE_BACK };

// The role is fixed when the finger lands; x and y are its last position in output pixels, so each
// motion is measured from the previous event.
struct FingerSlot {
  SDL_FingerID id;
  int role;
  float x, y;
  bool active;
};

// stick_held lets only one finger hold the stick; stick_x0 and stick_y0 are where that finger
// landed, for drawing the knob; drag_x and drag_y add up stick motion until plat_touch_take_drag
// empties them.
struct TouchState {
  FingerSlot slots[FINGER_SLOTS];
  bool stick_held;
  float stick_x0, stick_y0;
  float drag_x, drag_y;
  bool fire_held, back_held;
};
TouchState touch;

// Compares squared distances, so no square root is needed.
bool within(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool inside(const SDL_FRect& z, float x, float y) {
  return x >= z.x && x < z.x + z.w && y >= z.y && y < z.y + z.h;
}

// The buttons are tested before the zones, so a button inside a zone wins. A second finger in the
// stick zone gets no role while the stick is held.
int role_at(float x, float y) {
  const TouchLayout t = plat_touch_layout();
  if (within(x, y, t.back_x, t.back_y, 1.4f * t.small_r)) return ROLE_BACK;
  if (within(x, y, t.pause_x, t.pause_y, 1.4f * t.small_r)) return ROLE_PAUSE;
  if (inside(t.fire_zone, x, y)) return ROLE_FIRE;
  if (inside(t.stick_zone, x, y) && !touch.stick_held) return ROLE_STICK;
  return ROLE_NONE;
}

// slot is non-null when the same finger id is still active, and then that slot is reused rather
// than a second one taken.
void finger_down(FingerSlot* slot, SDL_FingerID id, float x, float y, TouchReport* report) {
  if (!slot) {
    for (FingerSlot& s : touch.slots)
      if (!s.active) {
        slot = &s;
        break;
      }
    if (!slot) return;  // a ninth finger is ignored
  }
  *slot = {id, role_at(x, y), x, y, true};
  // Pause is reported once, on landing; back, fire and stick stay held until their finger lifts.
  switch (slot->role) {
    case ROLE_PAUSE: report->pause = true; break;
    case ROLE_BACK: touch.back_held = true; break;
    case ROLE_FIRE: touch.fire_held = true; break;
    case ROLE_STICK:
      touch.stick_x0 = x;
      touch.stick_y0 = y;
      touch.stick_held = true;
      break;
    default: break;
  }
}

// Clears only the held flag of this finger's role; a pause finger has none.
void finger_up(FingerSlot* slot) {
  slot->active = false;
  if (slot->role == ROLE_STICK) touch.stick_held = false;
  if (slot->role == ROLE_FIRE) touch.fire_held = false;
  if (slot->role == ROLE_BACK) touch.back_held = false;
}

void fill(float x, float y, float w, float h, Uint8 a) {
  SDL_SetRenderDrawColor(plat_video.renderer, 255, 255, 255, a);
  const SDL_FRect r = {x, y, w, h};
  SDL_RenderFillRect(plat_video.renderer, &r);
}

}  // namespace

TouchReport plat_on_finger(const SDL_TouchFingerEvent& e, bool tracking) {
  TouchReport report{};
  // SDL gives normalized 0..1 positions; e.x 0.5 on an output 1280 wide becomes x 640.
  const float x = e.x * plat_layout.out_w, y = e.y * plat_layout.out_h;
  FingerSlot* slot = nullptr;
  for (FingerSlot& s : touch.slots)
    if (s.active && s.id == e.fingerID) slot = &s;  // the highest index wins
  switch (e.type) {
    case SDL_EVENT_FINGER_DOWN:
      // A landing is reported even when not tracking, so the pump can still record a touch click.
      report.landed = true;
      if (tracking) finger_down(slot, e.fingerID, x, y, &report);
      break;
    case SDL_EVENT_FINGER_MOTION:
      if (!slot) break;
      // Only the stick finger feeds the drag: moving from x 100 to 112 adds 12 to drag_x.
      if (slot->role == ROLE_STICK) {
        touch.drag_x += x - slot->x;
        touch.drag_y += y - slot->y;
      }
      slot->x = x;
      slot->y = y;
      break;
    case SDL_EVENT_FINGER_UP:
    case SDL_EVENT_FINGER_CANCELED:
      // Lifting a finger that never took a slot changes nothing.
      if (slot) finger_up(slot);
      break;
    default:
      break;
  }
  return report;
}

TouchLayout plat_touch_layout() {
  const PresentLayout& l = plat_layout;
  TouchLayout t{};
  if (l.portrait) {
    const float x0 = l.safe_x, W = l.safe_w, E = l.panels_end, B = l.below_h;
    // The unit is the smaller of a fifth of the area below the panels and an eighth of the safe
    // width, but never below 36: W 800 and B 400 give min(80, 100) = 80.
    t.u = std::max(36.0f, std::min(B / 5, W * 0.125f));
    t.stick_x = x0 + 0.27f * W;
    t.stick_y = E + 0.56f * B;
    t.stick_r = 1.5f * t.u;
    t.fire_x = x0 + 0.74f * W;
    t.fire_y = E + 0.56f * B;
    t.fire_r = 1.3f * t.u;
    t.pause_x = x0 + W - 2.2f * t.u;
    t.back_x = x0 + W - 0.9f * t.u;
    t.pause_y = t.back_y = E + 0.8f * t.u;
    // The area below the panels is split in half, stick on the left and fire on the right.
    t.stick_zone = {x0, E, W / 2, B};
    t.fire_zone = {x0 + W / 2, E, W / 2, B};
  } else {
    const float ow = l.out_w, oh = l.out_h, offx = (float)l.offx, dw = l.image_w;
    t.u = std::max(36.0f, oh * 0.125f);
    // The stick centres in the left margin (offx / 2), at least 1.8 units in and at most 24%
    // across: ow 1920, oh 1080 gives u 135, and offx 240 gives min(460.8, max(243, 120)) = 243.
    t.stick_x = std::min(0.24f * ow, std::max(1.8f * t.u, offx / 2));
    // The same rule mirrored on the right margin, whose width is ow - (dw + offx).
    t.fire_x = ow - std::min(0.24f * ow, std::max(1.8f * t.u, (ow - (dw + offx)) / 2));
    t.stick_y = t.fire_y = 0.62f * oh;
    t.stick_r = 1.5f * t.u;
    t.fire_r = 1.2f * t.u;
    t.pause_x = ow - 2.2f * t.u;
    t.back_x = ow - 0.9f * t.u;
    t.pause_y = t.back_y = 0.8f * t.u;
    // The zones cover 45% each, so a landing in the middle tenth gets no role.
    t.stick_zone = {0, 0, 0.45f * ow, oh};
    t.fire_zone = {0.55f * ow, 0, 0.45f * ow, oh};
  }
  // role_at hits the small buttons within 1.4 times this radius, a little beyond what is drawn.
  t.small_r = 0.5f * t.u;
  return t;
}

void plat_touch_clear() {
  for (FingerSlot& s : touch.slots) s.active = false;
  touch.stick_held = touch.fire_held = touch.back_held = false;
  touch.drag_x = touch.drag_y = 0;
}

bool plat_touch_back_held() { return touch.back_held; }

bool plat_touch_fire_down() { return touch.fire_held; }

bool plat_touch_take_drag(float* dx, float* dy) {
  // The drag is scaled by 1.8 / scale; with scale 2, k is 0.9, so 20 output pixels of drag become
  // 18. A scale of 0 or less is treated as 1.
  const float k = 1.8f / (plat_layout.scale > 0 ? plat_layout.scale : 1.0f);
  // True while the stick is held even when it has not moved, so a held stick keeps reporting.
  const bool moved = touch.stick_held || touch.drag_x != 0 || touch.drag_y != 0;
  *dx = touch.drag_x * k;
  *dy = touch.drag_y * k;
  touch.drag_x = touch.drag_y = 0;
  return moved;
}

void plat_fill_circle(float x, float y, float radius, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  SDL_SetRenderDrawColor(plat_video.renderer, r, g, b, a);
  // The circle is drawn as horizontal strips, each as tall as the step, with half-width sqrt(r² -
  // dy²) clamped at 0; larger circles use 3-pixel strips to draw fewer rectangles.
  const float step = radius > 60 ? 3.0f : 2.0f;
  for (float dy = -radius; dy <= radius; dy += step) {
    const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    const SDL_FRect row = {x - half, y + dy, 2 * half, step};
    SDL_RenderFillRect(plat_video.renderer, &row);
  }
}

void plat_draw_touch_controls() {
  if (!plat_video.renderer) return;
  const TouchLayout t = plat_touch_layout();
  const bool held = touch.stick_held;
  SDL_SetRenderDrawBlendMode(plat_video.renderer, SDL_BLENDMODE_BLEND);

  const float R = t.stick_r;
  plat_fill_circle(t.stick_x, t.stick_y, R, 255, 255, 255, held ? 50 : 34);
  plat_fill_circle(t.stick_x, t.stick_y, R - 5, 20, 20, 30, held ? 70 : 50);
  plat_fill_circle(t.stick_x, t.stick_y, 0.82f * R, 120, 140, 200, held ? 70 : 44);
  // With no stick held, the knob rests up and to the left of the centre.
  float kx = t.stick_x - 0.28f * R, ky = t.stick_y - 0.28f * R;
  if (held) {
    for (const FingerSlot& s : touch.slots) {
      if (!s.active || s.role != ROLE_STICK) continue;
      // The knob follows the finger's offset from its landing point, shortened to at most 0.55 R
      // in the same direction: with R 100, an offset of (60, 80) has length 100 and becomes (33,
      // 44).
      float ox = s.x - touch.stick_x0, oy = s.y - touch.stick_y0;
      const float len = std::sqrt(ox * ox + oy * oy), most = 0.55f * R;
      if (len > most) {
        ox *= most / len;
        oy *= most / len;
      }
      kx = t.stick_x + ox;
      ky = t.stick_y + oy;
    }
  }
  plat_fill_circle(kx, ky, 0.34f * t.u, 255, 255, 255, held ? 150 : 80);

  const float F = t.fire_r;
  plat_fill_circle(t.fire_x, t.fire_y, F, 255, 80, 60, touch.fire_held ? 150 : 70);
  plat_fill_circle(t.fire_x, t.fire_y, 0.55f * F, 255, 255, 255, touch.fire_held ? 130 : 60);

  plat_fill_circle(t.pause_x, t.pause_y, t.small_r, 255, 255, 255, 60);
  // Back brightens while held; pause never does, as it has no held state.
  plat_fill_circle(t.back_x, t.back_y, t.small_r, 255, 255, 255, touch.back_held ? 130 : 60);

  const float u = t.u, bar_w = 0.12f * u, bar_h = 0.42f * u;
  fill(t.pause_x - 0.17f * u, t.pause_y - bar_h / 2, bar_w, bar_h, 190);
  fill(t.pause_x + 0.05f * u, t.pause_y - bar_h / 2, bar_w, bar_h, 190);
  const float side = 0.11f * u;
  // The back icon is an X: seven squares along each diagonal, with i = 0 drawing the shared centre
  // twice.
  for (int i = -3; i <= 3; i++) {
    const float cx = t.back_x + 0.06f * i * u;
    fill(cx - side / 2, t.back_y + 0.06f * i * u - side / 2, side, side, 190);
    fill(cx - side / 2, t.back_y - 0.06f * i * u - side / 2, side, side, 190);
  }
  // The blend mode goes back to none after the controls are drawn.
  SDL_SetRenderDrawBlendMode(plat_video.renderer, SDL_BLENDMODE_NONE);
}
