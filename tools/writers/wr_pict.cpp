/*
 * Builds QuickDraw PICT byte streams in WrPict::bytes. wr_pict_begin must come first: it clears
 * the bytes, records the version and writes a zero size word, the frame and the version header.
 * Every opcode helper goes through wr_pict_opcode, which writes one-byte opcodes for version 1 and
 * two-byte ones for version 2, adding a zero byte first when pad is set and the length is odd.
 * wr_pict_end appends 0x00FF and patches the size word. Pixel rows are built separately by the
 * wr_rows_* functions at a row_bytes stride and handed to wr_pict_bitmap, which packs each row
 * with wr_packbits_row or copies it.
 */
#include "wr_pict.h"

#include <cstdlib>

namespace {

void put_rect(WrBytes* b, WrRect r) {
  // Each coordinate is cast to 16 bits, so a negative value is stored in two's complement.
  wr_be16(b, (uint32_t)(uint16_t)r.top);
  wr_be16(b, (uint32_t)(uint16_t)r.left);
  wr_be16(b, (uint32_t)(uint16_t)r.bottom);
  wr_be16(b, (uint32_t)(uint16_t)r.right);
}

bool is_zero(WrRect r) { return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0; }

void put_text(WrPict* p, const std::string& text) {
  // The length goes in a single byte, so longer text cannot be written.
  if (text.size() > 255) std::abort();
  wr_u8(&p->bytes, (uint32_t)text.size());
  wr_append(&p->bytes, text);
}

}  // namespace

void wr_pict_begin(WrPict* p, int version, WrRect frame) {
  p->bytes.clear();
  p->version = version;
  // A placeholder until wr_pict_end fills it in. Pictures that never reach wr_pict_end keep 0
  // here.
  wr_be16(&p->bytes, 0);  // size, stored at the end
  put_rect(&p->bytes, frame);
  if (version == 1) {
    wr_u8(&p->bytes, 0x11);
    wr_u8(&p->bytes, 0x01);
    return;
  }
  // The version opcode 0x0011 and its argument 0x02FF, each two bytes, since from here on every
  // version 2 opcode is a word.
  wr_be16(&p->bytes, 0x0011);
  wr_be16(&p->bytes, 0x02FF);
  // The extended header: version -2, reserved, 72 dpi both ways, the frame.
  wr_be16(&p->bytes, 0x0C00);
  wr_be16(&p->bytes, 0xFFFE);
  wr_be16(&p->bytes, 0);
  wr_be32(&p->bytes, 0x00480000);
  wr_be32(&p->bytes, 0x00480000);
  put_rect(&p->bytes, frame);
  wr_be32(&p->bytes, 0);
}

void wr_pict_end(WrPict* p) {
  wr_pict_opcode(p, 0x00FF);
  // Only the low 16 bits of the length are kept, so a picture over 65535 bytes gets a wrapped
  // size.
  wr_set_be16(&p->bytes, 0, (uint32_t)(p->bytes.size() & 0xFFFF));
}

void wr_pict_opcode(WrPict* p, int opcode) {
  // Version 2 opcodes start at an even offset when pad is set; one zero byte fixes an odd length.
  if (p->version == 2 && p->pad && p->bytes.size() % 2) wr_u8(&p->bytes, 0);
  if (p->version == 1) {
    // Version 1 opcodes are one byte, so only the low byte of the opcode is kept.
    wr_u8(&p->bytes, (uint32_t)opcode & 0xFF);
  } else {
    wr_be16(&p->bytes, (uint32_t)opcode);
  }
}

void wr_pict_raw(WrPict* p, int opcode, const WrBytes& data) {
  wr_pict_opcode(p, opcode);
  wr_append(&p->bytes, data);
}

int wr_bitmap_row_bytes(const WrBitmap& bm) {
  if (bm.row_bytes) return bm.row_bytes;
  int depth = bm.pixmap ? bm.pixel_size : 1;
  int width = bm.bounds.right - bm.bounds.left;
  int bytes = (width * depth + 7) / 8;
  // Rounded up to whole bytes, then to an even count. Width 10 at depth 4 is 40 bits, 5 bytes,
  // stored as 6; width 3 at depth 1 gives 2.
  return (bytes + 1) & ~1;
}

void wr_pict_bitmap(WrPict* p, int opcode, const WrBitmap& bm) {
  // 0x9A and 0x9B carry direct pixels with no colour table. 0x91, 0x99 and 0x9B also carry a mask
  // region.
  bool direct = opcode == 0x9A || opcode == 0x9B;
  bool region = opcode == 0x91 || opcode == 0x99 || opcode == 0x9B;
  int row_bytes = wr_bitmap_row_bytes(bm);
  int height = bm.bounds.bottom - bm.bounds.top;
  WrBytes* b = &p->bytes;
  wr_pict_opcode(p, opcode);
  if (direct) wr_be32(b, 0x000000FF);  // base address
  // The top bit of the row width marks a pixmap rather than a one-bit bitmap.
  wr_be16(b, (uint32_t)row_bytes | (bm.pixmap ? 0x8000 : 0));
  put_rect(b, bm.bounds);
  if (bm.pixmap) {
    wr_be16(b, 0);  // version
    wr_be16(b, (uint32_t)bm.pack_type);
    wr_be32(b, 0);  // pack size
    wr_be32(b, 0x00480000);
    wr_be32(b, 0x00480000);
    wr_be16(b, direct ? 16 : 0);  // pixel type: RGBDirect or chunky indexed
    wr_be16(b, (uint32_t)bm.pixel_size);
    wr_be16(b, (uint32_t)bm.component_count);
    wr_be16(b, (uint32_t)bm.component_size);
    wr_be32(b, 0);  // plane bytes
    wr_be32(b, 0);  // colour table handle
    wr_be32(b, 0);  // reserved
    if (!direct) {
      wr_be32(b, 0);  // seed
      wr_be16(b, bm.colours_by_position ? 0x8000 : 0);
      // Stored as the count minus one; an empty table wraps to 0xFFFF in the 16-bit store.
      wr_be16(b, (uint32_t)(bm.colours.size() - 1));
      for (const WrColour& c : bm.colours) {
        wr_be16(b, c.value);
        wr_be16(b, c.r);
        wr_be16(b, c.g);
        wr_be16(b, c.b);
      }
    }
  }
  // An all-zero source or destination rectangle stands for the bounds.
  put_rect(b, is_zero(bm.src) ? bm.bounds : bm.src);
  put_rect(b, is_zero(bm.dst) ? bm.bounds : bm.dst);
  wr_be16(b, (uint32_t)bm.mode);
  if (region) {
    // The region's size word counts itself, the 8-byte rectangle and any extra bytes, so a plain
    // rectangular region is 10.
    wr_be16(b, (uint32_t)(10 + bm.mask_extra.size()));
    put_rect(b, bm.has_mask ? bm.mask : bm.bounds);
    wr_append(b, bm.mask_extra);
  }
  // Only opcodes 0x98 and up are packed, and rows under 8 bytes are stored raw even then. Pack
  // type 1 also means raw rows.
  bool packed = opcode >= 0x98 && row_bytes >= 8 && bm.pack_type != 1;
  // 16-bit pixels are compared in pairs of bytes so that a run never splits a pixel.
  int unit = bm.pixmap && bm.pixel_size == 16 ? 2 : 1;
  // As many rows as were given, up to the height (fewer make a damaged
  // picture on purpose).
  for (int y = 0; y < height && (size_t)(y + 1) * (size_t)row_bytes <= bm.rows.size(); y++) {
    const uint8_t* row = bm.rows.data() + (size_t)y * (size_t)row_bytes;
    if (packed) {
      // Packed rows over 250 bytes get a two-byte count, shorter ones a one-byte count.
      wr_append(b, wr_packbits_row(row, (size_t)row_bytes, unit, row_bytes > 250));
    } else {
      b->insert(b->end(), row, row + row_bytes);
    }
  }
}

void wr_pict_font(WrPict* p, int font) {
  wr_pict_opcode(p, 0x03);
  wr_be16(&p->bytes, (uint32_t)font);
}

void wr_pict_face(WrPict* p, int face) {
  wr_pict_opcode(p, 0x04);
  wr_u8(&p->bytes, (uint32_t)face);
}

void wr_pict_text_size(WrPict* p, int size) {
  wr_pict_opcode(p, 0x0D);
  wr_be16(&p->bytes, (uint32_t)size);
}

void wr_pict_fg_colour(WrPict* p, int r, int g, int b) {
  wr_pict_opcode(p, 0x1A);
  wr_be16(&p->bytes, (uint32_t)r);
  wr_be16(&p->bytes, (uint32_t)g);
  wr_be16(&p->bytes, (uint32_t)b);
}

void wr_pict_long_text(WrPict* p, int v, int h, const std::string& text) {
  // 0x28 takes an absolute vertical then horizontal position. The three opcodes below store their
  // deltas as single bytes.
  wr_pict_opcode(p, 0x28);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)v);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)h);
  put_text(p, text);
}

void wr_pict_dh_text(WrPict* p, int dh, const std::string& text) {
  wr_pict_opcode(p, 0x29);
  wr_u8(&p->bytes, (uint32_t)dh);
  put_text(p, text);
}

void wr_pict_dv_text(WrPict* p, int dv, const std::string& text) {
  wr_pict_opcode(p, 0x2A);
  wr_u8(&p->bytes, (uint32_t)dv);
  put_text(p, text);
}

void wr_pict_dhdv_text(WrPict* p, int dh, int dv, const std::string& text) {
  wr_pict_opcode(p, 0x2B);
  wr_u8(&p->bytes, (uint32_t)dh);
  wr_u8(&p->bytes, (uint32_t)dv);
  put_text(p, text);
}

void wr_pict_line(WrPict* p, int v1, int h1, int v2, int h2) {
  wr_pict_opcode(p, 0x20);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)v1);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)h1);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)v2);
  wr_be16(&p->bytes, (uint32_t)(uint16_t)h2);
}

void wr_pict_rect(WrPict* p, int opcode, WrRect r) {
  wr_pict_opcode(p, opcode);
  put_rect(&p->bytes, r);
}

void wr_pict_same_rect(WrPict* p, int opcode) { wr_pict_opcode(p, opcode); }

void wr_pict_long_comment(WrPict* p, int kind, const WrBytes& data) {
  wr_pict_opcode(p, 0xA1);
  wr_be16(&p->bytes, (uint32_t)kind);
  // The kind, then a 16-bit length, then the data itself.
  wr_be16(&p->bytes, (uint32_t)data.size());
  wr_append(&p->bytes, data);
}

void wr_pict_clip(WrPict* p, WrRect r) {
  wr_pict_opcode(p, 0x01);
  // A 10-byte region: its size word and one rectangle, so the clip is that rectangle.
  wr_be16(&p->bytes, 10);
  put_rect(&p->bytes, r);
}

// Runs of two or more equal units become repeat runs; everything else goes
// in literal runs of up to 128 units.
WrBytes wr_packbits_row(const uint8_t* row, size_t n, int unit, bool two_byte_count) {
  size_t units = n / (size_t)unit;
  auto same = [&](size_t a, size_t b) {
    for (int k = 0; k < unit; k++)
      if (row[a * unit + k] != row[b * unit + k]) return false;
    return true;
  };
  WrBytes runs;
  size_t i = 0;
  while (i < units) {
    // The run length r counts equal units from i, stopping at 128.
    size_t r = 1;
    while (i + r < units && r < 128 && same(i, i + r)) r++;
    if (r >= 2) {
      // A repeat run header is 257 - r: 2 equal units give 255 and 128 give 129, followed by the
      // unit once.
      wr_u8(&runs, (uint32_t)(257 - r));
      runs.insert(runs.end(), row + i * unit, row + (i + 1) * unit);
      i += r;
      continue;
    }
    size_t start = i;
    while (i < units && i - start < 128 && !(i + 1 < units && same(i, i + 1))) i++;
    if (i == start) i++;  // cannot happen, but never loop forever
    // A literal header is the unit count minus one, 0..127.
    wr_u8(&runs, (uint32_t)(i - start - 1));
    runs.insert(runs.end(), row + start * unit, row + i * unit);
  }
  // A row whose length is not a whole number of units keeps its last byte
  // as a literal of its own (only for odd 16-bit rows, which do not occur).
  if (n % (size_t)unit) {
    wr_u8(&runs, 0);
    runs.insert(runs.end(), row + units * unit, row + n);
  }
  WrBytes out;
  if (two_byte_count) {
    wr_be16(&out, (uint32_t)runs.size());
  } else {
    // A one-byte count cannot hold more than 255 bytes of runs.
    if (runs.size() > 255) std::abort();
    wr_u8(&out, (uint32_t)runs.size());
  }
  wr_append(&out, runs);
  return out;
}

WrBytes wr_rows_indexed(int width, int height, int pixel_size, const std::vector<int>& index,
                        int row_bytes) {
  WrBytes rows((size_t)row_bytes * (size_t)height, 0);
  // Pixels per byte, so pixel sizes 1, 2, 4 and 8 divide a byte evenly.
  int per_byte = 8 / pixel_size;
  for (int y = 0; y < height; y++) {
    uint8_t* row = rows.data() + (size_t)y * (size_t)row_bytes;
    for (int x = 0; x < width; x++) {
      // Each index is masked to pixel_size bits.
      int v = index[(size_t)y * (size_t)width + (size_t)x] & ((1 << pixel_size) - 1);
      if (pixel_size == 8) {
        row[x] = (uint8_t)v;
      } else {
        // The leftmost pixel goes in the highest bits. At 2 bits, pixel x = 1 shifts by 8 - 2 * 2
        // = 4.
        int shift = 8 - pixel_size * (x % per_byte + 1);
        row[x / per_byte] |= (uint8_t)(v << shift);
      }
    }
  }
  return rows;
}

WrBytes wr_rows_rgb16(int width, int height, const std::vector<uint32_t>& rgb, int row_bytes) {
  WrBytes rows((size_t)row_bytes * (size_t)height, 0);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      uint32_t c = rgb[(size_t)y * (size_t)width + (size_t)x];
      // The top five bits of each 8-bit channel of 0xRRGGBB, packed as 5-5-5 with the top bit 0.
      // 0xFF8000 gives 31, 16 and 0, stored as 0x7E00.
      uint32_t v = ((c >> 19) & 31) << 10 | ((c >> 11) & 31) << 5 | ((c >> 3) & 31);
      // row_bytes must hold at least 2 * width bytes.
      uint8_t* at = rows.data() + (size_t)y * (size_t)row_bytes + 2 * (size_t)x;
      at[0] = (uint8_t)(v >> 8);
      at[1] = (uint8_t)v;
    }
  }
  return rows;
}

WrBytes wr_rows_rgb32(int width, int height, const std::vector<uint32_t>& rgb,
                      int component_count, int row_bytes) {
  WrBytes rows((size_t)row_bytes * (size_t)height, 0);
  for (int y = 0; y < height; y++) {
    uint8_t* row = rows.data() + (size_t)y * (size_t)row_bytes;
    for (int x = 0; x < width; x++) {
      uint32_t c = rgb[(size_t)y * (size_t)width + (size_t)x];
      uint8_t r = (uint8_t)(c >> 16), g = (uint8_t)(c >> 8), b = (uint8_t)c;
      if (component_count == 3 || component_count == 4) {
        // With 3 or 4 components, each row holds whole planes of width bytes. With 4, a plane of
        // 255 comes first and red, green and blue follow it.
        size_t plane = component_count == 4 ? (size_t)width : 0;
        if (component_count == 4) row[x] = 255;
        row[plane + (size_t)x] = r;
        row[plane + (size_t)width + (size_t)x] = g;
        row[plane + 2 * (size_t)width + (size_t)x] = b;
      } else {
        // Otherwise each pixel takes 4 bytes: 0, red, green, blue.
        row[4 * x] = 0;
        row[4 * x + 1] = r;
        row[4 * x + 2] = g;
        row[4 * x + 3] = b;
      }
    }
  }
  return rows;
}
