// Menu pointer keys: the arrow keys and a gamepad move a focus between the
// buttons a screen publishes, or move the pointer freely on screens without
// buttons, and a select button clicks where the pointer is.
//
// The pointer keys know nothing of the event pump: after every batch of
// events the pump reads the keys, the gamepad and the pointer, hands them to
// plat_update_pointer_keys and applies the click it reports to its record.
#pragma once
#include <SDL3/SDL.h>

constexpr int PLAT_FOCUS_MAX = 40;

// What the arrow keys, the Select key and the gamepad say at one update,
// and where the real pointer is.
struct PointerKeysInput {
  int dx, dy;  // -1, 0 or 1 (right and down win)
  bool select;
  int mouse_x, mouse_y;  // the real pointer's screen pixel
  // Space selects too, but only once the keys are in charge: a keyboard
  // without a Select key (most of them) can then press what the arrows
  // focused, and Space near the mouse's pointer clicks nothing.
  bool space;
};

// What one update did: a select press clicks at a screen pixel.
struct PointerKeysReport {
  bool click;
  int x, y;
};

void plat_enable_pointer_keys(bool on);
void plat_set_focus_targets(const SDL_Rect* rects, int n, int start_index);
// One update at time now (milliseconds); nothing happens during play,
// before the window exists or while the pointer keys are off.
PointerKeysReport plat_update_pointer_keys(Uint64 now, bool in_play, const PointerKeysInput& in);
void plat_move_focus(int dx, int dy);
void plat_warp_pointer(float x, float y);
// Mouse motion to (x, y) in window points hands control back to the mouse,
// unless it is only the report of the pointer keys' own warp.
void plat_pointer_keys_mouse_moved(float x, float y);
// A real click: the pointer keys stop being in charge.
void plat_pointer_keys_deactivate();
// Targets, focus and virtual pointer forgotten (start and end of play).
void plat_pointer_keys_clear_targets();
// The focused rectangle, while the pointer keys are in charge of a focus.
bool plat_pointer_focus_rect(SDL_Rect* rect);
