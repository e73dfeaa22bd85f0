// Start-up and the main flow of the program.
#include <cstring>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/startup.h"
#include "settings/options.h"

char plat_artwork_path[PLAT_PATH_BYTES];
char plat_scratch_path[PLAT_PATH_BYTES];

int plat_main(int argc, char** argv) {
  plat_log("vorpane: start, argc=%d", argc);
  const char* guess = nullptr;
  if (argc > 1 && argv[1]) {
    plat_copy(plat_artwork_path, sizeof plat_artwork_path, argv[1]);
    guess = plat_artwork_path;
  }
  plat_log("vorpane: artwork guess '%s'", guess ? guess : "(none)");
  if (guess) cfg_read_options(guess);

  if (!plat_init("Vorpane (SDL3 port)")) {
    plat_log("vorpane: plat_init failed - giving up");
    plat_quit(1);
  }
  plat_log("vorpane: window and renderer up");

  for (PaletteEntry& e : plat_palette.entry) e = {0xC000, 0xC000, 0xC000};
  plat_shown_palette = plat_palette;
  std::memset(plat_screen, 0, sizeof plat_screen);
  plat_enable_pointer_keys(true);

  // Until the menu exists the program shows its screen and waits for the
  // window to be closed; the pump ends the run on a quit request.
  for (;;) plat_wait_ms(1000);
}
