// The intro: a white flash, the maker's logo, another flash, then the title
// picture with its colours cycling until its music ends or a key is pressed.
#include <cstring>

#include "gfx/bitmap.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "sound/sound.h"

namespace {

constexpr int SOUND_FLASH = 128;
constexpr int SOUND_LOGO = 144;
constexpr int SOUND_TITLE = 143;
constexpr int CYCLE_FIRST = 1, CYCLE_LAST = 246;
constexpr int CYCLE_STEPS_MAX = 180;
constexpr uint64_t CYCLE_STEP_NS = (uint64_t)(3 * TICK_MS * 1000000);

// Clears to black in the picture's own palette and draws it centred; the
// palette is set (not shown) first, so that black is found in it.
void draw_centred(const Bitmap& picture) {
  plat_set_palette(picture.palette, false);
  std::memset(plat_screen, ui_index(UI_BLACK), sizeof plat_screen);
  gfx_draw_bitmap(&picture, (SCREEN_W - picture.width) / 2, (SCREEN_H - picture.height) / 2);
}

// Fades the screen in from black to the picture's palette.
void fade_in(const Bitmap& picture) {
  plat_fill_palette(UI_BLACK, false);
  plat_fade_to_palette(picture.palette, 30);
}

// Cycles the title picture's colours one step every three ticks; false when
// a key ended it (all sounds are stopped then).
bool cycle_colours() {
  int steps = 0;
  do {
    const uint64_t step_end = plat_now_ns() + CYCLE_STEP_NS;
    ui_cycle_colours(&plat_palette);
    plat_show();
    do {
      if (plat_take_press()) {
        snd_stop_all();
        return false;
      }
    } while (plat_idle_until_ns(step_end));
  } while (++steps < CYCLE_STEPS_MAX && snd_is_playing(SOUND_TITLE));
  return true;
}

}  // namespace

void ui_cycle_colours(Palette* palette) {
  const PaletteEntry first = (*palette)[CYCLE_FIRST];
  for (int k = CYCLE_FIRST; k < CYCLE_LAST; k++) (*palette)[k] = (*palette)[k + 1];
  (*palette)[CYCLE_LAST] = first;
}

void ui_flash() {
  snd_play(SOUND_FLASH);
  plat_grey_palette();
  plat_wait_ticks(5);
  plat_fade_to_colour(30, UI_WHITE);
  plat_fade_to_colour(30, UI_BLACK);
  ui_wait_sound(SOUND_FLASH);
}

void ui_intro() {
  plat_show_cursor(0);
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  ui_flash();

  snd_play(SOUND_LOGO);
  draw_centred(art.brindlex_logo);
  fade_in(art.brindlex_logo);
  ui_wait_sound(SOUND_LOGO);
  ui_flash();

  draw_centred(art.vorpane_intro);
  snd_play(SOUND_TITLE);
  plat_wait_ticks(30);
  fade_in(art.vorpane_intro);
  cycle_colours();

  plat_take_press();
  ui_flash();
  plat_set_palette(title_palette, false);
}
