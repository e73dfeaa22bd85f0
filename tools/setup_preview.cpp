// Draws the screens of a first start without artwork, headless, and writes
// each as a PNG through the palette shown at that moment:
//   setup_preview OUTDIR [ARTWORK_FOLDER]
// The message page, the "Found your copy" screen (and with the note of
// artwork made again), the progress screen with
// a long log (mid-run and done), the folder browser (beside and inside an
// artwork folder, in an empty folder, in one that cannot be opened) and the
// diagnostics page with and without artwork in sight. The artwork folder
// defaults to the demo artwork that the build makes (demo/artwork beside
// this program); it is only looked at, never loaded.
#include <SDL3/SDL.h>

#include <cstdio>
#include <string>

#include "files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "preview.h"
#include "setup/browser.h"
#include "setup/diagnostics.h"
#include "setup/flow.h"
#include "setup/message_page.h"

namespace {

using vt::preview_capture;

void preview_message() {
  setup_message("Vorpane needs its artwork",
                "This build does not include the game's artwork, fonts or sounds - they are "
                "Brindlex Software's. Point the game at your Vorpane 1.0.3 zip and it will make "
                "its own. See README.md.");
  preview_capture("message");
}

void preview_found() {
  plat_set_palette(SETUP_PALETTE, true);
  char line[PLAT_LINE_BYTES];
  setup_path_line("/home/player/Downloads/old games/Macintosh/Brindlex Software/originals/"
                  "Vorpane 1.0.3.zip",
                  line, sizeof line);
  setup_confirm_pass(line);
  preview_capture("found_your_copy");
  // Made again over artwork that did not load, the longest note: a long
  // folder, a long file name and the files beyond the first counted.
  setup_confirm_pass(line,
                     "Your artwork in ...e-sdl3/vorpane/vorpane_classic_assets/and/deeper did "
                     "not load:\npacks/dovetons/spr/explode_shooter.spr is missing or damaged, "
                     "and 12 other files too.\nNew artwork goes to a folder of the game's own; "
                     "your scores and options stay in the old one.");
  preview_capture("found_your_copy_again");
}

void preview_progress() {
  plat_set_palette(SETUP_PALETTE, true);
  static SetupProgress p;
  const char* const too_long =
      "a line long enough to run past the right edge of the screen, to see that it is cut "
      "there and nowhere else: 0123456789";
  const char* const lines[] = {
      "reading Vorpane 1.0.3.zip", "title pictures", "backgrounds", "sounds",
      "  sound 131 could not be read", "  44 sounds", "sprites", "fonts",
      "score panel, buttons and instruction pages", "the optional art and sound packs",
      "  pack dovetons: 29 sprite sheets", "  pack felters: 4 sprite sheets",
      "  pack voidward: 8 sounds", "game over and ending pictures", too_long, "done: 249 files"};
  for (const char* l : lines) setup_progress(&p, l);
  p.steps = 35;
  setup_draw_progress(&p, "Making the artwork...");
  preview_capture("progress_half");
  setup_progress_done(&p);
  setup_draw_progress(&p, "Done");
  preview_capture("progress_done");
}

void browse(const std::string& folder, int selected, const char* status, const char* name,
            int top = 0) {
  plat_set_palette(SETUP_PALETTE, true);
  setup_list_folder(folder.c_str());
  plat_copy(setup_status, sizeof setup_status, status);
  char test[PLAT_PATH_BYTES];
  const bool art = plat_join_path(test, folder.c_str(), "spr/shooter.bmp") && plat_file_exists(test);
  setup_draw_browser(folder.c_str(), selected, top, art);
  preview_capture(name);
}

void preview_browser(const std::string& artwork) {
  browse(artwork + "/..", 1, "", "browser_beside_artwork");
  browse(artwork, 2, "", "browser_in_artwork");
  vt::TempDir many;
  for (int i = 0; i < 20; i++) {
    vt::make_dirs(many.file("Folder " + std::to_string(i)));
    vt::write_file(many.file("Archive " + std::to_string(i) + ".zip"), std::string("x"));
  }
  browse(many.path, 25, "That zip is not the Vorpane download - it has no game files in it.",
         "browser_long_list_status", 10);
  vt::TempDir empty;
  browse(empty.path, 0, "", "browser_empty");
  browse("/no/such/folder", 0, "", "browser_cannot_open");
}

void preview_diag(const std::string& artwork) {
  SDL_setenv_unsafe("HOME", artwork.c_str(), 1);
  setup_diag_page();
  preview_capture("diag_artwork_at_home");
  SDL_unsetenv_unsafe("HOME");
  for (int i = 0; i < 30; i++) plat_log("vorpane: a start-up log line, number %d of thirty", i + 1);
  setup_diag_page();
  preview_capture("diag_no_artwork");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: setup_preview OUTDIR [ARTWORK_FOLDER]\n");
    return 2;
  }
  const std::string artwork = argc > 2 ? argv[2] : vt::preview_demo_artwork();
  if (!vt::preview_start(argv[1], "Vorpane setup preview")) return 1;
  plat_log("vorpane: start, argc=1");
  plat_log("vorpane: artwork guess 'assets'");
  plat_log("vorpane: window and renderer up");
  preview_message();
  preview_found();
  preview_progress();
  preview_browser(artwork);
  preview_diag(artwork);
  return vt::preview_failures() ? 1 : 0;
}
