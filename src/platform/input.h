// Events and input devices.
//
// One pump, plat_pump_events, folds every SDL event into a small input state
// (latches, counts, sums, a text queue) that screens and the game query.
// Queries pump first unless their comment says otherwise.
//
// Input flows one way: the pump hands finger events to the touch controls
// and, after each batch, the keys and the pointer to the menu pointer keys
// (a key pressed and released within the batch reads as down for them);
// they report what happened and the pump applies it to this record. The
// gamepad queries live in platform/pad.h, the touch queries of the game in
// platform/touch.h.
#pragma once
#include <SDL3/SDL.h>

#include <cstdint>

#include "platform/pad.h"

constexpr int PLAT_TEXT_QUEUE = 15;
constexpr int PLAT_TYPED_QUEUE = 32;

struct PlatInput {
  bool key_latch;
  bool press_latch;  // a new press: a key down that is no repeat, a click, a pad button
  bool click_latch;
  int click_x, click_y;  // screen pixels
  int held_buttons;      // counted presses minus releases, not below 0
  bool middle_down;
  bool pause_toggle;
  uint8_t text[PLAT_TEXT_QUEUE];
  int text_count;
  // What was typed into a text field, in the order it came: characters
  // (1..255) and the editing keys as minus their scancode.
  int16_t typed[PLAT_TYPED_QUEUE];
  int typed_count;
  float rel_x, rel_y;  // relative motion sums, window points
  bool abs_tracking;   // hidden pointer tracked by position
  float prev_x, prev_y;
  bool prev_valid;
  bool play;        // the player controls a game
  bool touch_last;  // the latest input came from a finger
  // Counters for the diagnostics page.
  uint32_t mouse_moves, mouse_clicks, touch_moves, touch_clicks, keys, pad_events;
};
extern PlatInput plat_input;

void plat_pump_events();
// The same with the pointer keys updated at a given time in milliseconds, so
// that held keys can be played through without waiting in real time.
void plat_pump_events_at(Uint64 now);
bool plat_take_keypress();
// A new press since the last plat_clear_input: a key going down (not its
// repeats), a mouse button or a pad button. A key or button held from
// before is no press, however long it repeats.
bool plat_take_press();
bool plat_take_click(int* x, int* y);
bool plat_take_click_any();
bool plat_take_char(char* c);
// The next of what was typed since the last plat_clear_input, in order:
// a character (1..255), or one of the editing keys (Backspace, Return,
// Enter, Escape, the back key) as minus its scancode, repeats included so
// that a held Backspace goes on deleting. What the window takes (chords,
// F11, F12) never comes here.
bool plat_take_typed(int* typed);
// Also drops the key presses not yet taken by plat_key_held.
void plat_clear_input();
// Whether the key is down, or was pressed since the last time this was asked
// about it (those presses are taken): a tap whose press and release came in
// one batch of events still counts once. Escape also stands for the back key
// (282), the middle mouse button and the touch back button.
bool plat_key_held(int scancode);
// How many times the key was pressed (key-downs that are not repeats) since
// it was last asked about; takes those presses: one action per press,
// however long the key is held. Escape also stands for the back key.
int plat_key_presses(int scancode);
bool plat_any_input_held();
bool plat_mouse_held();
void plat_mouse_position(int* x, int* y);  // no pump
void plat_mouse_motion(float* dx, float* dy);
void plat_set_relative_mouse(bool on);
void plat_apply_mouse_mode();
void plat_center_mouse();  // no pump
bool plat_pause_requested();
void plat_clear_pause();           // no pump
void plat_set_touch_play(bool on);  // no pump

// Whether a scancode is down: SDL's keyboard state, plus the keys that tests
// hold through the seam below. Scancodes outside the state read as up, and
// so does a key pressed with Alt or the command key held, until released.
bool plat_scancode_down(int scancode);

// The keys that belong to the window rather than to a screen, everywhere:
// F11 and Alt+Enter toggle fullscreen, F12 saves a screenshot. And the
// chords: a key pressed with Alt or the system's command key (GUI, Cmd)
// held (AltGr, reported by Windows as Ctrl with the right Alt, is no
// chord) is the system's, never a screen's Return, Space or letter, and
// text typed while such a modifier is down is no typing.
//
// The pump applies this to every key and text event; a loop that takes
// SDL's events itself (the name entry) passes each one here first and leaves
// alone those for which it returns true.
bool plat_window_takes(const SDL_Event& e);
bool plat_window_takes_key(const SDL_KeyboardEvent& e);
bool plat_is_chord(SDL_Keymod mod);

// The one seam for tests: SDL's keyboard and mouse-button state follow only
// real device events, so tests hold keys and buttons here instead (a key
// going down here counts as a press, as a key-down event does), and can
// make the system refuse relative mouse mode as some systems do.
void plat_input_seam_hold_key(int scancode, bool down);
void plat_input_seam_hold_buttons(SDL_MouseButtonFlags buttons);
void plat_input_seam_refuse_relative(bool refuse);
