// src/gfx, on the platform alone: bitmaps and the drawing primitives,
// sprite sheets, fonts and text, the cursor, and the bounded scanner their
// text files are read with.
//
// 8-bit indexed bitmaps and the drawing primitives of the indexed screen.
//
// Every picture of the artwork is an 8-bit indexed BMP that becomes a Bitmap:
// its index pixels plus its own palette. The routines below put pixels on
// plat_screen and clip to the 640 x 480 screen pixel by pixel; none of them
// presents. Palette indices are bytes; colours are 16-bit components.
#pragma once
#include <cstdint>

#include "platform/path.h"
#include "platform/screen.h"

struct SDL_IOStream;

struct Bitmap {
  int32_t width = 0, height = 0;
  uint8_t* pixels = nullptr;  // width x height indices, row-major, top row first
  Palette palette = {};       // the bitmap's own colours
};

// Loads an 8-bit indexed BMP. The bitmap owns its pixel buffer (malloc);
// a successful load over a loaded bitmap frees the old buffer, a failed one
// leaves the bitmap as it was. Logs "cannot load %s: %s" or
// "%s is not an 8-bit indexed BMP" on failure.
bool gfx_load_bmp(Bitmap* bitmap, const char* path);
// The same from an open stream (closed before the call returns); path names
// the picture in messages. The headers are checked first (gfx_check_bmp), so
// a header that claims more than the file holds is refused with its reason
// and nothing of its size is allocated.
bool gfx_load_bmp_io(Bitmap* bitmap, SDL_IOStream* io, const char* path);
// The same for folder/name (name formatted); a path too long to form fails
// like a file that cannot be opened ("cannot load %s: path too long").
bool gfx_load_bmp_at(Bitmap* bitmap, const char* folder, const char* name_fmt, ...)
    PLAT_PRINTF(3, 4);
// Frees the pixel buffer and leaves an empty bitmap (width and height 0).
void gfx_free_bitmap(Bitmap* bitmap);

// Copies every pixel, index 0 included, to (x + column, y + row).
void gfx_draw_bitmap(const Bitmap* bitmap, int x, int y);
// Like gfx_draw_bitmap, with each value v replaced by the screen index
// nearest to the bitmap's own colour v; with skip_zero, value 0 is left out.
void gfx_draw_bitmap_remapped(const Bitmap* bitmap, int x, int y, bool skip_zero);
// The index of plat_palette nearest to (r, g, b); ties go to the lowest index.
uint8_t gfx_nearest_colour(int32_t r, int32_t g, int32_t b);
// Tiles the rectangle with the bitmap anchored at the screen's origin:
// screen pixel (px, py) takes bitmap pixel (px mod width, py mod height).
void gfx_fill_pattern(const Bitmap* bitmap, int x, int y, int w, int h);
void gfx_fill_rect(int x, int y, int w, int h, uint8_t index);
// A filled rectangle with quarter-circle corners of the given radius.
void gfx_fill_round_rect(int x, int y, int w, int h, int radius, uint8_t index);
// A one-pixel line, both ends included.
void gfx_draw_line(int x0, int y0, int x1, int y1, uint8_t index);
