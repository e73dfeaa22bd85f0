// The player's settings and options.txt in the artwork folder.
//
// Format notes: one setting per line, a key, blanks and one or two decimal
// integers ("cheat 3 1"). Lines are read in order, a later line for the same
// key wins, unknown keys and malformed lines are skipped. As written, the
// file holds the twelve single-value lines, then eleven "cheat" lines and
// seven "enh" lines, then the window's place (winx, winy, winw, winh,
// fullscreen), with LF line ends. A file without the place (from an older
// build) reads as one with none saved.
#pragma once

constexpr int CFG_CHEATS = 11;
constexpr int CFG_ENHANCEMENTS = 7;

struct Options {
  int scale;       // 0 whole-number scaling, 1 fill the window
  bool mouse;      // the mouse moves the shooter
  bool keyboard;   // the keyboard moves the shooter
  bool pad;        // a controller moves the shooter
  bool touch;      // on-screen touch controls
  bool mouseabs;   // track the pointer instead of relative motion
  int mousespeed;  // percent, 25..1600
  int deadzone;    // percent, 0..90
  bool debug;      // spawn keys F1..F8 in play
  bool maximize;   // open the window maximized
  int startwave;   // 1..30
  // Where the window was left, in window points on the desktop: its
  // position and size while neither fullscreen nor maximized (winw 0 when
  // none is known), and whether it was fullscreen.
  int winx, winy;
  int winw, winh;  // at least the screen's 640 x 480, at most 16384; 0 unsaved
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

Options cfg_default_options();
void cfg_read_options(const char* folder);
void cfg_write_options(const char* folder);
