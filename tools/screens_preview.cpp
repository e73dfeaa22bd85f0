// Draws the game's screens on an artwork folder, headless, and writes each
// as a PNG through the palette shown at that moment:
//   screens_preview OUTDIR [ARTWORK_FOLDER]
// The artwork folder defaults to the demo artwork that the build makes
// (demo/artwork beside this program). Every screen runs its own loop on the
// simulated clock while a script plays the player's part: it waits for the
// screen to settle, takes the picture, then clicks or types its way out.
#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "files.h"
#include "gfx/bitmap.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "preview.h"
#include "screen_script.h"
#include "screens/boxes.h"
#include "screens/instructions.h"
#include "screens/options_dialog.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "settings/dialog_pieces.h"
#include "settings/options.h"

namespace {

using vt::preview_capture;

// Captures `name` at `at` ms, then does `leave` a moment later.
void capture_then(uint64_t at, const std::string& name, std::function<void()> leave) {
  vt::screen_script_at(at, [name] { preview_capture(name); });
  vt::screen_script_at(at + 10, std::move(leave));
}

void release_keys_after(uint64_t at) {
  vt::screen_script_at(at, [] {
    for (int sc : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE, SDL_SCANCODE_X})
      vt::hold_key(sc, false);
  });
}

void preview_intro() {
  vt::screen_script_start();
  // The logo is up once its sound plays; the title picture is cycling by 6 s.
  vt::screen_script_at(1500, [] { preview_capture("intro_logo"); });
  capture_then(6000, "intro_title", [] { vt::push_key(SDL_SCANCODE_SPACE); });
  ui_intro();
  vt::screen_script_stop();
}

void preview_title() {
  vt::screen_script_start();
  capture_then(1000, "title", [] { vt::hold_key(SDL_SCANCODE_ESCAPE, true); });
  ui_main_menu();
  vt::hold_key(SDL_SCANCODE_ESCAPE, false);
  vt::screen_script_stop();
}

void preview_options() {
  vt::screen_script_start();
  for (int tab = 0; tab < OPTION_TAB_COUNT; tab++) {
    const uint64_t at = 1000 + 500 * (uint64_t)tab;
    vt::screen_script_at(at, [tab] {
      int x, w;
      ui_option_tab_span(tab, &x, &w);
      vt::push_click(x + 4, 60);
    });
    vt::screen_script_at(at + 200, [tab] { preview_capture("options_tab" + std::to_string(tab)); });
  }
  vt::screen_script_at(3800, [] { preview_capture("options_buttons_x4", 460, 420, 170, 40, 4); });
  vt::screen_script_at(4000, [] { vt::push_click(500, 440); });  // Cancel
  ui_options_dialog();
  vt::screen_script_stop();
}

void preview_instructions() {
  vt::screen_script_start();
  for (int page = 0; page < UI_INSTRUCTION_PAGES; page++)
    capture_then(1500 + 2000 * (uint64_t)page, "page" + std::to_string(page),
                 [] { vt::push_key(SDL_SCANCODE_SPACE); });
  ui_instructions();
  vt::screen_script_stop();
}

void preview_boxes() {
  plat_set_palette(title_palette, true);
  vt::screen_script_start();
  // The thanks line changes every 40 passes of about a tick: by 2 s the
  // third line shows.
  vt::screen_script_at(1990, [] { preview_capture("about_ok_x4", 370, 345, 90, 45, 4); });
  capture_then(2000, "about", [] { vt::push_click(400, 360); });
  ui_about_box();
  vt::screen_script_stop();

  vt::screen_script_start();
  capture_then(1000, "poem", [] { vt::hold_key(SDL_SCANCODE_RETURN, true); });
  release_keys_after(1200);
  ui_poem_box();
  vt::screen_script_stop();
}

// The high-score entry's box and OK button over the game-over picture, as
// the game-over scene lays them out.
void preview_name_entry_frame() {
  const Bitmap& logo = art.gameover_logo;
  plat_set_palette(logo.palette, false);
  std::memset(plat_screen, ui_index(UI_BLACK), sizeof plat_screen);
  gfx_draw_bitmap(&logo, (SCREEN_W - logo.width) / 2, (SCREEN_H - logo.height) / 2);
  const uint8_t white = ui_index(UI_WHITE), black = ui_index(UI_BLACK);
  const uint8_t cyan = ui_index(PaletteEntry{0xc900, 0xec00, 0xe200});
  ui_draw_frame_box(145, 182, 349, 116, white, black);
  ui_draw_ok_button(421, 273, 68, cyan, black);
  plat_shown_palette = plat_palette;
  preview_capture("name_entry_frame");
  ui_press_ok_button(421, 273, 68, cyan, black);
  preview_capture("name_entry_ok_pressed_x4", 410, 262, 90, 40, 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: screens_preview OUTDIR [ARTWORK_FOLDER]\n");
    return 2;
  }
  const std::string folder = argc > 2 ? argv[2] : vt::preview_demo_artwork();
  if (!vt::preview_start(argv[1], "Vorpane screens preview")) return 1;
  // Sounds keep their lengths without a device, and the clock alone times
  // them.
  plat_video.audio_ok = false;
  SDL_SetRenderVSync(plat_video.renderer, 0);  // the simulated clock paces the frames
  if (!art_load_all(folder.c_str())) {
    std::fprintf(stderr, "cannot load the artwork in %s\n", folder.c_str());
    return 1;
  }
  cfg_read_options(folder.c_str());
  SDL_srand(1);
  preview_intro();
  preview_title();
  preview_options();
  preview_instructions();
  preview_boxes();
  preview_name_entry_frame();
  return vt::preview_failures() ? 1 : 0;
}
