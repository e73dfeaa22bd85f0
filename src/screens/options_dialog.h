// The options dialog: a full-screen page of five tabs of settings. Every
// click changes its setting at once (a pack change reloads the sheets and
// sounds on the spot); OK keeps the changes, Cancel puts every setting back
// as it was when the dialog opened. The caller writes options.txt after.
#pragma once
#include <SDL3/SDL.h>

enum OptionKind { OPT_CHOICE = 0, OPT_TOGGLE = 1, OPT_NUMBER = 2, OPT_HEADER = 3, OPT_NOTE = 4 };

// Which setting a row shows and changes.
enum OptionSetting {
  SET_NONE = 0,
  SET_SCALE = 1,       // scale = index
  SET_DEVICE = 2,      // device index: 0 mouse, 1 keyboard, 2 pad, 3 touch
  SET_DEADZONE = 3,    // +5, above 50 back to 5
  SET_PACK = 4,        // art_set_pack(index)
  SET_CHEAT = 5,       // cheat number index
  SET_ENHANCEMENT = 6, // enhancement number index
  SET_DEBUG = 7,
  SET_MAXIMIZE = 8,
  SET_START_WAVE = 9,  // +1, above 30 back to 1
  SET_MOUSE_ABS = 10,  // toggles, then the mouse mode is applied
  SET_MOUSE_SPEED = 11,  // the next of MOUSE_SPEED_STEPS
};

struct OptionEntry {
  int kind;     // OptionKind
  int setting;  // OptionSetting
  int index;
  const char* label;
  const char* description;  // or null
};

constexpr int OPTION_TAB_COUNT = 5;
constexpr int OPTION_ENTRIES_MAX = 24;
extern const char* const OPTION_TABS[OPTION_TAB_COUNT];
constexpr int MOUSE_SPEED_STEP_COUNT = 9;
extern const int MOUSE_SPEED_STEPS[MOUSE_SPEED_STEP_COUNT];

// Runs the dialog until OK or Cancel.
void ui_options_dialog();
// Fills the entries of a tab; rows beyond capacity are left out.
int ui_options_entries(int tab, OptionEntry* entries, int capacity);
// Draws the whole page of a tab (does not present).
void ui_draw_options(int tab, const OptionEntry* entries, int count);
bool ui_option_is_on(const OptionEntry& entry);
void ui_option_change(const OptionEntry& entry);
// The mouse speed that follows speed in the walk 50, 100, ..., 1200, 50.
int ui_next_mouse_speed(int speed);

// The tab's left edge and the width of its name in bold Geneva 9.
void ui_option_tab_span(int tab, int* x, int* name_w);
// The dialog's focus targets: the tabs, the rows that can be clicked (while
// fewer than 38 targets are listed), Cancel and OK. Returns the count.
int ui_options_targets(const OptionEntry* entries, int count, SDL_Rect* out, int capacity);
