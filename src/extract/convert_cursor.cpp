// Format notes. A 'crsr' colour cursor (big-endian):
//
//   +2  u32 offset of the pixel map     +6  u32 offset of the pixel data
//   +20 the one-bit image (32 bytes, unused: the colour image replaces it)
//   +52 the mask, sixteen 16-bit rows (row y at 52 + 2y, bit 15 column 0)
//   +84 hot spot vertical (s16)         +86 hot spot horizontal (s16)
//
// The pixel map, at its offset: row bytes at +4 (top two bits are flags),
// bounds top, left, bottom, right at +6..+12, pixel size at +32, and at +42
// the offset of the colour table in the resource (extract/colour_table.h).
//
// The game's .cur file spells the image as letters: the colours actually
// defined are numbered in increasing index order, and an opaque pixel of
// colour k is the k-th lowercase letter; "." is transparent.
#include "extract/convert_other.h"
#include "extract/bytes.h"
#include "extract/colour_table.h"
#include "extract/run.h"

void xtr_crsr_to_cur(const uint8_t* data, uint64_t size, const char* name) {
  const XtrBytes r{data, size};
  const uint64_t pixmap = xtr_u32(r, 2);
  const uint64_t pixel_data = xtr_u32(r, 6);
  const uint64_t row_bytes = xtr_u16(r, pixmap + 4) & 0x3FFF;
  int width = xtr_s16(r, pixmap + 12) - xtr_s16(r, pixmap + 8);
  int height = xtr_s16(r, pixmap + 10) - xtr_s16(r, pixmap + 6);
  int depth = (int)xtr_u16(r, pixmap + 32);
  if (width < 1 || width > 64 || height < 1 || height > 64 ||
      (depth != 1 && depth != 2 && depth != 4 && depth != 8))
    xtr_fail("the cursor is not in the format I know");

  // The colour table: which indexes it defines and their colours.
  uint8_t defined[256] = {};
  uint8_t colours[256][3] = {};
  xtr_read_colour_table(r, xtr_u32(r, pixmap + 42), XTR_INDEX_BY_FLAGS, defined, colours);
  int number[256];
  int n = 0;
  for (int i = 0; i < 256; i++) number[i] = defined[i] ? n++ : 0;

  int mark = xtr_mark();
  GrowBuffer text = {};
  xtr_buf_format(&text, "CURSOR %d %d %d %d\nCOLORS %d\n", width, height, xtr_s16(r, 86),
                 xtr_s16(r, 84), n);
  for (int i = 0; i < 256; i++)
    if (defined[i]) xtr_buf_format(&text, "%d %d %d\n", colours[i][0], colours[i][1], colours[i][2]);

  const int per_byte = 8 / depth;
  char row[65];
  for (int y = 0; y < height; y++) {
    uint32_t mask = xtr_u16(r, 52 + 2 * (uint64_t)y);
    for (int x = 0; x < width; x++) {
      uint32_t byte = xtr_u8(r, pixel_data + row_bytes * (uint64_t)y + (uint64_t)(x / per_byte));
      int index = (int)(byte >> (8 - depth * (x % per_byte + 1)) & ((1u << depth) - 1));
      bool opaque = x < 16 && (mask >> (15 - x) & 1);
      row[x] = opaque ? (char)('a' + number[index]) : '.';
    }
    row[width] = '\n';
    xtr_buf_append(&text, row, (uint64_t)width + 1);
  }
  xtr_write_file(name, text.data, text.length);
  xtr_release_to(mark);
}
