// The classic dialog pieces the boxes and the high-score entry share: the
// framed box and the rounded OK button, drawn with the artwork's Chicago
// font. The about and poem boxes use them over the title screen; the
// high-score entry uses the box and the button over the game-over picture.
#pragma once
#include <cstdint>

// The OK button drawn last, so that it can be drawn pressed.
struct UiOkButton {
  int x, y, w;
  uint8_t fill, ink;
};
extern UiOkButton ui_ok_button;

// A box of fill colour with a 1-pixel outer line, a 2-pixel gap and a 1-pixel
// inner line in the line colour around (x, y, w, h).
void ui_draw_frame_box(int x, int y, int w, int h, uint8_t fill, uint8_t line);
// A rounded button, its inner face at (x, y, w, 20), the label centred in
// ink; pressed, the face is ink and the label in the fill colour.
void ui_draw_button(int x, int y, int w, const char* label, uint8_t fill, uint8_t ink,
                    bool pressed);
// The rounded OK button, its inner face at (x, y, w, 20), "OK" in ink.
// The caller records it in ui_ok_button when it is to be pressed later.
void ui_draw_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
// The same button pressed (face in ink, "OK" in fill), shown for 120 ms.
void ui_press_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
// Records a button in ui_ok_button.
void ui_remember_ok_button(int x, int y, int w, uint8_t fill, uint8_t ink);
