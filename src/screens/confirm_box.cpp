// The OK / Cancel question box over the title screen.
#include "screens/confirm_box.h"

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "screens/dialog.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"

namespace {

// The box's inner area; both buttons lie inside it near its bottom.
constexpr int BOX_X = 150, BOX_Y = 176, BOX_W = 340, BOX_H = 106;
constexpr int BUTTON_W = 68, BUTTON_Y = 248;
// The buttons' faces; Cancel first, as the pointer keys' first target.
constexpr SDL_Rect BUTTONS[2] = {{320, BUTTON_Y, BUTTON_W, 20}, {406, BUTTON_Y, BUTTON_W, 20}};
// LABELS, BUTTONS and the answer values share indices (0 Cancel, 1 OK), so an answer can index
// both directly when it is drawn pressed.
const char* const LABELS[2] = {"Cancel", "OK"};
enum { ANSWER_CANCEL = 0, ANSWER_OK = 1, ANSWER_NONE = -1 };

void draw_button(int i, uint8_t fill, uint8_t ink, bool pressed) {
  const SDL_Rect& b = BUTTONS[i];
  ui_draw_button(b.x, b.y, b.w, LABELS[i], fill, ink, pressed);
}

// The hit area reaches 4 pixels past the face on each side, as far as the button's outer ring.
// Cancel's face at x 320..387 takes clicks at 316..391, and OK's area starts at 402, so the two
// never overlap.
int button_at(int x, int y) {
  for (int i = 0; i < 2; i++) {
    const SDL_Rect& b = BUTTONS[i];
    if (x >= b.x - 4 && x < b.x + b.w + 4 && y >= b.y - 4 && y < b.y + b.h + 4) return i;
  }
  return ANSWER_NONE;
}

// The Cancel keys are checked first, so holding Escape and Return together answers Cancel.
int answer_from_keys() {
  if (plat_key_held(SDL_SCANCODE_ESCAPE) || plat_key_held(SDL_SCANCODE_AC_BACK))
    return ANSWER_CANCEL;
  if (SDL_Gamepad* pad = plat_pad())
    if (SDL_GetGamepadButton(pad, SDL_GAMEPAD_BUTTON_EAST)) return ANSWER_CANCEL;
  if (plat_key_held(SDL_SCANCODE_RETURN) || plat_key_held(SDL_SCANCODE_KP_ENTER)) return ANSWER_OK;
  return ANSWER_NONE;
}

}  // namespace

bool ui_confirm_box(const char* line1, const char* line2) {
  const uint8_t white = ui_index(UI_WHITE), black = ui_index(UI_BLACK);
  ui_zoom_rect(BOX_X, BOX_Y, BOX_W, BOX_H, black);
  ui_draw_title();
  ui_draw_frame_box(BOX_X, BOX_Y, BOX_W, BOX_H, white, black);
  gfx_draw_bitmap_remapped(&art.dialog_icon, BOX_X + 15, BOX_Y + 15, true);
  const Font* font = &art.font_chicago12;
  gfx_draw_text(font, BOX_X + 56, BOX_Y + 27, line1, black, 0);
  gfx_draw_text(font, BOX_X + 56, BOX_Y + 45, line2, black, 0);
  for (int i = 0; i < 2; i++) draw_button(i, white, black, false);
  plat_show();
  plat_set_focus_targets(BUTTONS, 2, 0);
  plat_clear_input();

  int answer = ANSWER_NONE;
  while (answer == ANSWER_NONE) {
    int x, y;
    // A click outside both buttons gives ANSWER_NONE and is dropped; the keys are still checked in
    // the same pass.
    if (plat_take_click(&x, &y)) answer = button_at(x, y);
    if (answer == ANSWER_NONE) answer = answer_from_keys();
    if (answer == ANSWER_NONE) plat_idle();
  }
  draw_button(answer, white, black, true);
  plat_show();
  plat_present_frame();
  plat_delay_ms(120);
  // With the box gone, the pointer keys lose its buttons as targets.
  plat_set_focus_targets(nullptr, 0, 0);
  ui_draw_title();
  plat_show();
  // Waiting for release stops a still-held Return or Escape from reaching the title menu, which
  // acts on those keys while they are held.
  ui_wait_keys_released();
  plat_clear_input();
  return answer == ANSWER_OK;
}
