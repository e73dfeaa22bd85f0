// What was drawn where, for the checks that texts keep to their places
// (nothing runs into a neighbour, nothing leaves its box). While a log is
// set, every text (gfx_draw_text) adds the rectangle its ink covers and
// every sprite frame drawn the rectangle of the frame; no log is set in
// play.
#pragma once

struct GfxDrawn {
  bool text;                       // a text, else a sprite frame
  int left, top, right, bottom;    // screen pixels, right and bottom excluded
  char what[160];                  // the text (cut), or "sprite"
};

struct GfxDrawLog {
  GfxDrawn* entries;
  int capacity;
  int count;  // entries beyond the capacity are counted but not kept
};

// Starts logging into log, or stops with null.
void gfx_set_draw_log(GfxDrawLog* log);
bool gfx_draw_log_on();
// Adds one rectangle when a log is set.
void gfx_log_drawn(bool text, int left, int top, int right, int bottom, const char* what);
