// The artwork cursor: a small text file that spells out a colour hand
// pointer as letters, loaded into plat_cursor for the present path.
//
// Format notes. A/cursor_hand.cur:
//   CURSOR width height hot_x hot_y     width and height 1..32
//   COLORS n                            n 1..32
//   r g b                               n lines, 0..255 each; colour 0 first
//   ..aab..                             height rows, at least width long
// In a row, the k-th lowercase letter ("a" = colour 0) is colour k when
// k < n; anything else (the writer uses ".") is transparent.
#pragma once
#include <cstddef>

#include "gfx/text_scan.h"
#include "platform/screen.h"

// Loads A/cursor_hand.cur into plat_cursor. Logs "cannot open %s" or
// "bad cursor file %s: <where and why>"; after a failure no cursor is drawn
// (width 0).
bool gfx_load_cursor(const char* folder);
// Reads a .cur file held in data (size bytes) into cursor; false for a
// malformed file (cursor is then left with width 0, and fault, when given,
// says which line or number is wrong).
bool gfx_parse_cursor(PlatCursor* cursor, const char* data, size_t size,
                      TextFault* fault = nullptr);
