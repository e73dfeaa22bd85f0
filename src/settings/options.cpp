#include "settings/options.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "gfx/text_scan.h"
#include "platform/path.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/file_write.h"
#include "settings/text_lines.h"

const int CFG_MOUSE_SPEED_STEPS[CFG_MOUSE_SPEED_STEP_COUNT] = {50,  100, 150, 200, 300,
                                                               400, 600, 800, 1200};

namespace {

const bool ENH_INITIALS[CFG_ENHANCEMENTS] = {true, true, true, false, true, true, true};

constexpr CfgOptionWalk NO_WALK = {0, 0, 0, nullptr, 0};

constexpr CfgOptionRow row(const char* key, CfgOptionType type) {
  CfgOptionRow r{};
  r.key = key;
  r.type = type;
  r.outside = CFG_OUTSIDE_DEFAULT;
  r.walk = NO_WALK;
  return r;
}

constexpr CfgOptionRow flag(const char* key, bool Options::*member, bool initial) {
  CfgOptionRow r = row(key, CFG_FLAG);
  r.flag = member;
  r.initial = initial ? 1 : 0;
  return r;
}

constexpr CfgOptionRow number(const char* key, int Options::*member, int initial, int least,
                              int most, CfgOutside outside, CfgOptionWalk walk = NO_WALK,
                              bool percent = false) {
  CfgOptionRow r = row(key, CFG_NUMBER);
  r.number = member;
  r.initial = initial;
  r.least = least;
  r.most = most;
  r.outside = outside;
  r.walk = walk;
  r.percent = percent;
  return r;
}

constexpr CfgOptionRow flags(const char* key, bool* (*member)(Options&), int count,
                             const bool* initials) {
  CfgOptionRow r = row(key, CFG_FLAGS);
  r.flags = member;
  r.count = count;
  r.initials = initials;
  return r;
}

// The pack: 1..3 selects one; 0 (the game as it shipped) is never read.
constexpr CfgOptionRow pack(const char* key) {
  CfgOptionRow r = row(key, CFG_PACK);
  r.least = 1;
  r.most = 3;
  r.outside = CFG_OUTSIDE_KEEP;
  return r;
}

bool* cheats(Options& o) { return o.cheat; }
bool* enhancements(Options& o) { return o.enh; }

}  // namespace

// In the order the file is written. Numbers from the file outside their
// range take the default, or leave the value as it was (KEEP); the dialog
// walks the dead zone through 5..50 only, although a file may set 0..90.
const CfgOptionRow CFG_OPTION_ROWS[CFG_OPTION_ROW_COUNT] = {
    number("scale", &Options::scale, 0, 0, 1, CFG_OUTSIDE_DEFAULT),
    flag("mouse", &Options::mouse, true),
    flag("keyboard", &Options::keyboard, true),
    flag("pad", &Options::pad, true),
    number("deadzone", &Options::deadzone, 25, 0, 90, CFG_OUTSIDE_DEFAULT, {5, 5, 50, nullptr, 0},
           true),
    pack("pack"),
    flag("debug", &Options::debug, false),
    flag("maximize", &Options::maximize, false),
    number("startwave", &Options::startwave, 1, 1, 30, CFG_OUTSIDE_DEFAULT, {1, 1, 30, nullptr, 0}),
    flag("mouseabs", &Options::mouseabs, false),
    number("mousespeed", &Options::mousespeed, 100, 25, 1600, CFG_OUTSIDE_KEEP,
           {0, 0, 0, CFG_MOUSE_SPEED_STEPS, CFG_MOUSE_SPEED_STEP_COUNT}, true),
    flag("touch", &Options::touch, true),
    flags("cheat", cheats, CFG_CHEATS, nullptr),
    flags("enh", enhancements, CFG_ENHANCEMENTS, ENH_INITIALS),
    // A side the window cannot have (smaller than the screen, or absurd)
    // leaves that side unsaved.
    number("winx", &Options::winx, 0, -CFG_WINDOW_POSITION_MAX, CFG_WINDOW_POSITION_MAX,
           CFG_OUTSIDE_KEEP),
    number("winy", &Options::winy, 0, -CFG_WINDOW_POSITION_MAX, CFG_WINDOW_POSITION_MAX,
           CFG_OUTSIDE_KEEP),
    number("winw", &Options::winw, 0, SCREEN_W, CFG_WINDOW_SIDE_MAX, CFG_OUTSIDE_DEFAULT),
    number("winh", &Options::winh, 0, SCREEN_H, CFG_WINDOW_SIDE_MAX, CFG_OUTSIDE_DEFAULT),
    flag("fullscreen", &Options::fullscreen, false),
};

const CfgOptionRow* cfg_option_row(const char* key) {
  for (const CfgOptionRow& r : CFG_OPTION_ROWS)
    if (std::strcmp(r.key, key) == 0) return &r;
  return nullptr;
}

int cfg_option_next(const CfgOptionWalk& walk, int value) {
  if (walk.steps && walk.step_count > 0) {
    for (int i = 0; i < walk.step_count; i++)
      if (walk.steps[i] > value) return walk.steps[i];
    return walk.steps[0];
  }
  const int next = value + walk.step;
  return next > walk.most ? walk.least : next;
}

Options cfg_default_options() {
  Options o{};
  for (const CfgOptionRow& r : CFG_OPTION_ROWS) {
    switch (r.type) {
      case CFG_FLAG:
        o.*r.flag = r.initial != 0;
        break;
      case CFG_NUMBER:
        o.*r.number = r.initial;
        break;
      case CFG_FLAGS:
        for (int i = 0; i < r.count; i++) r.flags(o)[i] = r.initials && r.initials[i];
        break;
      case CFG_PACK:
        break;
    }
  }
  return o;
}

Options cfg_options = cfg_default_options();
bool cfg_options_read_once = false;

namespace {

// One value from the file for a row; for numbered flags, value is the index
// and the flag's value comes next on the line.
void apply_row(const CfgOptionRow& r, TextScan* s, int32_t value) {
  Options& o = cfg_options;
  switch (r.type) {
    case CFG_FLAG:
      o.*r.flag = value != 0;
      break;
    case CFG_NUMBER:
      if (value >= r.least && value <= r.most)
        o.*r.number = value;
      else if (r.outside == CFG_OUTSIDE_DEFAULT)
        o.*r.number = r.initial;
      break;
    case CFG_FLAGS: {
      int32_t flag_value;
      if (gfx_scan_int(s, &flag_value) && value >= 0 && value < r.count)
        r.flags(o)[value] = flag_value != 0;
      break;
    }
    case CFG_PACK:
      if (cfg_options_read_once && value >= r.least && value <= r.most) art_set_pack(value);
      break;
  }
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
  if (const CfgOptionRow* r = cfg_option_row(key)) apply_row(*r, &s, value);
}

}  // namespace

void cfg_read_options(const char* folder) {
  char path[PLAT_PATH_BYTES];
  if (!plat_join_path(path, folder, "options.txt")) return;
  size_t size = 0;
  const char* why = PLAT_CANNOT_OPEN;
  char* text = plat_read_text_file(path, &size, &why);
  if (!text) {
    // No file is the first start. A file that cannot be read whole (too
    // long, not readable, not a regular file) is refused, and moved aside
    // before the next write of the settings replaces it; the settings keep
    // what they hold.
    if (why != PLAT_CANNOT_OPEN) cfg_move_aside(path, "options.txt", why);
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
  cfg_apply_options();
}

namespace {

// The file's text: a line per row, a line per flag of numbered flags.
size_t options_text(const Options& given, int pack_number, char* out, size_t size) {
  Options o = given;
  size_t n = 0;
  for (const CfgOptionRow& r : CFG_OPTION_ROWS) {
    switch (r.type) {
      case CFG_FLAG:
        n += plat_format(out + n, size - n, "%s %d\n", r.key, o.*r.flag ? 1 : 0);
        break;
      case CFG_NUMBER:
        n += plat_format(out + n, size - n, "%s %d\n", r.key, o.*r.number);
        break;
      case CFG_PACK:
        n += plat_format(out + n, size - n, "%s %d\n", r.key, pack_number);
        break;
      case CFG_FLAGS:
        for (int i = 0; i < r.count; i++)
          n += plat_format(out + n, size - n, "%s %d %d\n", r.key, i, r.flags(o)[i] ? 1 : 0);
        break;
    }
  }
  return n;
}

}  // namespace

void cfg_write_options(const char* folder) {
  char text[1024];
  const size_t n = options_text(cfg_options, art_pack, text, sizeof text);
  char path[PLAT_PATH_BYTES];
  if (plat_join_path(path, folder, "options.txt")) cfg_replace_file(path, text, n);
}

PlatSettings cfg_platform_settings(const Options& o) {
  PlatSettings s = plat_default_settings();
  s.scale = o.scale;
  s.maximize = o.maximize;
  s.pad = o.pad;
  s.touch = o.touch;
  s.mouseabs = o.mouseabs;
  s.mousespeed = o.mousespeed;
  s.deadzone = o.deadzone;
  s.place = PlatWindowPlace{o.winx, o.winy, o.winw, o.winh, o.fullscreen};
  return s;
}

void cfg_apply_options() { plat_configure(cfg_platform_settings(cfg_options)); }
