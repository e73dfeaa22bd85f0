// The options dialog's tabs and rows, and what a row shows and changes.
#include "platform/input.h"
#include "screens/options_dialog.h"
#include "settings/artwork.h"
#include "settings/options.h"

const char* const OPTION_TABS[OPTION_TAB_COUNT] = {"Graphics", "Controls", "Assets and cheats",
                                                   "Enhancements", "Debug"};
const int MOUSE_SPEED_STEPS[MOUSE_SPEED_STEP_COUNT] = {50, 100, 150, 200, 300, 400, 600, 800, 1200};

namespace {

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

const OptionEntry GRAPHICS[] = {
    {OPT_HEADER, SET_NONE, 0, "Scaling", nullptr},
    {OPT_CHOICE, SET_SCALE, 0, "Whole numbers", "sharp pixels, black bars - what the game expects"},
    {OPT_CHOICE, SET_SCALE, 1, "Fill the window", "no bars, uneven pixels"},
    {OPT_TOGGLE, SET_MAXIMIZE, 0, "Open maximized", "fill the screen on the way in, letterboxed"},
    {OPT_NOTE, SET_NONE, 0, "F11 or Alt+Enter toggles fullscreen, F12 saves a screenshot, at any time.",
     nullptr},
};

const OptionEntry CONTROLS[] = {
    {OPT_HEADER, SET_NONE, 0, "Devices", nullptr},
    {OPT_TOGGLE, SET_DEVICE, 0, "Mouse", "move the shooter; the button fires"},
    {OPT_TOGGLE, SET_DEVICE, 1, "Keyboard", "arrows or WASD; space or control fires"},
    {OPT_TOGGLE, SET_DEVICE, 2, "Controller", nullptr},
    {OPT_TOGGLE, SET_DEVICE, 3, "Touch controls", "a stick, fire, pause and back on a touch screen"},
    {OPT_TOGGLE, SET_MOUSE_ABS, 0, "Track the pointer directly",
     "for virtual machines and remote desktops, where mouse movement comes out jerky"},
    {OPT_NUMBER, SET_MOUSE_SPEED, 0, "Mouse speed", nullptr},
    {OPT_NUMBER, SET_DEADZONE, 0, "Stick dead zone", nullptr},
    {OPT_NOTE, SET_NONE, 0,
     "In play: Caps Lock, P, right click or Start pauses; Esc, middle click or Back quits.",
     nullptr},
};

const OptionEntry ENHANCEMENTS[] = {
    {OPT_HEADER, SET_NONE, 0, "Beyond the original", nullptr},
    {OPT_TOGGLE, SET_ENHANCEMENT, 0, "Weapon flies to its box",
     "the icon arcs from the coin over to the score panel"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 1, "Weapon box animates",
     "the shield spins, the spare shooters turn, a slot flashes as it ends"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 2, "Attract mode", "the game plays itself if the title is left alone"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 3, "No screen flashing",
     "keeps the psychedelic mushroom's colour cycling off"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 4, "Coins count during the tally",
     "a coin that reaches you while the bonus counts off is yours"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 5, "Shield lets coins through",
     "a coin that touches the shield is yours, not knocked away"},
    {OPT_TOGGLE, SET_ENHANCEMENT, 6, "Psychedelic tints grey",
     "waves 12-22 have a grey floor, which the colour cycling leaves alone"},
    {OPT_NUMBER, SET_START_WAVE, 0, "Starting wave", nullptr},
    {OPT_NOTE, SET_NONE, 0, "Starting past the first forfeits the high score.", nullptr},
    {OPT_NOTE, SET_NONE, 0, "Still to come: a Mac OS boot screen on the way in.", nullptr},
};

const OptionEntry DEBUG[] = {
    {OPT_HEADER, SET_NONE, 0, "Spawning", nullptr},
    {OPT_TOGGLE, SET_DEBUG, 0, "Spawn keys", "the function keys call things up in play"},
    {OPT_NOTE, SET_NONE, 0, "F1 flea, F2 Pelko, F3 Trovik, F4 the UFO, F5 a coin,", nullptr},
    {OPT_NOTE, SET_NONE, 0, "F6 a multiplier tile, F7 a psychedelic shroom, F8 an uprooted one.",
     nullptr},
    {OPT_NOTE, SET_NONE, 0, "Each one arrives at the top of the field and behaves as it", nullptr},
    {OPT_NOTE, SET_NONE, 0, "normally would.", nullptr},
};

// The pack and cheat rows are made from their tables.
int assets_entries(OptionEntry* out, int capacity) {
  int n = 0;
  auto add = [&](const OptionEntry& e) {
    if (n < capacity) out[n++] = e;
  };
  add({OPT_HEADER, SET_NONE, 0, "Artwork and sound", nullptr});
  for (int p = 0; p < PACK_COUNT; p++) add({OPT_CHOICE, SET_PACK, p, PACK_TITLES[p], PACK_NOTES[p]});
  add({OPT_HEADER, SET_NONE, 0, "Cheats", "any but WAFTLE and DRAVELS forfeit the high score"});
  for (int c = 0; c < CFG_CHEATS; c++)
    add({OPT_TOGGLE, SET_CHEAT, c, CHEAT_CODES[c].code, CHEAT_CODES[c].what});
  return n;
}

int copy_entries(const OptionEntry* table, int n, OptionEntry* out, int capacity) {
  int k = 0;
  for (; k < n && k < capacity; k++) out[k] = table[k];
  return k;
}

bool* device_flag(int index) {
  switch (index) {
    case 0: return &cfg_options.mouse;
    case 1: return &cfg_options.keyboard;
    case 2: return &cfg_options.pad;
    case 3: return &cfg_options.touch;
    default: return nullptr;
  }
}

bool in_range(int i, int n) { return i >= 0 && i < n; }

void flip(bool* flag) {
  if (flag) *flag = !*flag;
}

}  // namespace

int ui_options_entries(int tab, OptionEntry* entries, int capacity) {
  switch (tab) {
    case 0: return copy_entries(GRAPHICS, (int)SDL_arraysize(GRAPHICS), entries, capacity);
    case 1: return copy_entries(CONTROLS, (int)SDL_arraysize(CONTROLS), entries, capacity);
    case 2: return assets_entries(entries, capacity);
    case 3: return copy_entries(ENHANCEMENTS, (int)SDL_arraysize(ENHANCEMENTS), entries, capacity);
    case 4: return copy_entries(DEBUG, (int)SDL_arraysize(DEBUG), entries, capacity);
    default: return 0;
  }
}

bool ui_option_is_on(const OptionEntry& e) {
  const Options& o = cfg_options;
  switch (e.setting) {
    case SET_SCALE: return o.scale == e.index;
    case SET_DEVICE: {
      const bool* flag = device_flag(e.index);
      return flag && *flag;
    }
    case SET_PACK: return art_pack == e.index;
    case SET_CHEAT: return in_range(e.index, CFG_CHEATS) && o.cheat[e.index];
    case SET_ENHANCEMENT: return in_range(e.index, CFG_ENHANCEMENTS) && o.enh[e.index];
    case SET_DEBUG: return o.debug;
    case SET_MAXIMIZE: return o.maximize;
    case SET_MOUSE_ABS: return o.mouseabs;
    default: return false;  // numbers, headers and notes are never "on"
  }
}

int ui_next_mouse_speed(int speed) {
  int band = 0;
  while (band < MOUSE_SPEED_STEP_COUNT - 1 && speed >= MOUSE_SPEED_STEPS[band]) band++;
  return MOUSE_SPEED_STEPS[band] > speed ? MOUSE_SPEED_STEPS[band] : MOUSE_SPEED_STEPS[0];
}

void ui_option_change(const OptionEntry& e) {
  Options& o = cfg_options;
  switch (e.setting) {
    case SET_SCALE: o.scale = e.index; break;
    case SET_DEVICE: flip(device_flag(e.index)); break;
    case SET_DEADZONE:
      o.deadzone += 5;
      if (o.deadzone > 50) o.deadzone = 5;
      break;
    case SET_PACK: art_set_pack(e.index); break;
    case SET_CHEAT:
      if (in_range(e.index, CFG_CHEATS)) flip(&o.cheat[e.index]);
      break;
    case SET_ENHANCEMENT:
      if (in_range(e.index, CFG_ENHANCEMENTS)) flip(&o.enh[e.index]);
      break;
    case SET_DEBUG: flip(&o.debug); break;
    case SET_MAXIMIZE: flip(&o.maximize); break;
    case SET_START_WAVE:
      o.startwave += 1;
      if (o.startwave > 30) o.startwave = 1;
      break;
    case SET_MOUSE_ABS:
      flip(&o.mouseabs);
      plat_apply_mouse_mode();
      break;
    case SET_MOUSE_SPEED: o.mousespeed = ui_next_mouse_speed(o.mousespeed); break;
    default: break;
  }
}
