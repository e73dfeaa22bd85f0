// Menu pointer keys: arrow keys and a gamepad move a focus between the
// buttons a screen publishes, or the pointer freely, and select clicks.
#pragma once
#include <SDL3/SDL.h>

constexpr int PLAT_FOCUS_MAX = 40;

void plat_enable_pointer_keys(bool on);
void plat_set_focus_targets(const SDL_Rect* rects, int n, int start_index);
void plat_update_pointer_keys();
// Real mouse motion hands control back to the mouse.
void plat_pointer_keys_mouse_moved();
// A real click: the pointer keys stop being in charge.
void plat_pointer_keys_deactivate();
// Targets, focus and virtual pointer forgotten (start and end of play).
void plat_pointer_keys_clear_targets();
// The focused rectangle while the highlight should show.
bool plat_pointer_focus_rect(SDL_Rect* rect);
