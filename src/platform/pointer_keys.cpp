// Menu pointer keys. Menus are driven by the mouse only for now: the pointer
// keys never take charge, so there is no focus to highlight.
#include "platform/pointer_keys.h"

void plat_enable_pointer_keys(bool) {}
void plat_set_focus_targets(const SDL_Rect*, int, int) {}
void plat_update_pointer_keys() {}
void plat_pointer_keys_mouse_moved() {}
void plat_pointer_keys_deactivate() {}
void plat_pointer_keys_clear_targets() {}
bool plat_pointer_focus_rect(SDL_Rect*) { return false; }
