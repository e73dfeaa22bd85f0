#include "wr_quickdraw.h"

namespace {

// The pixel map record; returns where its colour table field is, so that
// the offset can be stored once the table's place is known.
size_t put_pixmap(WrBytes* b, int row_bytes, int width, int height, int pixel_size) {
  wr_be32(b, 0);  // base address
  wr_be16(b, 0x8000u | (uint32_t)row_bytes);
  wr_be16(b, 0);  // bounds: top, left, bottom, right
  wr_be16(b, 0);
  wr_be16(b, (uint32_t)height);
  wr_be16(b, (uint32_t)width);
  wr_be16(b, 0);           // version
  wr_be16(b, 0);           // pack type
  wr_be32(b, 0);           // pack size
  wr_be32(b, 0x00480000);  // 72 dpi across
  wr_be32(b, 0x00480000);  // and down
  wr_be16(b, 0);           // pixel type: chunky indexed
  wr_be16(b, (uint32_t)pixel_size);
  wr_be16(b, 1);  // component count
  wr_be16(b, (uint32_t)pixel_size);
  wr_be32(b, 0);  // plane bytes
  size_t table_field = b->size();
  wr_be32(b, 0);  // colour table
  wr_be32(b, 0);  // reserved
  return table_field;
}

// A bitmap record (mask or one-bit image): base address, row bytes, bounds.
void put_bitmap_record(WrBytes* b, int row_bytes, int width, int height) {
  wr_be32(b, 0);
  wr_be16(b, (uint32_t)row_bytes);
  wr_be16(b, 0);
  wr_be16(b, 0);
  wr_be16(b, (uint32_t)height);
  wr_be16(b, (uint32_t)width);
}

// One-bit rows from flags (non-zero: set), most significant bit first.
WrBytes one_bit_rows(int width, int height, const std::vector<uint8_t>& flags, int row_bytes) {
  WrBytes rows((size_t)row_bytes * (size_t)height, 0);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      size_t i = (size_t)y * (size_t)width + (size_t)x;
      if (i < flags.size() && flags[i])
        rows[(size_t)y * (size_t)row_bytes + (size_t)x / 8] |= (uint8_t)(0x80 >> (x % 8));
    }
  return rows;
}

int one_bit_row_bytes(int width) { return ((width + 15) / 16) * 2; }

// Index rows at 1, 2, 4 or 8 bits, most significant first; missing pixel
// values count as 0 and pixels that do not fit in row_bytes are left out (a
// test may ask for rows too short on purpose).
WrBytes index_rows(int width, int height, int pixel_size, const std::vector<int>& index,
                   int row_bytes) {
  WrBytes rows((size_t)row_bytes * (size_t)height, 0);
  int per_byte = 8 / pixel_size;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width && x / per_byte < row_bytes; x++) {
      size_t i = (size_t)y * (size_t)width + (size_t)x;
      int v = i < index.size() ? index[i] & ((1 << pixel_size) - 1) : 0;
      int shift = 8 - pixel_size * (x % per_byte + 1);
      rows[(size_t)y * (size_t)row_bytes + (size_t)(x / per_byte)] |= (uint8_t)(v << shift);
    }
  return rows;
}

}  // namespace

int wr_pixmap_row_bytes(int width, int pixel_size) {
  int bytes = (width * pixel_size + 7) / 8;
  return (bytes + 1) & ~1;
}

void wr_colour_table(WrBytes* b, const std::vector<WrColour>& colours, bool by_position,
                     uint32_t seed) {
  wr_be32(b, seed);
  wr_be16(b, by_position ? 0x8000 : 0);
  wr_be16(b, (uint32_t)(colours.size() - 1));  // 0xFFFF for an empty table
  for (const WrColour& c : colours) {
    wr_be16(b, c.value);
    wr_be16(b, c.r);
    wr_be16(b, c.g);
    wr_be16(b, c.b);
  }
}

WrBytes wr_clut(const std::vector<WrColour>& colours, bool by_position, uint32_t seed) {
  WrBytes b;
  wr_colour_table(&b, colours, by_position, seed);
  return b;
}

WrBytes wr_ppat(const WrPixPat& pat) {
  int rb = pat.row_bytes ? pat.row_bytes : wr_pixmap_row_bytes(pat.width, pat.pixel_size);
  WrBytes b;
  wr_be16(&b, 1);   // a full-colour pattern
  wr_be32(&b, 28);  // the pixel map
  wr_be32(&b, 78);  // the pixel data
  wr_be32(&b, 0);   // expanded data handle
  wr_be16(&b, 0);   // expanded data valid
  wr_be32(&b, 0);   // expanded map handle
  // The one-bit stand-in for screens without colour: a light checker.
  for (int i = 0; i < 8; i++) wr_u8(&b, i % 2 ? 0x22 : 0x88);
  size_t table_field = put_pixmap(&b, rb, pat.width, pat.height, pat.pixel_size);
  wr_append(&b, index_rows(pat.width, pat.height, pat.pixel_size, pat.index, rb));
  wr_set_be32(&b, table_field, (uint32_t)b.size());
  wr_colour_table(&b, pat.colours, pat.colours_by_position);
  return b;
}

WrBytes wr_cicn(const WrColourIcon& icon) {
  int rb = icon.row_bytes ? icon.row_bytes : wr_pixmap_row_bytes(icon.width, icon.pixel_size);
  bool masked = !icon.mask.empty();
  int mask_rb = masked ? one_bit_row_bytes(icon.width) : 0;
  int bits_rb = one_bit_row_bytes(icon.width);
  // The one-bit image: every opaque pixel that is not colour 0 is black.
  std::vector<uint8_t> ink((size_t)icon.width * (size_t)icon.height, 0);
  for (size_t i = 0; i < ink.size() && i < icon.index.size(); i++)
    ink[i] = (uint8_t)((!masked || (i < icon.mask.size() && icon.mask[i])) && icon.index[i] != 0);

  WrBytes b;
  put_pixmap(&b, rb, icon.width, icon.height, icon.pixel_size);
  put_bitmap_record(&b, mask_rb, masked ? icon.width : 0, masked ? icon.height : 0);
  put_bitmap_record(&b, bits_rb, icon.width, icon.height);
  wr_be32(&b, 0);  // icon data handle
  if (masked) wr_append(&b, one_bit_rows(icon.width, icon.height, icon.mask, mask_rb));
  wr_append(&b, one_bit_rows(icon.width, icon.height, ink, bits_rb));
  wr_colour_table(&b, icon.colours, icon.colours_by_position);
  wr_append(&b, index_rows(icon.width, icon.height, icon.pixel_size, icon.index, rb));
  return b;
}

WrBytes wr_crsr(const WrColourCursor& c) {
  int rb = c.row_bytes ? c.row_bytes : wr_pixmap_row_bytes(c.width, c.pixel_size);
  WrBytes b;
  wr_be16(&b, 0x8001);  // a colour cursor
  wr_be32(&b, 96);      // the pixel map
  wr_be32(&b, 146);     // the pixel data
  wr_be32(&b, 0);       // expanded data handle
  wr_be16(&b, 0);       // expanded depth
  wr_be32(&b, 0);       // expanded data
  // The one-bit image and the mask, 16 rows of 16 bits: dark pixels ink.
  std::vector<uint8_t> ink((size_t)c.width * (size_t)c.height, 0);
  for (size_t i = 0; i < ink.size() && i < c.index.size() && i < c.mask.size(); i++)
    ink[i] = (uint8_t)(c.mask[i] && c.index[i] != 0);
  const std::vector<uint8_t>* planes[2] = {&ink, &c.mask};
  for (const std::vector<uint8_t>* plane : planes)
    for (int y = 0; y < 16; y++) {
      uint32_t row = 0;
      for (int x = 0; x < 16 && x < c.width && y < c.height; x++) {
        size_t i = (size_t)y * (size_t)c.width + (size_t)x;
        if (i < plane->size() && (*plane)[i]) row |= 0x8000u >> x;
      }
      wr_be16(&b, row);
    }
  wr_be16(&b, (uint32_t)(uint16_t)c.hot_y);
  wr_be16(&b, (uint32_t)(uint16_t)c.hot_x);
  wr_be32(&b, 0);  // expanded colour table
  wr_be32(&b, 0);  // cursor id
  size_t table_field = put_pixmap(&b, rb, c.width, c.height, c.pixel_size);
  wr_append(&b, index_rows(c.width, c.height, c.pixel_size, c.index, rb));
  wr_set_be32(&b, table_field, (uint32_t)b.size());
  wr_colour_table(&b, c.colours, c.colours_by_position);
  return b;
}
