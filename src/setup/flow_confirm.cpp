// The "Found your copy" screen.
#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "setup/flow.h"
#include "setup/folders.h"

const Palette SETUP_PALETTE = {{
    {0, 0, 0},
    {0x1000, 0x1800, 0x2600},
    {0xE800, 0xE800, 0xE800},
    {0x7800, 0x8000, 0x8800},
    {0x2800, 0x5000, 0x3800},
    {0xFFFF, 0xFFFF, 0xFFFF},
    {0x60FF, 0xD000, 0x80FF},
    {0xFFFF, 0xD800, 0x3000},
}};

namespace {

// Characters of a note's line in the small font, from x 40 to 598, and of
// the folder named in its first line.
constexpr size_t NOTE_WIDTH = 93;
constexpr size_t NOTE_FOLDER_CHARS = 48;
static_assert(NOTE_WIDTH < PLAT_LINE_BYTES, "a note's line fits its buffer");

constexpr int YES_KEYS[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE};
constexpr int NO_KEYS[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_B, SDL_SCANCODE_AC_BACK,
                           SDL_SCANCODE_Q};

bool any_held(const int* keys, size_t n) {
  for (size_t i = 0; i < n; i++)
    if (plat_key_held(keys[i])) return true;
  return false;
}

void draw_confirm(const char* path_line, const char* note) {
  gfx_fill_rect(0, 0, SCREEN_W, SCREEN_H, SETUP_BACKGROUND);
  gfx_draw_big_text(40, 40, "Found your copy of Vorpane", SETUP_TITLE);
  gfx_draw_small_text(40, 90, path_line, SETUP_TEXT);
  gfx_draw_small_text(40, 120,
                      "The game does not come with Brindlex's artwork, sounds or fonts. It can make "
                      "its own",
                      SETUP_DIM);
  gfx_draw_small_text(
      40, 132, "from this zip - once, in a few seconds - and keeps them in its own folder.",
      SETUP_DIM);
  const char* p = note ? note : "";
  for (int line = 0; *p && line < SETUP_NOTE_LINES; line++) {
    const char* next;
    char text[PLAT_LINE_BYTES];
    const size_t n = plat_wrap_line(p, NOTE_WIDTH, &next);
    plat_copy(text, n + 1, p);
    gfx_draw_small_text(40, 154 + 12 * line, text, SETUP_NOTICE);
    p = next;
  }
  gfx_fill_rect(34, 200, 572, 26, SETUP_BAR);
  gfx_draw_big_text(46, 205, "Make the artwork now", SETUP_BAR_TEXT);
  gfx_draw_small_text(40, 236, "Start / A / Return / click", SETUP_DIM);
  gfx_fill_rect(34, 290, 572, 20, SETUP_BACKGROUND);
  gfx_draw_small_text(46, 296, "Choose a different file instead", SETUP_TEXT);
  gfx_draw_small_text(40, 318, "B / Esc / Back", SETUP_DIM);
  plat_show();
  plat_present_frame();
}

}  // namespace

void setup_path_line(const char* path, char* out, size_t size) {
  // The end of a long path names the zip or the folder: it is what shows.
  const size_t n = std::strlen(path);
  if (n > 88)
    plat_format(out, size, "...%s", path + n - 85);
  else
    plat_copy(out, size, path);
}

void setup_remake_note(const char* folder, char* out, size_t size) {
  plat_copy(out, size, "");
  if (art_misses.count == 0 || !art_folder_has_artwork(folder)) return;
  // The file first: a long folder is cut at the log line's end.
  plat_log("vorpane: damaged artwork: %s did not load in '%s'", art_misses.first, folder);
  // The folder's end names it; its start would crowd the line.
  char shown[NOTE_FOLDER_CHARS + 1];
  const size_t n = std::strlen(folder);
  if (n > NOTE_FOLDER_CHARS)
    plat_format(shown, sizeof shown, "...%s", folder + n - (NOTE_FOLDER_CHARS - 3));
  else
    plat_copy(shown, sizeof shown, folder);
  char others[48] = "";
  if (art_misses.count == 2) plat_copy(others, sizeof others, ", and one other file too");
  if (art_misses.count > 2)
    plat_format(others, sizeof others, ", and %d other files too", art_misses.count - 1);
  // The new artwork goes where art_choose_write_folder says; only there do
  // the scores and options come along.
  char target[PLAT_PATH_BYTES];
  const bool same = art_choose_write_folder(target, sizeof target) &&
                    setup_same_folder(folder, target);
  plat_format(out, size, "Your artwork in %s did not load:\n%s is missing or damaged%s.\n%s", shown,
              art_misses.first, others,
              same ? "Making it again keeps your scores and options."
                   : "New artwork goes to a folder of the game's own; your scores and options "
                     "stay in the old one.");
}

bool setup_confirm_zip(const char* zip_path, const char* note) {
  if (plat_is_headless()) return false;
  plat_set_palette(SETUP_PALETTE, true);
  char path_line[PLAT_LINE_BYTES];
  setup_path_line(zip_path, path_line, sizeof path_line);
  // The key that brought the player here must not answer.
  plat_wait_ms(300);
  plat_clear_input();
  for (;;) {
    const SetupAnswer answer = setup_confirm_pass(path_line, note);
    if (answer != SETUP_WAITING) return answer == SETUP_YES;
    plat_pump_events();
    plat_idle();
  }
}

SetupAnswer setup_confirm_pass(const char* path_line, const char* note) {
  draw_confirm(path_line, note);
  const bool yes =
      any_held(YES_KEYS, SDL_arraysize(YES_KEYS)) || plat_pad_yes_held() || plat_pad_start_held();
  // The east button is the B that the screen names under its "no".
  bool no = any_held(NO_KEYS, SDL_arraysize(NO_KEYS)) ||
            plat_pad_button_held(SDL_GAMEPAD_BUTTON_EAST);
  int x, y;
  SetupAnswer answer = SETUP_WAITING;
  if (plat_take_click(&x, &y)) {
    if (y >= 195 && y <= 231) answer = SETUP_YES;  // the "Make the artwork now" bar
    if (y >= 280) no = true;                       // "Choose a different file instead" and below
  }
  if (answer == SETUP_WAITING) answer = yes ? SETUP_YES : no ? SETUP_NO : SETUP_WAITING;
  // The key that answered must not act again on the screens that follow
  // (it would cut the intro short).
  if (answer != SETUP_WAITING) plat_clear_input();
  return answer;
}
