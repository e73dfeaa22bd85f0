// The event pump and the input queries.
//
// The pump is the one writer of the input record. The touch controls and the
// menu pointer keys are called from here and report back (a touch click, a
// pause press, a click at a point); the pump applies their reports.
#include "platform/input.h"

#include <cmath>
#include <cstring>

#include "platform/clock.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/screenshot.h"
#include "platform/touch.h"

PlatInput plat_input;

namespace {

// Keys that pause during play: P, Menu and media play/pause.
constexpr int PAUSE_KEYS[] = {SDL_SCANCODE_P, SDL_SCANCODE_MENU, SDL_SCANCODE_MEDIA_PLAY_PAUSE};

struct InputSeam {
  bool keys[SDL_SCANCODE_COUNT];
  SDL_MouseButtonFlags buttons;
  bool refuse_relative;
};
InputSeam seam;

// Key presses counted from key-down events (repeats left out), so that a
// tap whose press and release come in one batch of events is not lost to a
// check of the keyboard state. count holds the presses since a screen last
// asked about the key (plat_key_held takes them); in_batch those of the
// batch just drained, for the menu pointer keys, which look after every
// batch.
struct KeyPresses {
  uint8_t count[SDL_SCANCODE_COUNT];
  bool in_batch[SDL_SCANCODE_COUNT];
};
KeyPresses presses;

void count_press(int scancode) {
  if (scancode <= 0 || scancode >= SDL_SCANCODE_COUNT) return;
  if (presses.count[scancode] < 255) presses.count[scancode]++;
  presses.in_batch[scancode] = true;
}

int take_presses(int scancode) {
  if (scancode <= 0 || scancode >= SDL_SCANCODE_COUNT) return 0;
  const int n = presses.count[scancode];
  presses.count[scancode] = 0;
  return n;
}

// Down now, or pressed during the batch just drained.
bool down_in_batch(int scancode) {
  return plat_scancode_down(scancode) ||
         (scancode > 0 && scancode < SDL_SCANCODE_COUNT && presses.in_batch[scancode]);
}

// Keys pressed with Alt or the system's command key (GUI, Cmd) held are the
// system's or the window's (Alt+Enter, Alt+Tab, Cmd+Q), never a screen's
// Return, Space or letter: such a key reads as up until it is released, and
// text typed while the modifier is down is dropped. AltGr, which Windows
// reports as Ctrl with the right Alt, types characters and is no chord.
struct Chords {
  bool key[SDL_SCANCODE_COUNT];  // went down with a chord modifier held
  SDL_Keymod mod;                // the modifiers of the latest key event
};
Chords chords;

bool is_chord(SDL_Keymod mod) {
  if (mod & (SDL_KMOD_GUI | SDL_KMOD_LALT)) return true;
  return (mod & SDL_KMOD_RALT) && !(mod & SDL_KMOD_CTRL);
}

bool valid_scancode(int scancode) { return scancode > 0 && scancode < SDL_SCANCODE_COUNT; }

// A Space that pressed the pointer keys' focused target is no typed " ":
// its text, when it comes after the press, is dropped here.
bool drop_next_space = false;

bool from_touch(SDL_MouseID which) { return which == SDL_TOUCH_MOUSEID; }

void screen_pixel_of_point(float px, float py, int* x, int* y) {
  float sx, sy;
  plat_point_to_screen(plat_layout, px, py, &sx, &sy);
  *x = (int)sx;
  *y = (int)sy;
}

void on_mouse_motion(const SDL_MouseMotionEvent& e) {
  bool touch = from_touch(e.which);
  if (touch) {
    plat_input.touch_moves++;
    plat_input.touch_last = true;
  } else {
    plat_input.mouse_moves++;
    plat_input.touch_last = false;
    plat_pointer_keys_mouse_moved(e.x, e.y);
  }
  if (!(plat_input.play && plat_settings.touch && touch)) {
    plat_input.rel_x += e.xrel;
    plat_input.rel_y += e.yrel;
  }
}

void on_mouse_button(const SDL_MouseButtonEvent& e) {
  bool touch = from_touch(e.which);
  bool touch_play = plat_input.play && plat_settings.touch;
  if (e.down) {
    if (touch) {
      plat_input.touch_clicks++;
      plat_input.touch_last = true;
      if (touch_play) return;
    } else {
      plat_input.mouse_clicks++;
      plat_input.touch_last = false;
    }
  } else if (touch && touch_play) {
    return;
  }
  if (e.button == SDL_BUTTON_MIDDLE) {
    plat_input.middle_down = e.down;
  } else if (e.button == SDL_BUTTON_RIGHT) {
    if (e.down && plat_input.play) plat_input.pause_toggle = !plat_input.pause_toggle;
  } else if (!e.down) {
    if (plat_input.held_buttons > 0) plat_input.held_buttons--;
  } else {
    plat_input.held_buttons++;
    plat_input.key_latch = true;
    plat_input.press_latch = true;
    plat_input.click_latch = true;
    plat_pointer_keys_deactivate();
    screen_pixel_of_point(e.x, e.y, &plat_input.click_x, &plat_input.click_y);
  }
}

// The keys a text field edits with.
constexpr int EDITING_KEYS[] = {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER,
                                SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK};

void queue_typed(int value) {
  if (plat_input.typed_count < PLAT_TYPED_QUEUE)
    plat_input.typed[plat_input.typed_count++] = (int16_t)value;
}

void on_text(const char* text) {
  for (const unsigned char* p = (const unsigned char*)text; p && *p; p++) {
    if (*p < 32) continue;
    if (*p == ' ' && drop_next_space) {
      drop_next_space = false;
      continue;
    }
    queue_typed(*p);
    if (plat_input.text_count < PLAT_TEXT_QUEUE) plat_input.text[plat_input.text_count++] = *p;
  }
}

void on_key_down(const SDL_KeyboardEvent& e) {
  plat_input.keys++;
  drop_next_space = false;
  if (e.scancode != 0 && !plat_video.phone) plat_input.touch_last = false;
  if (plat_window_takes_key(e)) {
    // F11 stays a press for the screens that count presses of it; the
    // chords are the system's alone.
    if (e.scancode == SDL_SCANCODE_F11 && !e.repeat) count_press((int)e.scancode);
    return;
  }
  for (int sc : EDITING_KEYS)
    if ((int)e.scancode == sc) queue_typed(-sc);
  plat_input.key_latch = true;
  if (!e.repeat) plat_input.press_latch = true;
  if (!e.repeat) count_press((int)e.scancode);
  if (plat_input.play && !e.repeat) {
    for (int sc : PAUSE_KEYS)
      if ((int)e.scancode == sc) plat_input.pause_toggle = !plat_input.pause_toggle;
  }
}

bool touch_play() { return plat_input.play && plat_settings.touch; }

void on_finger(const SDL_TouchFingerEvent& e) {
  const TouchReport r = plat_on_finger(e, touch_play());
  if (r.landed) {
    plat_input.touch_clicks++;
    plat_input.touch_last = true;
  }
  if (r.pause) plat_input.pause_toggle = !plat_input.pause_toggle;
}

void on_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_EVENT_QUIT:
      plat_quit(0);
    case SDL_EVENT_GAMEPAD_ADDED:
    case SDL_EVENT_GAMEPAD_REMOVED:
      plat_open_pad();
      break;
    case SDL_EVENT_MOUSE_MOTION:
      on_mouse_motion(e.motion);
      break;
    case SDL_EVENT_MOUSE_BUTTON_DOWN:
    case SDL_EVENT_MOUSE_BUTTON_UP:
      on_mouse_button(e.button);
      break;
    case SDL_EVENT_FINGER_DOWN:
    case SDL_EVENT_FINGER_UP:
    case SDL_EVENT_FINGER_MOTION:
    case SDL_EVENT_FINGER_CANCELED:
      on_finger(e.tfinger);
      break;
    case SDL_EVENT_WINDOW_EXPOSED:
    case SDL_EVENT_RENDER_TARGETS_RESET:
    case SDL_EVENT_RENDER_DEVICE_RESET:
      // What the window showed is gone: the next present draws it again.
      plat_present_invalidate();
      break;
    case SDL_EVENT_WINDOW_FOCUS_LOST:
    case SDL_EVENT_WINDOW_MINIMIZED:
    case SDL_EVENT_WINDOW_HIDDEN:  // also a browser's tab put in the background
      // The releases of keys held into Alt+Tab go to another window.
      std::memset(&chords, 0, sizeof chords);
      plat_input.held_buttons = 0;
      plat_touch_clear();
      plat_input.middle_down = false;
      // A game the player cannot see waits in the pause.
      if (plat_input.play) plat_input.pause_toggle = true;
      break;
    case SDL_EVENT_WINDOW_MOVED:
    case SDL_EVENT_WINDOW_RESIZED:
      plat_note_window_place();
      break;
    case SDL_EVENT_TEXT_INPUT:
      if (!plat_window_takes(e)) on_text(e.text.text);
      break;
    case SDL_EVENT_GAMEPAD_AXIS_MOTION:
    case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
      plat_input.pad_events++;
      plat_input.touch_last = false;
      if (e.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN) plat_input.press_latch = true;
      if (e.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN && e.gbutton.button == SDL_GAMEPAD_BUTTON_START &&
          plat_input.play && plat_settings.pad)
        plat_input.pause_toggle = !plat_input.pause_toggle;
      break;
    case SDL_EVENT_KEY_DOWN:
      on_key_down(e.key);
      break;
    case SDL_EVENT_KEY_UP:
      plat_window_takes(e);
      break;
    default:
      break;
  }
}

float points_per_pixel() {
  float scale = plat_layout.scale > 0 ? plat_layout.scale : 1.0f;
  float density = plat_layout.density > 0 ? plat_layout.density : 1.0f;
  return scale / density;
}

// Relative mode, or, when the system refuses it, the hidden pointer tracked
// by position and re-centred near the window's edges.
void capture_relative() {
  plat_input.abs_tracking = false;
  if (seam.refuse_relative)
    SDL_SetError("relative mode refused");
  else if (plat_video.window && SDL_SetWindowRelativeMouseMode(plat_video.window, true))
    return;
  plat_log("mouse: relative mode refused (%s) - tracking the pointer instead", SDL_GetError());
  plat_input.abs_tracking = true;
  plat_input.prev_valid = false;
  SDL_HideCursor();
  plat_center_mouse();
}

void capture_absolute() {
  plat_input.abs_tracking = true;
  if (plat_video.window) SDL_SetWindowRelativeMouseMode(plat_video.window, false);
  SDL_HideCursor();
  plat_input.prev_valid = false;
  plat_center_mouse();
}

void settle_capture() {
  plat_pump_events();
  plat_input.rel_x = plat_input.rel_y = 0;
}

// The arrow keys, Select, Space and the gamepad (whatever the pad option says: the
// menus always answer to a gamepad) for the menu pointer keys. Right and
// down win; the gamepad's stick and d-pad replace the keys' direction.
PointerKeysInput read_pointer_keys() {
  PointerKeysInput in{};
  in.dx = down_in_batch(SDL_SCANCODE_RIGHT) ? 1 : down_in_batch(SDL_SCANCODE_LEFT) ? -1 : 0;
  in.dy = down_in_batch(SDL_SCANCODE_DOWN) ? 1 : down_in_batch(SDL_SCANCODE_UP) ? -1 : 0;
  in.select = down_in_batch(SDL_SCANCODE_SELECT);
  in.space = down_in_batch(SDL_SCANCODE_SPACE);
  plat_mouse_position(&in.mouse_x, &in.mouse_y);
  SDL_Gamepad* pad = plat_pad();
  if (!pad) return in;
  const float sx = SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_LEFTX) / 32767.0f;
  const float sy = SDL_GetGamepadAxis(pad, SDL_GAMEPAD_AXIS_LEFTY) / 32767.0f;
  if (sx < -0.5f) in.dx = -1;
  if (sx > 0.5f) in.dx = 1;
  if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_LEFT)) in.dx = -1;
  if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_RIGHT)) in.dx = 1;
  if (sy < -0.5f) in.dy = -1;
  if (sy > 0.5f) in.dy = 1;
  if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_UP)) in.dy = -1;
  if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_DPAD_DOWN)) in.dy = 1;
  if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_SOUTH) ||
      SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_START))
    in.select = true;
  return in;
}

void update_pointer_keys(Uint64 now) {
  const PointerKeysInput in = read_pointer_keys();
  const PointerKeysReport r = plat_update_pointer_keys(now, plat_input.play, in);
  if (!r.click) return;
  if (in.space) {
    // The Space's " " is queued already, or is still to come.
    const bool queued = plat_input.typed_count > 0 && plat_input.typed[plat_input.typed_count - 1] == ' ';
    if (queued) plat_input.typed_count--;
    if (plat_input.text_count > 0 && plat_input.text[plat_input.text_count - 1] == ' ')
      plat_input.text_count--;
    else if (!queued)
      drop_next_space = true;
  }
  plat_input.click_latch = true;
  plat_input.key_latch = true;
  plat_input.click_x = r.x;
  plat_input.click_y = r.y;
}

}  // namespace

void plat_pump_events() { plat_pump_events_at(plat_now_ms()); }

void plat_pump_events_at(Uint64 now) {
  std::memset(presses.in_batch, 0, sizeof presses.in_batch);
  SDL_Event e;
  while (SDL_PollEvent(&e)) on_event(e);
  update_pointer_keys(now);
}

bool plat_take_keypress() {
  plat_pump_events();
  bool k = plat_input.key_latch;
  plat_input.key_latch = false;
  return k;
}

bool plat_take_press() {
  plat_pump_events();
  const bool p = plat_input.press_latch;
  plat_input.press_latch = false;
  return p;
}

bool plat_take_click(int* x, int* y) {
  plat_pump_events();
  if (!plat_input.click_latch) return false;
  plat_input.click_latch = false;
  plat_input.key_latch = false;
  if (x) *x = plat_input.click_x;
  if (y) *y = plat_input.click_y;
  return true;
}

bool plat_take_click_any() {
  plat_pump_events();
  bool c = plat_input.click_latch;
  plat_input.click_latch = false;
  return c;
}

bool plat_take_char(char* c) {
  plat_pump_events();
  if (plat_input.text_count == 0) return false;
  if (c) *c = (char)plat_input.text[0];
  plat_input.text_count--;
  std::memmove(plat_input.text, plat_input.text + 1, (size_t)plat_input.text_count);
  return true;
}

bool plat_take_typed(int* typed) {
  plat_pump_events();
  if (plat_input.typed_count == 0) return false;
  *typed = plat_input.typed[0];
  plat_input.typed_count--;
  std::memmove(plat_input.typed, plat_input.typed + 1, sizeof(int16_t) * (size_t)plat_input.typed_count);
  return true;
}

void plat_clear_input() {
  plat_pump_events();
  plat_input.typed_count = 0;
  plat_input.click_latch = false;
  plat_input.key_latch = false;
  plat_input.press_latch = false;
  plat_input.text_count = 0;
  std::memset(presses.count, 0, sizeof presses.count);
}

bool plat_scancode_down(int scancode) {
  if (scancode < 0) return false;
  if (scancode < SDL_SCANCODE_COUNT && chords.key[scancode]) return false;
  if (scancode < SDL_SCANCODE_COUNT && seam.keys[scancode]) return true;
  int n = 0;
  const bool* state = SDL_GetKeyboardState(&n);
  return state && scancode < n && state[scancode];
}

bool plat_key_held(int scancode) {
  plat_pump_events();
  // The presses are taken whether or not the key is still down, so that a
  // press held through this check does not count again once released.
  bool held = take_presses(scancode) > 0 || plat_scancode_down(scancode);
  if (scancode != SDL_SCANCODE_ESCAPE) return held;
  held = take_presses(SDL_SCANCODE_AC_BACK) > 0 || held;
  return held || plat_scancode_down(SDL_SCANCODE_AC_BACK) || plat_input.middle_down ||
         plat_touch_back_held();
}

int plat_key_presses(int scancode) {
  plat_pump_events();
  int n = take_presses(scancode);
  if (scancode == SDL_SCANCODE_ESCAPE) n += take_presses(SDL_SCANCODE_AC_BACK);
  return n;
}

bool plat_any_input_held() {
  plat_pump_events();
  for (int sc = 0; sc < SDL_SCANCODE_COUNT; sc++)
    if (plat_scancode_down(sc)) return true;
  return (SDL_GetMouseState(nullptr, nullptr) | seam.buttons) != 0;
}

bool plat_mouse_held() {
  plat_pump_events();
  return plat_input.held_buttons > 0;
}

void plat_mouse_position(int* x, int* y) {
  float px, py;
  SDL_GetMouseState(&px, &py);
  int sx, sy;
  screen_pixel_of_point(px, py, &sx, &sy);
  if (x) *x = sx;
  if (y) *y = sy;
}

void plat_center_mouse() {
  int w = 0, h = 0;
  if (!plat_video.window || !SDL_GetWindowSize(plat_video.window, &w, &h) || w <= 0 || h <= 0)
    return;
  plat_input.prev_x = w / 2.0f;
  plat_input.prev_y = h / 2.0f;
  plat_input.prev_valid = true;
  SDL_WarpMouseInWindow(plat_video.window, plat_input.prev_x, plat_input.prev_y);
}

void plat_set_relative_mouse(bool on) {
  if (on && plat_settings.mouseabs) {
    capture_absolute();
  } else if (on) {
    capture_relative();
  } else {
    plat_input.abs_tracking = false;
    if (plat_video.window) SDL_SetWindowRelativeMouseMode(plat_video.window, false);
    SDL_ShowCursor();
  }
  settle_capture();
}

void plat_apply_mouse_mode() {
  bool captured = plat_input.abs_tracking ||
                  (plat_video.window && SDL_GetWindowRelativeMouseMode(plat_video.window));
  if (!captured) return;
  if (plat_settings.mouseabs)
    capture_absolute();
  else
    capture_relative();
  settle_capture();
}

void plat_mouse_motion(float* dx, float* dy) {
  plat_pump_events();
  float k = points_per_pixel();
  if (plat_input.abs_tracking) {
    float x, y;
    SDL_GetMouseState(&x, &y);
    if (!plat_input.prev_valid) {
      plat_input.prev_x = x;
      plat_input.prev_y = y;
      plat_input.prev_valid = true;
    }
    float px = plat_input.prev_x, py = plat_input.prev_y;
    plat_input.prev_x = x;
    plat_input.prev_y = y;
    int w = 0, h = 0;
    if (plat_video.window && SDL_GetWindowSize(plat_video.window, &w, &h) && w > 0 && h > 0 &&
        (x < 0.15f * w || x > 0.85f * w || y < 0.15f * h || y > 0.85f * h))
      plat_center_mouse();
    *dx = (x - px) / k;
    *dy = (y - py) / k;
  } else {
    *dx = plat_input.rel_x / k * (float)plat_settings.mousespeed / 100.0f;
    *dy = plat_input.rel_y / k * (float)plat_settings.mousespeed / 100.0f;
  }
  plat_input.rel_x = plat_input.rel_y = 0;
}

bool plat_pause_requested() {
  plat_pump_events();
  return (SDL_GetModState() & SDL_KMOD_CAPS) != 0 || plat_input.pause_toggle;
}

void plat_clear_pause() { plat_input.pause_toggle = false; }

void plat_set_touch_play(bool on) {
  plat_input.play = on;
  plat_input.pause_toggle = false;
  plat_touch_clear();
  plat_pointer_keys_clear_targets();
  plat_input.held_buttons = 0;
}

bool plat_touch_active() { return touch_play() && plat_input.touch_last; }

bool plat_touch_fire_held() {
  plat_pump_events();
  return touch_play() && plat_touch_fire_down();
}

bool plat_touch_motion(float* dx, float* dy) {
  *dx = *dy = 0;
  if (!touch_play()) return false;
  return plat_touch_take_drag(dx, dy);
}

void plat_input_seam_hold_key(int scancode, bool down) {
  if (scancode < 0 || scancode >= SDL_SCANCODE_COUNT) return;
  // A key held down while the seam holds Alt or the command key is a
  // chord, as from the keyboard.
  const bool chord = seam.keys[SDL_SCANCODE_LALT] || seam.keys[SDL_SCANCODE_RALT] ||
                     seam.keys[SDL_SCANCODE_LGUI] || seam.keys[SDL_SCANCODE_RGUI];
  if (down && !seam.keys[scancode]) {
    if (chord)
      chords.key[scancode] = true;
    else
      count_press(scancode);
  }
  if (!down) chords.key[scancode] = false;
  seam.keys[scancode] = down;
}

bool plat_is_chord(SDL_Keymod mod) { return is_chord(mod); }

bool plat_window_takes_key(const SDL_KeyboardEvent& e) {
  const int sc = (int)e.scancode;
  chords.mod = e.mod;
  if (!e.down) {
    if (valid_scancode(sc)) chords.key[sc] = false;
    return false;
  }
  const bool chord = is_chord(e.mod);
  if (chord && valid_scancode(sc)) chords.key[sc] = true;
  const bool enter = e.scancode == SDL_SCANCODE_RETURN || e.scancode == SDL_SCANCODE_KP_ENTER;
  if (e.scancode == SDL_SCANCODE_F11 || (enter && (e.mod & SDL_KMOD_ALT))) {
    if (!e.repeat) plat_toggle_fullscreen();
    return true;
  }
  if (e.scancode == SDL_SCANCODE_F12) {
    if (!e.repeat) plat_take_screenshot();
    return true;
  }
  return chord;
}

bool plat_window_takes(const SDL_Event& e) {
  switch (e.type) {
    case SDL_EVENT_KEY_DOWN:
    case SDL_EVENT_KEY_UP: return plat_window_takes_key(e.key);
    case SDL_EVENT_TEXT_INPUT: return is_chord(chords.mod);
    default: return false;
  }
}

void plat_input_seam_hold_buttons(SDL_MouseButtonFlags buttons) { seam.buttons = buttons; }

void plat_input_seam_refuse_relative(bool refuse) { seam.refuse_relative = refuse; }
