// The string list, the thanks lines and the illustrated pages of the
// artwork folder.
//
// Format notes.
//   strings.txt  at least 34 lines; line n is string n (1..34), later lines
//                are ignored. The extractor writes the old game's 31 strings
//                and then "1.0.3", a status line and an empty line.
//   thanks.txt   any number of lines, the first 128 used; optional.
//   <page>.txt   one drawing item per line: the kind letter, one separator
//                character (never looked at), then numbers with blanks:
//                  T x y font size style colour text   text to the line end
//                  B x y image width height            an image of the page
//                  R|F|L|... x y x2 y2 colour          rectangles and lines
//                a line that does not give its numbers is skipped, and so
//                is one with a number beyond +-PAGE_NUMBER_MAX (far off any
//                screen: such a line is damage, not a drawing).
//   <page>_img<n>.bmp  the page's images 0..7, 8-bit indexed; the list stops
//                at the first one missing or unloadable.
#pragma once
#include "gfx/bitmap.h"

struct TextLines;

constexpr int ART_STRINGS = 34;
constexpr int ART_THANKS_MAX = 128;
constexpr int PAGE_IMAGES = 8;
constexpr int PAGE_NUMBER_MAX = 65536;  // twice any 16-bit picture coordinate

// art_strings[n] is string n, 1..34 (index 0 unused); null until read.
extern char* art_strings[ART_STRINGS + 1];
extern char* art_thanks[ART_THANKS_MAX];
extern int art_thanks_count;

struct PageItem {
  char kind;   // 'T' text, 'B' image, 'R' filled rectangle, 'L' line, ...
  int x, y;    // T: baseline start; B: top-left; others: first point
  int x2, y2;  // B: image number and height drawn; others: second point
  int font;    // T: font number; B: width drawn
  int size;    // T: point size
  int style;   // T: text flags (1 bold, 4 underline)
  int colour;  // T and others: palette index
  char* text;  // T: the text (owned); null otherwise
};

struct Page {
  PageItem* items;  // owned, in file order
  int item_count;
  Bitmap images[PAGE_IMAGES];
  int image_count;
};

// Reads strings.txt and thanks.txt, then scores.txt; true when strings.txt
// had its 34 lines (scores.txt, the player's file, never makes it false).
bool art_load_strings(const char* folder);
// Reads the page file folder/name.txt and its images into page; true when
// at least one item was read.
bool art_load_page(const char* folder, const char* name, Page* page);

// The readers' cores on any line source. art_parse_strings reads strings
// 1..34 and is false (after logging) when the text ends first;
// art_parse_thanks appends lines until 128 are held.
bool art_parse_strings(TextLines* lines);
void art_parse_thanks(TextLines* lines);
// Parses one page line (line ends already removed) into item; false when
// the line is skipped. The item's text is a fresh copy.
bool art_parse_page_line(const char* line, PageItem* item);
// Reads every line into a fresh item array; returns the count.
int art_parse_page(TextLines* lines, PageItem** items);
// Releases a page's items and their texts.
void art_free_page_items(Page* page);
