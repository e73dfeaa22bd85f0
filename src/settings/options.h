// The player's settings and options.txt in the artwork folder.
//
// Format notes: one setting per line, a key, blanks and one or two decimal
// integers ("cheat 3 1"). Lines are read in order, a later line for the same
// key wins, unknown keys and malformed lines are skipped. As written, the
// file holds one line per key in the order of CFG_OPTION_ROWS: the twelve
// single-value lines, then eleven "cheat" lines and seven "enh" lines, then
// the window's place (winx, winy, winw, winh, fullscreen), with LF line
// ends. A file without the place (from an older build) reads as one with
// none saved.
//
// Adding a setting: its member here, its row in CFG_OPTION_ROWS (which
// gives its key, default and range to the reader and the writer), and, for
// the options dialog, an entry naming the key (screens/options_entries.cpp).
// A setting the platform uses also goes into cfg_platform_settings.
#pragma once

struct PlatSettings;

constexpr int CFG_CHEATS = 11;
constexpr int CFG_ENHANCEMENTS = 7;

struct Options {
  int scale;       // 0 whole-number scaling, 1 fill the window
  bool mouse;      // the mouse moves the shooter
  bool keyboard;   // the keyboard moves the shooter
  bool pad;        // a controller moves the shooter
  bool touch;      // on-screen touch controls
  bool mouseabs;   // track the pointer instead of relative motion
  int mousespeed;  // percent; the ranges of the numbers are their rows'
  int deadzone;    // percent
  bool debug;      // spawn keys F1..F8 in play
  bool maximize;   // open the window maximized
  int startwave;
  // Where the window was left, in window points on the desktop: its
  // position and size while neither fullscreen nor maximized (winw 0 when
  // none is known), and whether it was fullscreen.
  int winx, winy;
  int winw, winh;
  bool fullscreen;
  bool cheat[CFG_CHEATS];
  bool enh[CFG_ENHANCEMENTS];
};

extern Options cfg_options;
// True once any read of the run could open its file; a "pack" line is
// honoured only on a read after that.
extern bool cfg_options_read_once;

constexpr int CFG_WINDOW_SIDE_MAX = 16384;
constexpr int CFG_WINDOW_POSITION_MAX = 1000000;  // either way from the desktop's origin

enum CfgOptionType {
  CFG_FLAG,    // a yes/no member: any value but 0 reads as yes, written 0 or 1
  CFG_NUMBER,  // an int member within a range
  CFG_FLAGS,   // numbered yes/no members, "key index value"
  CFG_PACK,    // the artwork pack (art_pack, not a member), applied when read
};

// What a number from the file outside its range does.
enum CfgOutside { CFG_OUTSIDE_DEFAULT, CFG_OUTSIDE_KEEP };

// A number's walk in the options dialog: a click adds step, and a value
// past most becomes least; or, with a list of steps, the next step above the
// value, after the last the first.
struct CfgOptionWalk {
  int step, least, most;
  const int* steps;
  int step_count;
};

// One key of options.txt.
struct CfgOptionRow {
  const char* key;
  CfgOptionType type;
  bool Options::*flag;       // CFG_FLAG
  int Options::*number;      // CFG_NUMBER
  bool* (*flags)(Options&);  // CFG_FLAGS: the first of count
  int count;                 // CFG_FLAGS
  int initial;               // the default (CFG_FLAG: 0 or 1)
  const bool* initials;      // CFG_FLAGS: the defaults, or null for all off
  int least, most;           // the values the file may give (CFG_NUMBER, CFG_PACK)
  CfgOutside outside;        // CFG_NUMBER
  CfgOptionWalk walk;        // CFG_NUMBER shown as a number in the dialog
  bool percent;              // the dialog shows the number with "%"
};

constexpr int CFG_OPTION_ROW_COUNT = 19;
extern const CfgOptionRow CFG_OPTION_ROWS[CFG_OPTION_ROW_COUNT];
constexpr int CFG_MOUSE_SPEED_STEP_COUNT = 9;
extern const int CFG_MOUSE_SPEED_STEPS[CFG_MOUSE_SPEED_STEP_COUNT];

// The row of a key, or null.
const CfgOptionRow* cfg_option_row(const char* key);
// The value after value in a number's walk.
int cfg_option_next(const CfgOptionWalk& walk, int value);

Options cfg_default_options();
// Reads folder's options.txt into cfg_options (a "pack" line into
// art_pack), then hands the platform its part.
void cfg_read_options(const char* folder);
void cfg_write_options(const char* folder);

// What the platform uses of a set of options.
PlatSettings cfg_platform_settings(const Options& o);
// Hands the platform what it uses of cfg_options; called after every change
// of them (a read, the options dialog, the window's place).
void cfg_apply_options();
