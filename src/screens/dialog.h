// The classic dialog pieces the boxes share: the zoom outline that opens a
// box, the framed box itself and the rounded OK button. The about and poem
// boxes use them over the title screen; the high-score entry uses the box
// and the button over the game-over picture.
#pragma once
#include <cstdint>

// The OK button drawn last, so that it can be drawn pressed.
struct UiOkButton {
  int x, y, w;
  uint8_t fill, ink;
};
extern UiOkButton ui_ok_button;

// The opening animation of a box: fifteen growing outlines centred in the
// box, each over a fresh title screen, shown one tick apart.
void ui_zoom_rect(int x, int y, int w, int h, uint8_t colour);
// A box of fill colour with a 1-pixel outer line, a 2-pixel gap and a 1-pixel
// inner line in the line colour around (x, y, w, h).
void ui_draw_frame_box(int x, int y, int w, int h, uint8_t fill, uint8_t line);
// The rounded OK button, its inner face at (x, y, w, 20), "OK" in ink.
// The caller records it in ui_ok_button when it is to be pressed later.
void ui_draw_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
// The same button pressed (face in ink, "OK" in fill), shown for 120 ms.
void ui_press_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
// Records a button in ui_ok_button.
void ui_remember_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
