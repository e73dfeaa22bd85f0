// Pixel fonts drawn as text: the program's own fonts are kept in the source as
// pictures made of '#' (ink) and '.' (background), one line per pixel row, so
// that a glyph can be read and changed by eye. This module parses such a text
// into a glyph set; the built-in fonts (extract/builtin_fonts.h) and the tools
// that make fonts for test downloads build their strikes from it.
//
// Format notes. The text is a sequence of lines:
//   ; anything           a comment (so is an empty line)
//   [C] options          a glyph for the character C: one printable ASCII
//   [0xNN] options       character, or a code written in hex (0x00..0xFF);
//                        its rows follow
//   {name} above|below   a mark (an accent, a cedilla) to put on letters;
//                        its rows follow
//   [C] = B name options a glyph made of the glyph B (defined earlier) with
//                        the mark name (defined earlier) on it; no rows
//   ##..#.               a row: '#' and '.' only, every row of one drawing
//                        the same length
// A glyph has exactly as many rows as the font is high, the top row first;
// its width is the glyph's cell. A mark has any number of rows.
// Options (numbers may be negative):
//   adv=N   the advance (how far the pen moves); default cell width + spacing
//   off=N   moves the glyph N columns right of where its drawing puts it
//   dx=N    (with a mark) moves the mark N columns right of centre
//   dy=N    (with a mark) moves the mark N rows down from its usual place
// A mark "above" sits centred over the topmost ink of its letter with one
// blank row between them, pushed down to row 0 when there is no room; a mark
// "below" hangs from the bottom ink row, pushed up when there is no room.
// Blank columns at a glyph's sides are not ink: the glyph's strike image is
// only its inked columns, and the x offset says where they start.
#pragma once
#include <cstddef>

constexpr int XTR_MAX_MARKS = 24;
constexpr int XTR_MARK_NAME = 16;

// A rectangle of the text: row r, column c is rows[r * stride + c].
struct XtrDrawing {
  const char* rows = nullptr;
  int stride = 0;
  int width = 0, height = 0;
};

struct XtrGlyphArt {
  bool present = false;
  XtrDrawing drawing;   // the letter itself
  int mark = -1;        // index into the set's marks, or -1
  int mark_x = 0, mark_y = 0;  // the mark's top-left cell in the glyph
  // Derived: the inked columns [ink_left, ink_left + width) of the cell
  // (a glyph without ink has width 0 and ink_left 0), the x offset from the
  // pen to the first inked column and the advance.
  int ink_left = 0, width = 0, x_offset = 0, advance = 0;
};

struct XtrGlyphSet {
  int height = 0;
  int spacing = 0;
  int count = 0;  // glyphs present
  XtrGlyphArt glyph[256];
  XtrDrawing mark[XTR_MAX_MARKS];
  bool mark_below[XTR_MAX_MARKS] = {};
  char mark_name[XTR_MAX_MARKS][XTR_MARK_NAME] = {};
  int marks = 0;
  int error_line = 0;  // the first line that could not be read (1-based)
  char error[120] = {};
};

// Reads the drawings of a font height rows high whose letters stand spacing
// columns apart. The set keeps pointers into text, which must outlive it.
// Returns false at the first line it cannot read, with its number and the
// reason in error_line and error; glyphs read before it stay in the set.
bool xtr_glyph_set_parse(XtrGlyphSet* set, const char* text, int height, int spacing);

// Whether the glyph of code has ink at column x of its strike image (0 is
// the first inked column) and row y. False outside the glyph.
bool xtr_glyph_ink(const XtrGlyphSet* set, int code, int x, int y);
