// Artwork discovery.
//
//  1. The guessed folder loads: done.
//  2. With a display, the zip finder looks for the download by itself; the
//     player accepts the "Found your copy" screen; the artwork is made into
//     a folder of the game's own and loads from there.
//  3. Otherwise ask: a message, then the native zip picker, the native
//     folder picker and the in-game browser, the first that gives anything.
// A folder reached through the setup screens or a picker is remembered in
// assets-path.txt; the guessed folder never is (it was found without help).
#include "app/discovery.h"
#include "app/startup.h"
#include "platform/log.h"
#include "platform/message.h"
#include "platform/platform.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "settings/options.h"
#include "setup/browser.h"
#include "setup/flow.h"
#include "setup/message_page.h"
#include "setup/zip_finder.h"

namespace {

// The zip the player or the finder named, copied to the scratch path, made
// into artwork whose folder lands in the artwork path.
bool make_from(const char* zip) {
  if (zip != app_scratch_path) plat_copy(app_scratch_path, sizeof app_scratch_path, zip);
  return setup_make_artwork(app_scratch_path, app_artwork_path, sizeof app_artwork_path);
}

bool automatic_route() {
  if (plat_is_headless()) return false;
  if (!setup_find_zip(app_scratch_path, sizeof app_scratch_path)) return false;
  plat_log("vorpane: found a game zip at '%s'", app_scratch_path);
  return setup_confirm_zip(app_scratch_path) && make_from(app_scratch_path) &&
         art_load_all(app_artwork_path);
}

// The pickers and the browser in turn; true when one gave a folder (for a
// zip: the artwork was made from it), in the artwork path.
bool ask_for_folder() {
  char* path = app_artwork_path;
  if (plat_pick_zip(path, sizeof app_artwork_path)) {
    plat_log("vorpane: picker returned %d, '%s'", 2, path);
    return make_from(path);
  }
  if (setup_pick_folder(path, sizeof app_artwork_path)) {
    plat_log("vorpane: picker returned %d, '%s'", 1, path);
    return true;
  }
  const BrowseResult result = setup_browse(path, sizeof app_artwork_path);
  plat_log("vorpane: picker returned %d, '%s'", (int)result, result == BROWSE_NOTHING ? "" : path);
  if (result == BROWSE_ZIP) return make_from(path);
  return result == BROWSE_FOLDER;
}

}  // namespace

void app_discover_artwork(const char* guess) {
  // The guess may live in the artwork path, which the routes below reuse.
  char guessed[PLAT_PATH_BYTES];
  plat_copy(guessed, sizeof guessed, guess);
  plat_copy(app_artwork_path, sizeof app_artwork_path, guessed);
  if (guess && art_load_all(app_artwork_path)) return;

  if (automatic_route()) {
    art_remember_folder(app_artwork_path);
    return;
  }

  plat_log("no artwork in '%s' - asking", guessed);
  setup_message("Where is your copy of Vorpane?",
                "This build does not include the game's artwork, fonts or sounds - they are "
                "Brindlex Software's. Choose the Vorpane 1.0.3 zip you downloaded and the game "
                "will make its own from it. (Cancel to choose a folder of artwork made with "
                "tools/extract_assets instead.)");
  if (ask_for_folder() && art_load_all(app_artwork_path)) {
    art_remember_folder(app_artwork_path);
    cfg_read_options(app_artwork_path);
    return;
  }
  setup_message("Vorpane needs its artwork",
                "This build does not include the game's artwork, fonts or sounds - they are "
                "Brindlex Software's. Point the game at your Vorpane 1.0.3 zip and it will make "
                "its own. See README.md.");
  plat_quit(1);
}
