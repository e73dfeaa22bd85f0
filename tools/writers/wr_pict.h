// QuickDraw pictures ('PICT') for tests and tools, version 1 or 2: bitmap
// opcodes (BitsRect, BitsRgn, PackBitsRect, PackBitsRgn, DirectBitsRect,
// DirectBitsRgn) with or without colour tables and mask regions, the text,
// line and rectangle opcodes, comments and any raw opcode.
//
// Usage: wr_pict_begin, then any opcodes, then wr_pict_end (which may be left
// out to make a picture without the end opcode). In version 2, as QuickDraw
// writes them, every opcode starts at an even offset: an opcode whose data
// is odd in length is followed by one zero byte. Version 1 opcodes, and
// version 2 ones when pad is switched off, follow each other with no
// padding (the form a careless writer makes, for the tests that show the
// difference).
#pragma once
#include <string>
#include <vector>

#include "wr_bytes.h"

struct WrRect {
  int top, left, bottom, right;
};

struct WrColour {
  uint16_t value, r, g, b;
};

struct WrPict {
  WrBytes bytes;
  int version = 2;
  bool pad = true;  // version 2: keep every opcode on an even offset
};

// A bitmap opcode. rows holds the unpacked rows (row_bytes each, height of
// them; fewer make a picture that ends early); the writer packs them with PackBits when the opcode is one of 0x98
// to 0x9B, the row bytes are 8 or more and the pack type is not 1.
struct WrBitmap {
  bool pixmap = true;  // false: a plain one-bit bitmap
  int pixel_size = 8;
  int component_count = 1;
  int component_size = 8;
  int pack_type = 0;
  int row_bytes = 0;  // 0: the least even count that holds a row
  WrRect bounds{0, 0, 0, 0};
  WrRect src{0, 0, 0, 0};  // all 0: the bounds
  WrRect dst{0, 0, 0, 0};  // all 0: the bounds
  int mode = 0;
  std::vector<WrColour> colours;  // the colour table of an indexed pixel map
  bool colours_by_position = false;  // the table's top flag bit: index = position
  bool has_mask = false;
  WrRect mask{0, 0, 0, 0};
  WrBytes mask_extra;  // region data after the bounding box (complex regions)
  WrBytes rows;
};

void wr_pict_begin(WrPict* p, int version, WrRect frame);
// Ends with 0x00FF (0xFF in version 1) and stores the size word.
void wr_pict_end(WrPict* p);
// An opcode number alone (one or two bytes by version), after the pad byte
// the data before it needs.
void wr_pict_opcode(WrPict* p, int opcode);
// An opcode with its data as given.
void wr_pict_raw(WrPict* p, int opcode, const WrBytes& data);

// opcode: 0x90, 0x91, 0x98, 0x99, 0x9A or 0x9B.
void wr_pict_bitmap(WrPict* p, int opcode, const WrBitmap& bitmap);
// The row bytes a bitmap uses (its own, or computed from width and depth).
int wr_bitmap_row_bytes(const WrBitmap& bitmap);

void wr_pict_font(WrPict* p, int font);           // 0x03
void wr_pict_face(WrPict* p, int face);           // 0x04
void wr_pict_text_size(WrPict* p, int size);      // 0x0D
void wr_pict_fg_colour(WrPict* p, int r, int g, int b);  // 0x1A, 16-bit components
void wr_pict_long_text(WrPict* p, int v, int h, const std::string& text);  // 0x28
void wr_pict_dh_text(WrPict* p, int dh, const std::string& text);          // 0x29
void wr_pict_dv_text(WrPict* p, int dv, const std::string& text);          // 0x2A
void wr_pict_dhdv_text(WrPict* p, int dh, int dv, const std::string& text);  // 0x2B
void wr_pict_line(WrPict* p, int v1, int h1, int v2, int h2);              // 0x20
// opcode 0x30..0x34 (frame, paint, erase, invert, fill) with a rectangle.
void wr_pict_rect(WrPict* p, int opcode, WrRect r);
// opcode 0x38..0x3C: the same on the last rectangle.
void wr_pict_same_rect(WrPict* p, int opcode);
void wr_pict_long_comment(WrPict* p, int kind, const WrBytes& data);  // 0xA1
void wr_pict_clip(WrPict* p, WrRect r);                               // 0x01, a rectangle

// One PackBits row: its byte count (two bytes when two_byte_count) and runs of
// unit-byte units (1, or 2 for 16-bit pixels).
WrBytes wr_packbits_row(const uint8_t* row, size_t n, int unit, bool two_byte_count);

// Rows of index pixels (1, 2, 4 or 8 bits, most significant first), each
// padded to row_bytes.
WrBytes wr_rows_indexed(int width, int height, int pixel_size, const std::vector<int>& index,
                        int row_bytes);
// Rows of 16-bit pixels (5 bits per component) from 0xRRGGBB colours.
WrBytes wr_rows_rgb16(int width, int height, const std::vector<uint32_t>& rgb, int row_bytes);
// Rows of 32-bit pixels from 0xRRGGBB colours: planes (alpha 255 first when
// component_count is 4, then red, green, blue) for 3 or 4 components, else
// chunky x, r, g, b.
WrBytes wr_rows_rgb32(int width, int height, const std::vector<uint32_t>& rgb,
                      int component_count, int row_bytes);
