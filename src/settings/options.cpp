#include "settings/options.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/text_scan.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/file_write.h"
#include "settings/text_lines.h"

Options cfg_default_options() {
  Options o{};
  o.scale = 0;
  o.mouse = o.keyboard = o.pad = o.touch = true;
  o.mouseabs = false;
  o.mousespeed = 100;
  o.deadzone = 25;
  o.debug = o.maximize = false;
  o.startwave = 1;
  const bool enh[CFG_ENHANCEMENTS] = {true, true, true, false, true, true, true};
  std::memcpy(o.enh, enh, sizeof enh);
  return o;
}

Options cfg_options = cfg_default_options();
bool cfg_options_read_once = false;

namespace {

// The boolean keys, each "non-zero means on".
struct BoolKey {
  const char* key;
  bool Options::*field;
};
const BoolKey BOOL_KEYS[] = {
    {"mouse", &Options::mouse},       {"mouseabs", &Options::mouseabs},
    {"keyboard", &Options::keyboard}, {"pad", &Options::pad},
    {"touch", &Options::touch},       {"debug", &Options::debug},
    {"maximize", &Options::maximize}, {"fullscreen", &Options::fullscreen},
};

// "cheat i v" and "enh i v": after the index (already read) a value, and
// the index in range.
void apply_indexed(TextScan* s, int32_t index, bool* flags, int count) {
  int32_t value;
  if (gfx_scan_int(s, &value) && index >= 0 && index < count) flags[index] = value != 0;
}

// A key (a word of at most 63 bytes) and a number; anything else on the
// line is not looked at.
void apply_line(const char* line) {
  TextScan s = gfx_scan_begin(line, std::strlen(line));
  const char* word;
  size_t len;
  int32_t value;
  if (!gfx_scan_token(&s, &word, &len) || len > 63 || !gfx_scan_int(&s, &value)) return;
  char key[64];
  std::memcpy(key, word, len);
  key[len] = '\0';
  Options& o = cfg_options;
  for (const BoolKey& b : BOOL_KEYS) {
    if (std::strcmp(key, b.key) == 0) {
      o.*b.field = value != 0;
      return;
    }
  }
  if (std::strcmp(key, "scale") == 0) {
    o.scale = (value == 0 || value == 1) ? value : 0;
  } else if (std::strcmp(key, "mousespeed") == 0) {
    if (value >= 25 && value <= 1600) o.mousespeed = value;
  } else if (std::strcmp(key, "deadzone") == 0) {
    o.deadzone = (value >= 0 && value <= 90) ? value : 25;
  } else if (std::strcmp(key, "startwave") == 0) {
    o.startwave = (value >= 1 && value <= 30) ? value : 1;
  } else if (std::strcmp(key, "winx") == 0 || std::strcmp(key, "winy") == 0) {
    if (value >= -CFG_WINDOW_POSITION_MAX && value <= CFG_WINDOW_POSITION_MAX)
      (key[3] == 'x' ? o.winx : o.winy) = value;
  } else if (std::strcmp(key, "winw") == 0 || std::strcmp(key, "winh") == 0) {
    // A side the window cannot have (smaller than the screen, or absurd)
    // leaves that side unsaved.
    const bool width = key[3] == 'w';
    const int least = width ? SCREEN_W : SCREEN_H;
    (width ? o.winw : o.winh) = value >= least && value <= CFG_WINDOW_SIDE_MAX ? value : 0;
  } else if (std::strcmp(key, "pack") == 0) {
    if (cfg_options_read_once && value >= 1 && value <= 3) art_set_pack(value);
  } else if (std::strcmp(key, "cheat") == 0) {
    apply_indexed(&s, value, o.cheat, CFG_CHEATS);
  } else if (std::strcmp(key, "enh") == 0) {
    apply_indexed(&s, value, o.enh, CFG_ENHANCEMENTS);
  }
}

}  // namespace

void cfg_read_options(const char* folder) {
  char path[PLAT_PATH_BYTES];
  if (!plat_join_path(path, folder, "options.txt")) return;
  size_t size = 0;
  const char* why = PLAT_CANNOT_OPEN;
  char* text = plat_read_text_file(path, &size, &why);
  if (!text) {
    // No file is the first start; a file that cannot be read (or never
    // ends) is refused whole and the settings keep their defaults.
    if (why != PLAT_CANNOT_OPEN) SDL_Log("cannot read %s: %s", path, why);
    return;
  }
  // A longer line arrives in 255-byte pieces, each read as a line of its own.
  TextLines lines = cfg_lines_from_memory(text, size);
  char line[256];
  while (cfg_read_line(&lines, line, sizeof line)) {
    plat_chomp(line);
    apply_line(line);
  }
  SDL_free(text);
  cfg_options_read_once = true;
}

void cfg_write_options(const char* folder) {
  const Options& o = cfg_options;
  char text[1024];
  size_t n = plat_format(text, sizeof text,
                         "scale %d\nmouse %d\nkeyboard %d\npad %d\ndeadzone %d\npack %d\n"
                         "debug %d\nmaximize %d\nstartwave %d\nmouseabs %d\nmousespeed %d\n"
                         "touch %d\n",
                         o.scale, o.mouse ? 1 : 0, o.keyboard ? 1 : 0, o.pad ? 1 : 0, o.deadzone,
                         art_pack, o.debug ? 1 : 0, o.maximize ? 1 : 0, o.startwave,
                         o.mouseabs ? 1 : 0, o.mousespeed, o.touch ? 1 : 0);
  for (int i = 0; i < CFG_CHEATS; i++)
    n += plat_format(text + n, sizeof text - n, "cheat %d %d\n", i, o.cheat[i] ? 1 : 0);
  for (int i = 0; i < CFG_ENHANCEMENTS; i++)
    n += plat_format(text + n, sizeof text - n, "enh %d %d\n", i, o.enh[i] ? 1 : 0);
  n += plat_format(text + n, sizeof text - n, "winx %d\nwiny %d\nwinw %d\nwinh %d\nfullscreen %d\n",
                   o.winx, o.winy, o.winw, o.winh, o.fullscreen ? 1 : 0);
  char path[PLAT_PATH_BYTES];
  if (plat_join_path(path, folder, "options.txt")) cfg_replace_file(path, text, n);
}
