// Menu pointer keys.
//
// After every batch of events (outside play) the pump reads the arrow keys,
// the Select key and the gamepad and calls plat_update_pointer_keys, which:
//  1. on a screen without targets moves a virtual pointer freely, faster the
//     longer a direction is held (220 to 760 screen pixels a second);
//  2. on a screen with targets, places the focus on the first press (near the
//     mouse if the mouse was ever used) and then steps it between targets,
//     once at once, again after 350 ms and then every 140 ms;
//  3. on a select press reports a click at the virtual pointer, which the
//     pump puts in the ordinary click latch, so screens need nothing special.
// The real pointer follows the virtual one; any real mouse motion or click
// hands control back to the mouse.
#include "platform/pointer_keys.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/layout.h"
#include "platform/platform.h"

namespace {

constexpr Uint64 FIRST_REPEAT_MS = 350;
constexpr Uint64 REPEAT_MS = 140;

struct PointerKeys {
  bool enabled;
  SDL_Rect targets[PLAT_FOCUS_MAX];
  int count;
  int focus;  // -1: none
  float vx, vy;
  bool v_valid;
  bool active;
  bool mouse_moved;
  int prev_dx, prev_dy;
  bool prev_select;
  bool updated_once;
  Uint64 last_update, next_move;
  Uint64 held_ms;
  // Where our own last warp put the pointer (window points): the system
  // reports the warp as mouse motion, which must not count as the player
  // taking the mouse back.
  bool warp_pending;
  float warp_x, warp_y;
};
PointerKeys keys = {false, {}, 0, -1, 0, 0, false, false, false, 0, 0, false, false, 0, 0, 0,
                    false, 0, 0};

void centre(const SDL_Rect& r, float* x, float* y) {
  *x = r.x + r.w / 2.0f;
  *y = r.y + r.h / 2.0f;
}

// The real pointer's screen pixel, which becomes the virtual pointer.
void take_real_pointer(const PointerKeysInput& in) {
  keys.vx = (float)in.mouse_x;
  keys.vy = (float)in.mouse_y;
  keys.v_valid = true;
}

void focus_nearest_to_mouse(int mx, int my) {
  long best = -1;
  for (int j = 0; j < keys.count; j++) {
    const SDL_Rect& r = keys.targets[j];
    const long dx = r.x + r.w / 2 - mx, dy = r.y + r.h / 2 - my;
    const long d = dx * dx + dy * dy;
    if (best < 0 || d < best) {
      best = d;
      keys.focus = j;
    }
  }
}

void warp_to_focus() {
  if (keys.focus < 0 || keys.focus >= keys.count) return;
  float x, y;
  centre(keys.targets[keys.focus], &x, &y);
  plat_warp_pointer(x, y);
}

void move(const PointerKeysInput& in, Uint64 now, Uint64 dt) {
  const int dx = in.dx, dy = in.dy;
  keys.active = true;
  if (keys.count == 0) {
    if (!keys.v_valid) take_real_pointer(in);
    if (dx == keys.prev_dx && dy == keys.prev_dy)
      keys.held_ms += dt;
    else
      keys.held_ms = 0;
    const float speed = 220.0f + 0.45f * (float)std::min<Uint64>(keys.held_ms, 1200);
    plat_warp_pointer(keys.vx + dx * speed * dt / 1000.0f, keys.vy + dy * speed * dt / 1000.0f);
    return;
  }
  keys.held_ms = 0;
  if (!keys.v_valid) {
    if (keys.mouse_moved) focus_nearest_to_mouse(in.mouse_x, in.mouse_y);
    warp_to_focus();
    keys.next_move = now + FIRST_REPEAT_MS;
  } else if (dx != keys.prev_dx || dy != keys.prev_dy) {
    plat_move_focus(dx, dy);
    keys.next_move = now + FIRST_REPEAT_MS;
  } else if (now >= keys.next_move) {
    plat_move_focus(dx, dy);
    keys.next_move = now + REPEAT_MS;
  }
}

}  // namespace

void plat_enable_pointer_keys(bool on) { keys.enabled = on; }

void plat_set_focus_targets(const SDL_Rect* rects, int n, int start_index) {
  if (n > PLAT_FOCUS_MAX) n = PLAT_FOCUS_MAX;
  if (n > 0 && n == keys.count && std::memcmp(rects, keys.targets, sizeof(SDL_Rect) * n) == 0)
    return;  // the same list again keeps the focus
  keys.v_valid = false;
  if (n <= 0) {
    keys.count = 0;
    keys.focus = -1;
    return;
  }
  keys.count = n;
  std::memcpy(keys.targets, rects, sizeof(SDL_Rect) * n);
  keys.focus = start_index >= 0 && start_index < n ? start_index : 0;
  if (keys.active) {
    centre(keys.targets[keys.focus], &keys.vx, &keys.vy);
    keys.v_valid = true;
  }
}

PointerKeysReport plat_update_pointer_keys(Uint64 now, bool in_play, const PointerKeysInput& in) {
  PointerKeysReport report{};
  if (in_play || !plat_video.window || !keys.enabled) return report;
  const Uint64 dt = keys.updated_once ? std::min<Uint64>(now - keys.last_update, 100) : 0;
  keys.last_update = now;
  keys.updated_once = true;

  if (in.dx != 0 || in.dy != 0)
    move(in, now, dt);
  else
    keys.held_ms = 0;
  keys.prev_dx = in.dx;
  keys.prev_dy = in.dy;

  const bool select = in.select || (in.space && keys.active);
  if (select && !keys.prev_select) {
    keys.active = true;
    if (!keys.v_valid) take_real_pointer(in);
    report = {true, (int)keys.vx, (int)keys.vy};
  }
  keys.prev_select = select;
  return report;
}

void plat_move_focus(int dx, int dy) {
  if (keys.focus < 0 || keys.focus >= keys.count) return;
  float cx, cy;
  centre(keys.targets[keys.focus], &cx, &cy);
  int best = -1;
  float best_score = 0;
  for (int j = 0; j < keys.count; j++) {
    if (j == keys.focus) continue;
    float jx, jy;
    centre(keys.targets[j], &jx, &jy);
    // Along the pressed axis, ahead by more than a pixel; straying across
    // it costs three times as much as distance along it.
    const float ahead = dx != 0 ? dx * (jx - cx) : dy * (jy - cy);
    const float across = dx != 0 ? std::fabs(jy - cy) : std::fabs(jx - cx);
    if (ahead <= 1) continue;
    const float score = across * 3 + ahead;
    if (best < 0 || score < best_score) {
      best = j;
      best_score = score;
    }
  }
  if (best >= 0) keys.focus = best;
  warp_to_focus();
}

void plat_warp_pointer(float x, float y) {
  keys.vx = std::clamp(x, 0.0f, (float)(SCREEN_W - 1));
  keys.vy = std::clamp(y, 0.0f, (float)(SCREEN_H - 1));
  keys.v_valid = true;
  float px, py;
  plat_screen_to_point(plat_layout, keys.vx, keys.vy, &px, &py);
  if (!plat_video.window) return;
  keys.warp_pending = true;
  keys.warp_x = px;
  keys.warp_y = py;
  SDL_WarpMouseInWindow(plat_video.window, px, py);
}

void plat_pointer_keys_mouse_moved(float x, float y) {
  const bool echo = keys.warp_pending && std::fabs(x - keys.warp_x) < 1 && std::fabs(y - keys.warp_y) < 1;
  keys.warp_pending = false;
  if (echo) return;
  keys.active = false;
  keys.v_valid = false;
  keys.mouse_moved = true;
}

void plat_pointer_keys_deactivate() { keys.active = false; }

void plat_pointer_keys_clear_targets() {
  keys.count = 0;
  keys.focus = -1;
  keys.v_valid = false;
}

bool plat_pointer_focus_rect(SDL_Rect* rect) {
  if (!keys.active || keys.focus < 0 || keys.count <= 0) return false;
  *rect = keys.targets[keys.focus];
  return true;
}
