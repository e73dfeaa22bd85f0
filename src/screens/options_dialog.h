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
  SET_OPTION = 1,  // the option of key (settings/options.h): a toggle flips it
                   // (numbered flags: flag index), a number takes its next
                   // step, a choice sets it to index
  SET_PACK = 2,    // art_set_pack(index)
};

struct OptionEntry {
  int kind;         // OptionKind
  int setting;      // OptionSetting
  const char* key;  // SET_OPTION: its key in options.txt; else null
  int index;
  const char* label;
  const char* description;  // or null
};

constexpr int OPTION_TAB_COUNT = 5;
constexpr int OPTION_ENTRIES_MAX = 24;
extern const char* const OPTION_TABS[OPTION_TAB_COUNT];

// Runs the dialog until OK or Cancel.
void ui_options_dialog();
// Fills the entries of a tab; rows beyond capacity are left out.
int ui_options_entries(int tab, OptionEntry* entries, int capacity);
// Draws the whole page of a tab (does not present).
void ui_draw_options(int tab, const OptionEntry* entries, int count);
bool ui_option_is_on(const OptionEntry& entry);
// Changes the row's setting and hands the platform its part at once.
void ui_option_change(const OptionEntry& entry);

// The tab's left edge and the width of its name in bold Geneva 9.
void ui_option_tab_span(int tab, int* x, int* name_w);
// The dialog's focus targets: the tabs, the rows that can be clicked (while
// fewer than 38 targets are listed), Cancel and OK. Returns the count.
int ui_options_targets(const OptionEntry* entries, int count, SDL_Rect* out, int capacity);
