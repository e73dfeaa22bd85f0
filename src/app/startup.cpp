// Start-up and the main flow of the program.
//
//  1. Log the start; guess the artwork folder (the first argument, or the
//     search of the artwork location) and read options.txt from it, so that
//     window and input options apply from the first frame.
//  2. Bring up SDL, the window, the renderer, audio and the gamepad.
//  3. Started without an argument, guess again (the platform is now up) and
//     read options.txt again.
//  4. With VORPANE_DIAG set, show the diagnostics page first.
//  5. Artwork discovery (app/discovery.h): the artwork from the guess,
//     else made from the old game's download, found or asked for.
//  6. Read options.txt from the artwork folder, set both palettes to the
//     first grey and clear the screen, switch the menu pointer keys on.
//  7. Play the intro, then run the title menu for the rest of the run and
//     act on each of its results.
//
// Started as "vorpane --replay FILE [ARTWORK]", the recording is read
// first (a file that is no recording ends the program with one line and
// status 1 before any window opens); then the same steps up to the
// artwork, and the recording plays in place of the intro and the title.
#include <cstdio>
#include <cstring>

#include "app/discovery.h"
#include "app/startup.h"
#include "game/game.h"
#include "game/recording.h"
#include "platform/app_id.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "platform/screenshot.h"
#include "screens/boxes.h"
#include "screens/confirm_box.h"
#include "screens/instructions.h"
#include "screens/options_dialog.h"
#include "screens/title.h"
#include "screens/ui_common.h"
#include "screens/version.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "setup/diagnostics.h"

char app_artwork_path[PLAT_PATH_BYTES];
char app_scratch_path[PLAT_PATH_BYTES];

namespace {

const char* guess_folder() { return art_find_folder(app_artwork_path, sizeof app_artwork_path); }

// The recording named by --replay, read before anything else is done.
GameRecording replay_recording;
bool replay_asked;

// "--replay FILE [ARTWORK]": the recording is read and the arguments are
// shifted so that the artwork folder, if any, is argument 1.
void take_replay_argument(int* argc, char*** argv) {
  if (*argc < 2 || SDL_strcmp((*argv)[1], "--replay") != 0) return;
  if (*argc < 3 || *argc > 4) {
    plat_log("usage: vorpane [ARTWORK_FOLDER] | vorpane --replay FILE [ARTWORK_FOLDER]");
    plat_quit(2);
  }
  const char* path = (*argv)[2];
  char error[GAME_REC_ERROR_BYTES];
  if (!game_rec_load(path, &replay_recording, error, sizeof error)) {
    plat_log("vorpane: %s: %s", path, error);
    plat_quit(1);
  }
  replay_asked = true;
  *argv += 2;
  *argc -= 2;
}

[[noreturn]] void watch_recording() {
  char why[GAME_REC_ERROR_BYTES * 2];
  game_rec_mismatch(&replay_recording.info, why, sizeof why);
  if (why[0]) plat_log("replay: %s", why);
  const uint32_t frames = replay_recording.info.frames;
  const GameWatchResult r = game_watch(&replay_recording);
  if (r.desync_frame != 0)
    plat_log("replay: the game first differs from the recording at frame %u (%s)",
             (unsigned)r.desync_frame, why[0] ? why : "the rules changed since it was recorded");
  else if (r.complete)
    plat_log("replay: %u frames, the same game to its end", (unsigned)frames);
  else
    plat_log("replay: left at frame %u of %u", (unsigned)r.frames, (unsigned)frames);
  plat_quit(0);
}

// "--version" and "--help" are answered on standard output before anything
// starts; true when one was.
bool answered_command_line(int argc, char** argv) {
  if (argc != 2 || !argv[1]) return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("vorpane %s (%s)\n", UI_BUILD_TAG, UI_BUILD_STAMP);
    return true;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::printf(
        "usage: vorpane [ARTWORK_FOLDER]\n"
        "       vorpane --replay FILE [ARTWORK_FOLDER]\n"
        "Starts the game on its artwork folder: the one given, else the one it finds\n"
        "or makes from the old game's download (see vorpane(6)). With --replay, plays\n"
        "a recorded game (last-game.vprec beside scores.txt) in the window.\n"
        "  --version  print the build and stop\n"
        "  --help     print this and stop\n");
    return true;
  }
  return false;
}

// The window's place as options.txt last had it, so that a quit writes the
// file only when the window was moved, resized or put fullscreen.
PlatWindowPlace place_in_file;

PlatWindowPlace place_in_options() {
  const Options& o = cfg_options;
  return {o.winx, o.winy, o.winw, o.winh, o.fullscreen};
}

bool same_place(const PlatWindowPlace& a, const PlatWindowPlace& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.fullscreen == b.fullscreen;
}

// options.txt with the window where it stands now.
void write_options() {
  const PlatWindowPlace p = plat_window_place();
  Options& o = cfg_options;
  if (p.w > 0 && p.h > 0) {
    o.winx = p.x;
    o.winy = p.y;
    o.winw = p.w;
    o.winh = p.h;
  }
  o.fullscreen = p.fullscreen;
  cfg_apply_options();
  cfg_write_options(app_artwork_path);
  place_in_file = place_in_options();
}

// On the way out: the window's place, when it changed.
void keep_window_place() {
  const PlatWindowPlace now = plat_window_place();
  PlatWindowPlace kept = place_in_file;
  if (now.w > 0 && now.h > 0) {
    kept.x = now.x;
    kept.y = now.y;
    kept.w = now.w;
    kept.h = now.h;
  }
  kept.fullscreen = now.fullscreen;
  if (!same_place(kept, place_in_file)) write_options();
}

}  // namespace

void app_menu_action(int result) {
  switch (result) {
    case MENU_PLAY: game_run(); break;
    case MENU_INSTRUCTIONS: ui_instructions(); break;
    case MENU_OPTIONS:
    case MENU_OPTIONS_KEY:
      ui_options_dialog();
      write_options();
      break;
    case MENU_RESET_SCORES:
      if (ui_confirm_box("Reset the high scores?", "The ten best scores will be lost.")) {
        cfg_reset_scores();
        game_rec_prune_kept();
      }
      break;
    case MENU_ABOUT: ui_about_box(); break;
    case MENU_QUIT:
      plat_fade_to_colour(20, UI_BLACK);
      plat_quit(0);
    default: break;  // anything else shows the menu again
  }
}

int app_main(int argc, char** argv) {
  if (answered_command_line(argc, argv)) return 0;
  take_replay_argument(&argc, &argv);
  plat_log("vorpane: start, argc=%d", argc);
  if (replay_asked) plat_log("vorpane: replaying a recording");
  const char* guess = argc > 1 && argv[1] ? argv[1] : guess_folder();
  plat_log("vorpane: artwork guess '%s'", guess ? guess : "(none)");
  if (guess) cfg_read_options(guess);

  // The id names the window to the desktop (the X11 class, the Wayland app
  // id), which matches it with the installed menu entry and its icon.
  SDL_SetAppMetadata("Vorpane", UI_BUILD_TAG, PLAT_APP_ID);
  if (!plat_init("Vorpane (SDL3 port)")) {
    plat_log("vorpane: plat_init failed - giving up");
    plat_quit(1);
  }
  plat_log("vorpane: window and renderer up");
  // What SDL chose, for a player's report (and the package check): the
  // back ends a system lacks are left out without a word otherwise.
  const char* audio = plat_video.audio_ok ? SDL_GetCurrentAudioDriver() : nullptr;
  const char* renderer = SDL_GetRendererName(plat_video.renderer);
  plat_log("vorpane: video %s, audio %s, renderer %s", SDL_GetCurrentVideoDriver(),
           audio ? audio : "none", renderer ? renderer : "none");
  if (SDL_getenv("VORPANE_DIAG")) setup_diag_page();

  if (argc <= 1) {
    guess = guess_folder();
    cfg_read_options(guess);
  }
  app_discover_artwork(guess);
  cfg_read_options(app_artwork_path);
  // From here on the artwork folder is the player's: screenshots go beside
  // its scores, and the window's place is kept in its options.
  place_in_file = place_in_options();
  plat_set_screenshot_folder(app_artwork_path);
  plat_at_quit(keep_window_place);
  plat_log("vorpane: playing on the artwork in '%s'", app_artwork_path);

  for (PaletteEntry& e : plat_palette.entry) e = {0xC000, 0xC000, 0xC000};
  plat_shown_palette = plat_palette;
  std::memset(plat_screen, 0, sizeof plat_screen);
  plat_enable_pointer_keys(true);

  if (replay_asked) watch_recording();
  ui_intro();
  for (;;) {
    plat_set_palette(title_palette, false);
    app_menu_action(ui_main_menu());
  }
}
