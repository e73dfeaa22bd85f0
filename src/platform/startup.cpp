// Start-up and the main flow of the program.
//
//  1. Log the start; guess the artwork folder (the first argument, or the
//     search of the artwork location) and read options.txt from it, so that
//     window and input options apply from the first frame.
//  2. Bring up SDL, the window, the renderer, audio and the gamepad.
//  3. Started without an argument, guess again (the platform is now up) and
//     read options.txt again.
//  4. Load the artwork from the guess; without it there is nothing to show.
//  5. Read options.txt from the artwork folder, set both palettes to the
//     first grey and clear the screen, switch the menu pointer keys on.
//  6. Until the title menu exists: play games one after another.
#include <cstring>

#include "game/game.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/startup.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "settings/options.h"

char plat_artwork_path[PLAT_PATH_BYTES];
char plat_scratch_path[PLAT_PATH_BYTES];

namespace {

const char* guess_folder() { return art_find_folder(plat_artwork_path, sizeof plat_artwork_path); }

// The artwork from the guessed folder, which then is the artwork folder.
// Finding the old game's zip and asking the player come later; without
// artwork the program cannot go on.
void discover_artwork(const char* guess) {
  if (guess != plat_artwork_path) plat_copy(plat_artwork_path, sizeof plat_artwork_path, guess);
  if (art_load_all(plat_artwork_path)) return;
  plat_log("no artwork in '%s' - asking", plat_artwork_path);
  SDL_Log("%s", "This build does not include the game's artwork, fonts or sounds - they are "
                "Brindlex Software's. Point the game at your Vorpane 1.0.3 zip and it will make "
                "its own. See README.md.");
  plat_quit(1);
}

}  // namespace

int plat_main(int argc, char** argv) {
  plat_log("vorpane: start, argc=%d", argc);
  const char* guess = argc > 1 && argv[1] ? argv[1] : guess_folder();
  plat_log("vorpane: artwork guess '%s'", guess ? guess : "(none)");
  if (guess) cfg_read_options(guess);

  if (!plat_init("Vorpane (SDL3 port)")) {
    plat_log("vorpane: plat_init failed - giving up");
    plat_quit(1);
  }
  plat_log("vorpane: window and renderer up");

  if (argc <= 1) {
    guess = guess_folder();
    cfg_read_options(guess);
  }
  discover_artwork(guess);
  cfg_read_options(plat_artwork_path);

  for (PaletteEntry& e : plat_palette.entry) e = {0xC000, 0xC000, 0xC000};
  plat_shown_palette = plat_palette;
  std::memset(plat_screen, 0, sizeof plat_screen);
  plat_enable_pointer_keys(true);

  // Until the title menu exists, one game follows another; closing the
  // window ends the run from the event pump.
  for (;;) {
    plat_set_palette(title_palette, false);
    game_run();
  }
}
