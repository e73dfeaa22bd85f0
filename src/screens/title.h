// src/screens, on the game and everything below: the intro, the title menu,
// the options dialog, the instruction pages and the about and poem boxes.
// Start here, then main_menu.cpp.
//
// The intro, the title screen and its menu.
//
// The title screen: the logo picture at the top left over the high-score
// table, six menu buttons down the right, the volume and music selectors
// under them, a few label lines at the bottom left and the version line.
// Its texts come from the string list (strings 1..34); one label, "Options",
// is fixed.
#pragma once
#include <SDL3/SDL.h>

#include <cstddef>

#include "platform/screen.h"

// What the menu asks the main loop to do.
enum MenuResult {
  MENU_PLAY = 0,
  MENU_INSTRUCTIONS = 1,
  MENU_OPTIONS = 2,
  MENU_RESET_SCORES = 3,
  MENU_ABOUT = 4,
  MENU_QUIT = 5,
  MENU_OPTIONS_KEY = 6,  // "O" or "C" typed: the options dialog as well
};

constexpr int UI_MENU_BUTTONS = 6;
constexpr int UI_MENU_X = 410;           // the buttons' left edge
constexpr int UI_MENU_TOP = 6;           // button i's top: 6 + 34 i
constexpr int UI_MENU_PITCH = 34;
constexpr int UI_SELECTOR_TOP[2] = {232, 271};  // volume, music
constexpr int UI_MENU_TARGETS = UI_MENU_BUTTONS + 4;

// The white flash between the intro's pictures.
void ui_flash();
// The maker's logo, then the title picture with its colour cycling (a key
// stops the cycling); ends on the title palette, not shown.
void ui_intro();
// Rotates entries 1..246 of a palette one place towards the lower index
// (entry 246 takes the old entry 1); the rest stay.
void ui_cycle_colours(Palette* palette);

// Draws the whole title screen into plat_screen (does not present).
void ui_draw_title();
// A high-score name as the table shows it: cut to 63 characters, then, while
// it is longer than 2 and too wide for its column (width + 20 > 212), the
// last three characters give way to the ellipsis (code 0xC9).
void ui_fit_score_name(const char* name, char* out, size_t size);

// The menu: fades in, then waits for a click, a letter, Return or Escape and
// returns a MenuResult. Left alone for 20 s with the attract mode on, it runs
// a demonstration game and fades in again.
int ui_main_menu();
// The menu's focus targets in their order: the six buttons, then the volume
// selector's down and up halves and the music selector's.
void ui_menu_targets(SDL_Rect out[UI_MENU_TARGETS]);
