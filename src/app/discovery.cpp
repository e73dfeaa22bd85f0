// Artwork discovery.
//
//  1. The guessed folder loads: done.
//  2. With a display, the zip finder looks for the download by itself; the
//     player accepts the "Found your copy" screen; the artwork is made into
//     a folder of the game's own and loads from there.
//  3. Otherwise ask: a message, then the native zip picker, the native
//     folder picker and the in-game browser in turn. A zip that cannot be
//     made into artwork, or a folder without it, is explained and the next
//     way asks; the browser asks again until the player gives up there.
// In a browser, 2 and 3 are the page's: the player gives the download there.
// A folder reached through the setup screens or a picker is remembered in
// assets-path.txt; the guessed folder never is (it was found without help).
#include "app/discovery.h"
#include "app/startup.h"
#include "platform/log.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/page.h"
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

// guessed is the folder whose artwork just failed to load: when it is
// damaged artwork, the offer says so.
bool automatic_route(const char* guessed) {
  if (plat_is_headless()) return false;
  if (!setup_find_zip(app_scratch_path, sizeof app_scratch_path)) return false;
  plat_log("vorpane: found a game zip at '%s'", app_scratch_path);
  char note[SETUP_NOTE_BYTES];
  setup_remake_note(guessed, note, sizeof note);
  return setup_confirm_zip(app_scratch_path, note) && make_from(app_scratch_path) &&
         art_load_all(app_artwork_path);
}

// The guessed folder did not load because some of its files are named
// pipes or devices (folders copied with cp -r, tar or rsync can carry them):
// the game never opens them, and a new artwork will not help while they
// stay, so the player is told which one.
void tell_special_files(const char* folder) {
  const PlatSpecialFiles& special = plat_special_files;
  if (special.count == 0) return;
  char more[64] = "";
  if (special.count > 1)
    plat_format(more, sizeof more, " (and %d more such files)", special.count - 1);
  char text[2 * PLAT_PATH_BYTES + 400];
  plat_format(text, sizeof text,
              "%s%s is not a regular file but a named pipe or a device (perhaps copied in with "
              "the folder in %s): the game does not read it, so the artwork does not load. "
              "Delete it, or put the real file in its place.",
              special.first, more, folder);
  plat_log("vorpane: %d special files in the artwork, the first %s", special.count, special.first);
  setup_message("A file the game cannot read", text);
}

// A folder that came from the player does not load: say why, then ask again.
void tell_no_artwork(const char* folder) {
  char text[PLAT_PATH_BYTES + 300];
  if (art_folder_has_artwork(folder) && art_misses.count > 0)
    plat_format(text, sizeof text,
                "The artwork in %s does not load: %s is missing or damaged%s. Choose your "
                "Vorpane 1.0.3 zip and the game will make it again.",
                folder, art_misses.first, art_misses.count > 1 ? ", and other files too" : "");
  else
    plat_format(text, sizeof text,
                "%s holds no artwork. Choose your Vorpane 1.0.3 zip, or a folder of artwork "
                "made from it.",
                folder);
  setup_message("That is not the artwork", text);
}

// One answer of the player: a zip (made into artwork, which lands in the
// artwork path) or a folder (in the artwork path). True when the artwork
// loads from it; otherwise the player has been told why.
bool answer_loads(bool is_zip) {
  if (is_zip && !make_from(app_artwork_path)) return false;  // it said why
  if (art_load_all(app_artwork_path)) return true;
  tell_no_artwork(app_artwork_path);
  return false;
}

#ifdef __EMSCRIPTEN__
// In a browser the page around the game is where the player gives the
// download (its file chooser, a zip dropped on it, its stand-in button): the
// game asks with its message page until one comes, then goes on as with a
// download it found itself. There is no other way to ask, so it asks until
// the player closes the page.
void page_route() {
  plat_page_asking(true);
  for (;;) {
    if (!plat_page_has_download())
      setup_message("Where is your copy of Vorpane?",
                    "This page does not include the game's artwork, fonts or sounds - they are "
                    "Brindlex Software's. Choose the Vorpane 1.0.3 zip you downloaded with the "
                    "button under the game, or drop it on the page, and the game will make its "
                    "own from it. Or play with the stand-in artwork this project drew.");
    if (!plat_page_take_download(app_scratch_path, sizeof app_scratch_path)) {
      plat_wait_ms(16);
      continue;
    }
    plat_log("vorpane: the page gave '%s'", app_scratch_path);
    if (setup_confirm_zip(app_scratch_path) && make_from(app_scratch_path) &&
        art_load_all(app_artwork_path))
      break;
  }
  plat_page_asking(false);
  art_remember_folder(app_artwork_path);
}
#endif

}  // namespace

AppAskRoutes app_ask_routes = {plat_pick_zip, setup_pick_folder, setup_browse};

bool app_ask_for_artwork() {
  char* path = app_artwork_path;
  const size_t size = sizeof app_artwork_path;
  // A wrong answer moves on to the next way of asking; the browser, the
  // last, asks until the player gives up there.
  if (app_ask_routes.pick_zip(path, size)) {
    plat_log("vorpane: picker returned %d, '%s'", 2, path);
    if (answer_loads(true)) return true;
  }
  if (app_ask_routes.pick_folder(path, size)) {
    plat_log("vorpane: picker returned %d, '%s'", 1, path);
    if (answer_loads(false)) return true;
  }
  for (;;) {
    const BrowseResult result = app_ask_routes.browse(path, size);
    plat_log("vorpane: picker returned %d, '%s'", (int)result,
             result == BROWSE_NOTHING ? "" : path);
    if (result != BROWSE_ZIP && result != BROWSE_FOLDER) return false;
    if (answer_loads(result == BROWSE_ZIP)) return true;
  }
}

void app_discover_artwork(const char* guess) {
  // The guess may live in the artwork path, which the routes below reuse.
  char guessed[PLAT_PATH_BYTES];
  plat_copy(guessed, sizeof guessed, guess);
  plat_copy(app_artwork_path, sizeof app_artwork_path, guessed);
  plat_special_files = PlatSpecialFiles{};
  if (guess && art_load_all(app_artwork_path)) return;
  tell_special_files(guessed);

  if (automatic_route(guessed)) {
    art_remember_folder(app_artwork_path);
    return;
  }
#ifdef __EMSCRIPTEN__
  page_route();
  return;
#endif

  plat_log("no artwork in '%s' - asking", guessed);
  char text[400];
  plat_format(text, sizeof text,
              "This build does not include the game's artwork, fonts or sounds - they are "
              "Brindlex Software's. Choose the Vorpane 1.0.3 zip you downloaded and the game "
              "will make its own from it. (Cancel to choose a folder of artwork made with "
              "%s instead.)",
              setup_shipped.extract_tool);
  setup_message("Where is your copy of Vorpane?", text);
  if (app_ask_for_artwork()) {
    art_remember_folder(app_artwork_path);
    cfg_read_options(app_artwork_path);
    return;
  }
  plat_format(text, sizeof text,
              "This build does not include the game's artwork, fonts or sounds - they are "
              "Brindlex Software's. Point the game at your Vorpane 1.0.3 zip and it will make "
              "its own. See %s.",
              setup_shipped.notes);
  setup_message("Vorpane needs its artwork", text);
  plat_quit(1);
}
