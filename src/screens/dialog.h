// The opening animation of the about and poem boxes; the framed box and the
// OK button they draw are in settings/dialog_pieces.h.
#pragma once
#include <cstdint>

// The opening animation of a box: fifteen growing outlines centred in the
// box, each over a fresh title screen, shown one tick apart.
void ui_zoom_rect(int x, int y, int w, int h, uint8_t colour);
