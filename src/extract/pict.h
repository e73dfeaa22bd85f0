// The picture decoder: QuickDraw 'PICT' pictures, version 1 and 2. The walker
// steps over every opcode that is not a bitmap and decodes the bitmap opcodes
// (BitsRect, BitsRgn, PackBitsRect, PackBitsRgn, DirectBitsRect,
// DirectBitsRgn). Three services: the first bitmap as an indexed image
// (xtr_pict_indexed), all bitmaps painted into a 24-bit canvas
// (xtr_pict_walk with a canvas), and single bitmaps with pixel access.
//
// The walker answers with a text (null when all went well) that the caller
// turns into a message; only impossible bitmap sizes and allocation failures
// end the run through xtr_fail.
#pragma once
#include <cstdint>

// The largest picture or bitmap side.
constexpr int XTR_PICT_MAX_SIDE = 4096;
// xtr_pict_opcode_size's answer for an opcode without a fixed length.
constexpr int XTR_PICT_NO_SIZE = -1;

// How the data after an opcode is measured: one row of the opcode table
// that both picture walks read.
enum PictDataRule {
  PICT_FIXED,         // `bytes` bytes
  PICT_SIZE_WORD,     // a u16 at the start of the data counts the data, itself included
  PICT_OUTLINE,       // the same, for a polygon or region that is drawn
  PICT_LENGTH_WORD,   // `bytes` bytes, a u16 length, then that many bytes
  PICT_LENGTH_LONG,   // a u32 length, then that many bytes
  PICT_COUNTED_TEXT,  // `bytes` bytes, a count byte, then that many bytes
  PICT_HIGH_BYTE,     // 2 x the opcode's high byte (unused opcodes from 0x0100 up)
  PICT_BITMAP,        // a bitmap opcode (xtr_pict_bitmap)
  PICT_END,           // the end of the picture
  PICT_QUICKTIME,     // a QuickTime picture, which is not read
  PICT_UNKNOWN,       // no length is known: the walk cannot go on
};

struct PictOpcodeRule {
  PictDataRule rule;
  int bytes;
};

struct PictRect {
  int top, left, bottom, right;
};

// One decoded bitmap opcode. The row tables and the pixel bytes come from the
// allocation list and live until the caller releases them.
struct PictBitmap {
  int width, height;    // of the bounds
  int pixel_size;       // bits per pixel: 1 for a plain bitmap
  int component_count;  // 1 for a plain bitmap
  int pack_type;        // 0 for a plain bitmap
  PictRect dest;        // the destination rectangle
  int row_count;        // equals height
  uint64_t* row_start;  // where each unpacked row begins in pixels
  uint64_t* row_length;
  uint8_t* pixels;  // the unpacked rows one after another
  uint64_t pixel_length;
  uint8_t has_colour_table;   // 1 for indexed pixel maps
  uint8_t defined[256];       // 1 where the colour table gives a colour
  uint8_t colours[256][3];    // red, green, blue (high bytes of the table)
};

// A growing buffer of unpacked rows (capacity doubles from 4096 bytes).
struct PictPixels {
  uint8_t* data;
  uint64_t length;
  uint64_t capacity;
};

struct PictRgb {
  uint8_t r, g, b;
};

// width x height pixels of red, green, blue, rows top to bottom.
struct RgbCanvas {
  int width, height;
  uint8_t* rgb;
};

struct IndexedImage {
  int width, height;
  uint8_t has_colour_table;
  uint8_t defined[256];
  uint8_t colours[256][3];
  int* pixels;  // width x height colour indexes, rows top to bottom
};

// Walks the picture. With capture, the first bitmap opcode is copied there
// and *captured set; with canvas, the canvas is sized to the picture frame,
// filled with white and every bitmap painted in. Returns null, or one of
// "picture too large", "no bitmap ops (vector-only PICT)", "QuickTime PICT",
// "unknown picture opcode".
const char* xtr_pict_walk(const uint8_t* pict, uint64_t length, PictBitmap* capture,
                          bool* captured, RgbCanvas* canvas);

// Decodes the bitmap opcode whose data starts at pos; returns the position
// right after its data.
uint64_t xtr_pict_bitmap(const uint8_t* pict, uint64_t length, uint64_t pos, int opcode,
                         PictBitmap* bitmap);

// The opcode table's row for an opcode.
PictOpcodeRule xtr_pict_opcode_rule(int opcode);
bool xtr_pict_is_bitmap(int opcode);
// The fixed data length of an opcode, or XTR_PICT_NO_SIZE when its length is
// not fixed (or it is not known at all). Of the opcodes from 0x0100 up only
// 0x0C00 (the version 2 header) is known here.
int xtr_pict_opcode_size(int opcode);
// The data length of a non-bitmap opcode whose data starts at pos, read from
// the counts the data carries (a count that lies past the picture counts as
// 0): null with *data_length set, or the text that ends a walk, "QuickTime
// PICT" or "unknown picture opcode".
const char* xtr_pict_data_length(const uint8_t* pict, uint64_t length, uint64_t pos, int opcode,
                                 uint64_t* data_length);
// In a version 2 picture every opcode starts at an even offset from the
// picture's start: QuickDraw pads odd data with one byte.
inline uint64_t xtr_pict_even(uint64_t pos) { return pos + (pos & 1); }

// Unpacks one PackBits row starting at pos (its byte count, one or two bytes,
// then the runs of unit-byte units) onto the end of pixels, at most
// row_bytes bytes of it (the rest of the row's runs are skipped); returns
// where the next row starts, right after the counted bytes.
uint64_t xtr_unpack_row(const uint8_t* pict, uint64_t length, uint64_t pos, bool two_byte_count,
                        int unit, uint64_t row_bytes, PictPixels* pixels);

int xtr_pixel_index(const PictBitmap* bitmap, int x, int y);
PictRgb xtr_pixel_rgb(const PictBitmap* bitmap, int x, int y);

// The first bitmap of the picture as an indexed image; returns null, or the
// walker's text, "no bitmap" or "not indexed".
const char* xtr_pict_indexed(const uint8_t* pict, uint64_t length, IndexedImage* image);
