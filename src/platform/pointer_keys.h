// Menu pointer keys: the arrow keys and a gamepad move a focus between the
// buttons a screen publishes, or move the pointer freely on screens without
// buttons, and a select button clicks where the pointer is.
#pragma once
#include <SDL3/SDL.h>

constexpr int PLAT_FOCUS_MAX = 40;

void plat_enable_pointer_keys(bool on);
void plat_set_focus_targets(const SDL_Rect* rects, int n, int start_index);
void plat_update_pointer_keys();
void plat_update_pointer_keys_at(Uint64 now);  // now in milliseconds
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
