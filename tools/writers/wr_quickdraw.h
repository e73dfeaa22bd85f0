// Colour QuickDraw resources for tests and tools: colour tables ('clut'),
// pixel patterns ('ppat'), colour icons ('cicn') and colour cursors ('crsr'),
// all big-endian, laid out as the old system stored them.
//
// Format notes (offsets in bytes from the start of the resource):
//   colour table   seed (4), flags (2; top bit: an entry's index is its
//                  position, else its value field), size (2: entries - 1),
//                  then entries of 8: value, red, green, blue (2 each).
//   pixel map      50 bytes: base address (4), row bytes (2, top bit set),
//                  bounds top, left, bottom, right, version, pack type, pack
//                  size (4), resolutions (4 + 4), pixel type, pixel size at
//                  +32, component count, component size, plane bytes (4), the
//                  colour table (4: in a resource, its offset) at +42,
//                  reserved (4).
//   'ppat'         type (2) = 1, pixel map offset (4) = 28, pixel data offset
//                  (4) = 78, three unused fields (10), an 8 x 8 one-bit
//                  pattern (8); the pixel map at 28, the rows at 78, the
//                  colour table after them.
//   'cicn'         the pixel map at 0, the mask bitmap at 50 and the one-bit
//                  bitmap at 64 (each: base address, row bytes, bounds), the
//                  icon data handle (4) at 78; from 82 the mask rows, the
//                  one-bit rows, the colour table and the pixel rows.
//   'crsr'         type (2) = 0x8001, pixel map offset (4), pixel data offset
//                  (4), unused (10), the one-bit image (32) at 20, the mask
//                  (32) at 52, hot spot v and h (2 each) at 84, unused (8);
//                  the pixel map at 96, then the rows, then the colour table.
#pragma once
#include <cstdint>
#include <vector>

#include "wr_bytes.h"
#include "wr_pict.h"

// A colour table as stored in 'clut', pixel maps and icons.
void wr_colour_table(WrBytes* b, const std::vector<WrColour>& colours, bool by_position,
                     uint32_t seed = 0);
// A 'clut' resource.
WrBytes wr_clut(const std::vector<WrColour>& colours, bool by_position = false,
                uint32_t seed = 0);

// A pixel pattern. index holds width x height pixel values (rows top to
// bottom), packed at pixel_size bits into rows of row_bytes.
struct WrPixPat {
  int width = 8, height = 8;
  int pixel_size = 8;
  int row_bytes = 0;  // 0: the least even count that holds a row
  std::vector<int> index;
  std::vector<WrColour> colours;
  bool colours_by_position = false;
};
WrBytes wr_ppat(const WrPixPat& pat);

// A colour icon. mask holds width x height flags (non-zero: opaque); empty
// gives an icon without mask data (a mask of row bytes 0 and empty bounds).
// The one-bit image is made from the opaque pixels.
struct WrColourIcon {
  int width = 32, height = 32;
  int pixel_size = 8;
  int row_bytes = 0;  // 0: the least even count that holds a row
  std::vector<int> index;
  std::vector<WrColour> colours;
  bool colours_by_position = false;
  std::vector<uint8_t> mask;
};
WrBytes wr_cicn(const WrColourIcon& icon);

// A colour cursor of at most 16 x 16 for its one-bit image and mask (the
// pixel map itself may be larger). mask holds width x height flags.
struct WrColourCursor {
  int width = 16, height = 16;
  int pixel_size = 8;
  int row_bytes = 0;
  std::vector<int> index;
  std::vector<WrColour> colours;
  bool colours_by_position = false;
  std::vector<uint8_t> mask;
  int hot_x = 0, hot_y = 0;
};
WrBytes wr_crsr(const WrColourCursor& cursor);

// The row bytes a pixel map of that width and depth gets by default.
int wr_pixmap_row_bytes(int width, int pixel_size);
