// The options dialog's tabs and rows, and what a row shows and changes.
#include "screens/options_dialog.h"
#include "settings/artwork.h"
#include "settings/options.h"

// Tab names in tab order. The index here is the tab number ui_options_entries switches on, and
// ui_option_tab_span places each tab by adding every earlier name's bold width plus 22 pixels.
const char* const OPTION_TABS[OPTION_TAB_COUNT] = {"Graphics", "Controls", "Assets and cheats",
                                                   "Enhancements", "Debug"};

namespace {

// One cheat row's text: code becomes the row's label and what its description. A cheat's position
// in CHEAT_CODES is the index its row carries with key "cheat", so flag_of picks that entry of the
// cheat flags and the drawing matches the same number for an icon.
struct CheatCode {
  const char* code;
  const char* what;
};
// The cheats in their numbered order.
constexpr CheatCode CHEAT_CODES[CFG_CHEATS] = {
    {"QUIBLE", "pass through mushrooms"},
    {"MOPLIN", "eight shooters"},
    {"ZUVO", "invincible"},
    {"LOFT RIM", "the curve gun"},
    {"PLONKA", "the machine gun"},
    {"GRIMBLE", "the padlock"},
    {"WAFTLE", "50,000 points to start  (high score still counts)"},
    {"KLIQ", "5,000 on the bonus each wave"},
    {"DRAVELS", "keep the high score even when cheating"},
    {"QUANDLER", "press M in play to finish the wave"},
    {"ZAP ALL", "press N in play to clear the mushrooms around you"},
};

// Both "scale" rows are choices on one number: a click sets it to the row's index, and
// ui_option_is_on lights the row whose index equals the current value. Headers and notes carry
// SET_NONE and a null key, so option_row gives null for them.
const OptionEntry GRAPHICS[] = {
    {OPT_HEADER, SET_NONE, nullptr, 0, "Scaling", nullptr},
    {OPT_CHOICE, SET_OPTION, "scale", 0, "Whole numbers",
     "sharp pixels, black bars - what the game expects"},
    {OPT_CHOICE, SET_OPTION, "scale", 1, "Fill the window", "no bars, uneven pixels"},
    {OPT_TOGGLE, SET_OPTION, "maximize", 0, "Open maximized",
     "fill the screen on the way in, letterboxed"},
    {OPT_NOTE, SET_NONE, nullptr, 0,
     "F11 or Alt+Enter toggles fullscreen, F12 saves a screenshot, at any time.", nullptr},
};

// Toggles flip their flag on each click; the two number rows advance their value through
// cfg_option_next rather than setting it, and are drawn as "label: value" with no box.
const OptionEntry CONTROLS[] = {
    {OPT_HEADER, SET_NONE, nullptr, 0, "Devices", nullptr},
    {OPT_TOGGLE, SET_OPTION, "mouse", 0, "Mouse", "move the shooter; the button fires"},
    {OPT_TOGGLE, SET_OPTION, "keyboard", 0, "Keyboard", "arrows or WASD; space or control fires"},
    {OPT_TOGGLE, SET_OPTION, "pad", 0, "Controller", nullptr},
    {OPT_TOGGLE, SET_OPTION, "touch", 0, "Touch controls",
     "a stick, fire, pause and back on a touch screen"},
    {OPT_TOGGLE, SET_OPTION, "mouseabs", 0, "Track the pointer directly",
     "for virtual machines and remote desktops, where mouse movement comes out jerky"},
    {OPT_NUMBER, SET_OPTION, "mousespeed", 0, "Mouse speed", nullptr},
    {OPT_NUMBER, SET_OPTION, "deadzone", 0, "Stick dead zone", nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0,
     "In play: Caps Lock, P, right click or Start pauses; Esc, middle click or Back quits.",
     nullptr},
};

// Every toggle shares the key "enh" and differs only by index, picking one entry of a numbered
// flag set; flag_of turns away an index at or past the row's count, leaving such a row shown off
// and its clicks without effect.
const OptionEntry ENHANCEMENTS[] = {
    {OPT_HEADER, SET_NONE, nullptr, 0, "Beyond the original", nullptr},
    {OPT_TOGGLE, SET_OPTION, "enh", 0, "Weapon flies to its box",
     "the icon arcs from the coin over to the score panel"},
    {OPT_TOGGLE, SET_OPTION, "enh", 1, "Weapon box animates",
     "the shield spins, the spare shooters turn, a slot flashes as it ends"},
    {OPT_TOGGLE, SET_OPTION, "enh", 2, "Attract mode",
     "the game plays itself if the title is left alone"},
    {OPT_TOGGLE, SET_OPTION, "enh", 3, "No screen flashing",
     "keeps the psychedelic mushroom's colour cycling off"},
    {OPT_TOGGLE, SET_OPTION, "enh", 4, "Coins count during the tally",
     "a coin that reaches you while the bonus counts off is yours"},
    {OPT_TOGGLE, SET_OPTION, "enh", 5, "Shield lets coins through",
     "a coin that touches the shield is yours, not knocked away"},
    {OPT_TOGGLE, SET_OPTION, "enh", 6, "Psychedelic tints grey",
     "waves 12-22 have a grey floor, which the colour cycling leaves alone"},
    {OPT_NUMBER, SET_OPTION, "startwave", 0, "Starting wave", nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0, "Starting past the first forfeits the high score.", nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0, "Still to come: a Mac OS boot screen on the way in.", nullptr},
};

// Note rows are drawn as they stand, with no cutting to fit, so the key list is spread over four
// rows.
const OptionEntry DEBUG[] = {
    {OPT_HEADER, SET_NONE, nullptr, 0, "Spawning", nullptr},
    {OPT_TOGGLE, SET_OPTION, "debug", 0, "Spawn keys", "the function keys call things up in play"},
    {OPT_NOTE, SET_NONE, nullptr, 0, "F1 flea, F2 Pelko, F3 Trovik, F4 the UFO, F5 a coin,",
     nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0,
     "F6 a multiplier tile, F7 a psychedelic shroom, F8 an uprooted one.", nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0, "Each one arrives at the top of the field and behaves as it",
     nullptr},
    {OPT_NOTE, SET_NONE, nullptr, 0, "normally would.", nullptr},
};

// The pack and cheat rows are made from their tables.
int assets_entries(OptionEntry* out, int capacity) {
  // Rows are built here: a header, a choice per pack, a second header, then a toggle per cheat, 2
  // + PACK_COUNT + CFG_CHEATS rows. add stores a row only while room is left, so with capacity 10
  // the later rows are dropped and n stops at 10.
  int n = 0;
  auto add = [&](const OptionEntry& e) {
    if (n < capacity) out[n++] = e;
  };
  add({OPT_HEADER, SET_NONE, nullptr, 0, "Artwork and sound", nullptr});
  // Pack rows use SET_PACK with a null key; p is what art_set_pack receives and what
  // ui_option_is_on compares with art_pack.
  for (int p = 0; p < PACK_COUNT; p++)
    add({OPT_CHOICE, SET_PACK, nullptr, p, PACK_TITLES[p], PACK_NOTES[p]});
  add({OPT_HEADER, SET_NONE, nullptr, 0, "Cheats",
       "any but WAFTLE and DRAVELS forfeit the high score"});
  for (int c = 0; c < CFG_CHEATS; c++)
    add({OPT_TOGGLE, SET_OPTION, "cheat", c, CHEAT_CODES[c].code, CHEAT_CODES[c].what});
  return n;
}

// Copies the first min(n, capacity) rows; a capacity of zero or less copies none and returns 0.
int copy_entries(const OptionEntry* table, int n, OptionEntry* out, int capacity) {
  int k = 0;
  for (; k < n && k < capacity; k++) out[k] = table[k];
  return k;
}

// The row of options.txt a dialog row changes, or null.
const CfgOptionRow* option_row(const OptionEntry& e) {
  // A row that isn't SET_OPTION, or has no key, maps to no options.txt row, so it never shows on
  // and a click does nothing.
  return e.setting == SET_OPTION && e.key ? cfg_option_row(e.key) : nullptr;
}

// The flag a toggle shows, or null.
bool* flag_of(const CfgOptionRow& r, int index) {
  Options& o = cfg_options;
  // A single flag ignores the index; a flag set is indexed only inside 0..count-1.
  if (r.type == CFG_FLAG) return &(o.*r.flag);
  if (r.type == CFG_FLAGS && index >= 0 && index < r.count) return &r.flags(o)[index];
  return nullptr;
}

}  // namespace

int ui_options_entries(int tab, OptionEntry* entries, int capacity) {
  switch (tab) {
    case 0: return copy_entries(GRAPHICS, (int)SDL_arraysize(GRAPHICS), entries, capacity);
    case 1: return copy_entries(CONTROLS, (int)SDL_arraysize(CONTROLS), entries, capacity);
    case 2: return assets_entries(entries, capacity);
    case 3: return copy_entries(ENHANCEMENTS, (int)SDL_arraysize(ENHANCEMENTS), entries, capacity);
    case 4: return copy_entries(DEBUG, (int)SDL_arraysize(DEBUG), entries, capacity);
    // A tab outside 0..4 yields no rows.
    default: return 0;
  }
}

bool ui_option_is_on(const OptionEntry& e) {
  // Pack rows are judged by art_pack alone, before any options.txt lookup, whatever their kind.
  if (e.setting == SET_PACK) return art_pack == e.index;
  const CfgOptionRow* r = option_row(e);
  if (!r) return false;
  switch (e.kind) {
    case OPT_CHOICE:
      // With scale at 1, "Fill the window" is on and "Whole numbers" is off.
      return r->type == CFG_NUMBER && cfg_options.*r->number == e.index;
    case OPT_TOGGLE: {
      const bool* flag = flag_of(*r, e.index);
      return flag && *flag;
    }
    default:
      return false;  // numbers, headers and notes are never "on"
  }
}

void ui_option_change(const OptionEntry& e) {
  if (e.setting == SET_PACK) {
    // A pack change returns before cfg_apply_options.
    art_set_pack(e.index);
    return;
  }
  const CfgOptionRow* r = option_row(e);
  if (!r) return;
  switch (e.kind) {
    case OPT_CHOICE:
      if (r->type == CFG_NUMBER) cfg_options.*r->number = e.index;
      break;
    case OPT_TOGGLE:
      if (bool* flag = flag_of(*r, e.index)) *flag = !*flag;
      break;
    case OPT_NUMBER:
      if (r->type == CFG_NUMBER)
        cfg_options.*r->number = cfg_option_next(r->walk, cfg_options.*r->number);
      break;
    default:
      return;
  }
  // Reached for choice, toggle and number rows even when the row's type didn't match and nothing
  // changed; headers and notes return above without it.
  cfg_apply_options();
}
