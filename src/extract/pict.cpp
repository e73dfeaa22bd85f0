// Format notes. A picture starts with a size word (ignored: it overflows for
// large pictures) and the picture frame (top, left, bottom, right as s16).
// Version 1 pictures continue with one-byte opcodes, usually after the
// version opcode 0x11 0x01; version 2 pictures start with 0x0011 0x02FF and
// use two-byte opcodes. Each opcode is followed by its data, whose length is
// fixed, counted by the data itself (a size word, a count byte, a length
// word), or, for unused opcodes from 0x0100 up, told by the opcode number so
// that old readers can skip new opcodes; QuickDraw gives even its reserved
// opcodes a length for the same reason. In version 2 the data of an opcode
// is padded to an even length, so that every opcode starts at an even
// offset from the start of the picture. 0x00FF ends the picture.
//
// The bitmap opcodes carry a bitmap or a pixel map:
//
//   [base address u32: DirectBits only]
//   row bytes u16 (top bit set: a pixel map follows)   bounds (4 x s16)
//   [pixel map, 36 bytes: version, pack type (+2), pack size, resolutions,
//    pixel type, pixel size (+18), component count (+20), component size,
//    plane bytes, colour table handle, reserved]
//   [colour table, indexed pixel maps only: seed u32, flags u16, size u16
//    (entries - 1), entries of value, red, green, blue (u16 each)]
//   source rectangle, destination rectangle, transfer mode u16
//   [mask region: a size word counting itself, Rgn opcodes only]
//   the rows: raw, or PackBits with a byte count ahead of each row; a row
//   never unpacks to more than its row bytes
//
// PackBits: a flag byte f below 128 is followed by f + 1 literal units; a
// flag byte f from 128 up is followed by one unit that repeats 257 - f times.
// A unit is a byte, or two bytes for 16-bit pixels.
//
// Everything is big-endian. Every byte is read through xtr_u8 (extract/bytes.h), which gives 0
// past the end of the picture: a damaged picture decodes to odd pixels, never
// to a read outside it.
#include "extract/pict.h"

#include <algorithm>
#include <cstring>

#include "extract/bytes.h"
#include "extract/colour_table.h"
#include "extract/run.h"

namespace {

using Pict = XtrBytes;


const char NO_BITMAP_OPS[] = "no bitmap ops (vector-only PICT)";

// The opcode table: the rows cover every opcode below 0x0100 in order; from
// 0x0100 up the opcode number tells the length.
struct OpcodeRow {
  int first, last;
  PictDataRule rule;
  int bytes;
};
constexpr OpcodeRow OPCODES[] = {
    {0x00, 0x00, PICT_FIXED, 0},         {0x01, 0x01, PICT_SIZE_WORD, 0},  // clip region
    {0x02, 0x02, PICT_FIXED, 8},         {0x03, 0x03, PICT_FIXED, 2},
    {0x04, 0x04, PICT_FIXED, 1},  // text face: one byte (two on disk in version 2)
    {0x05, 0x05, PICT_FIXED, 2},         {0x06, 0x07, PICT_FIXED, 4},
    {0x08, 0x08, PICT_FIXED, 2},         {0x09, 0x0A, PICT_FIXED, 8},
    {0x0B, 0x0C, PICT_FIXED, 4},         {0x0D, 0x0D, PICT_FIXED, 2},
    {0x0E, 0x0F, PICT_FIXED, 4},         {0x10, 0x10, PICT_FIXED, 8},
    {0x11, 0x11, PICT_FIXED, 1},  // the version
    {0x12, 0x14, PICT_UNKNOWN, 0},  // colour patterns
    {0x15, 0x16, PICT_FIXED, 2},         {0x17, 0x19, PICT_FIXED, 0},
    {0x1A, 0x1B, PICT_FIXED, 6},         {0x1C, 0x1C, PICT_FIXED, 0},
    {0x1D, 0x1D, PICT_FIXED, 6},         {0x1E, 0x1E, PICT_FIXED, 0},
    {0x1F, 0x1F, PICT_FIXED, 6},         {0x20, 0x20, PICT_FIXED, 8},
    {0x21, 0x21, PICT_FIXED, 4},         {0x22, 0x22, PICT_FIXED, 6},
    {0x23, 0x23, PICT_FIXED, 2},         {0x24, 0x27, PICT_LENGTH_WORD, 0},
    {0x28, 0x28, PICT_COUNTED_TEXT, 4},  {0x29, 0x2A, PICT_COUNTED_TEXT, 1},
    {0x2B, 0x2B, PICT_COUNTED_TEXT, 2},  {0x2C, 0x2F, PICT_LENGTH_WORD, 0},
    // Rectangles, rounded rectangles, ovals: five shapes and three reserved
    // opcodes with a rectangle, then the same on the last shape, no data.
    {0x30, 0x37, PICT_FIXED, 8},         {0x38, 0x3F, PICT_FIXED, 0},
    {0x40, 0x47, PICT_FIXED, 8},         {0x48, 0x4F, PICT_FIXED, 0},
    {0x50, 0x57, PICT_FIXED, 8},         {0x58, 0x5F, PICT_FIXED, 0},
    {0x60, 0x67, PICT_FIXED, 12},        {0x68, 0x6F, PICT_FIXED, 4},  // arcs
    {0x70, 0x74, PICT_OUTLINE, 0},       {0x75, 0x77, PICT_SIZE_WORD, 0},  // polygons
    {0x78, 0x7C, PICT_OUTLINE, 0},       {0x7D, 0x7F, PICT_FIXED, 0},
    {0x80, 0x84, PICT_OUTLINE, 0},       {0x85, 0x87, PICT_SIZE_WORD, 0},  // regions
    {0x88, 0x8F, PICT_FIXED, 0},         {0x90, 0x91, PICT_BITMAP, 0},
    {0x92, 0x97, PICT_LENGTH_WORD, 0},   {0x98, 0x9B, PICT_BITMAP, 0},
    {0x9C, 0x9F, PICT_LENGTH_WORD, 0},   {0xA0, 0xA0, PICT_FIXED, 2},
    {0xA1, 0xA1, PICT_LENGTH_WORD, 2},   {0xA2, 0xAF, PICT_LENGTH_WORD, 0},  // comments
    {0xB0, 0xCF, PICT_FIXED, 0},         {0xD0, 0xFE, PICT_LENGTH_LONG, 0},
    {0xFF, 0xFF, PICT_END, 0},
};

constexpr bool rows_cover_every_opcode() {
  int next = 0;
  for (const OpcodeRow& row : OPCODES) {
    if (row.first != next || row.last < row.first) return false;
    next = row.last + 1;
  }
  return next == 0x100;
}
static_assert(rows_cover_every_opcode(), "the opcode rows run from 0x00 to 0xFF without gaps");

void grow(PictPixels* px, uint64_t more) {
  uint64_t need = px->length + more;
  if (need <= px->capacity) return;
  uint64_t cap = px->capacity ? px->capacity : 4096;
  while (cap < need) cap *= 2;
  px->data = (uint8_t*)xtr_realloc(px->data, cap);
  px->capacity = cap;
}

// Appends n picture bytes from pos, zeros past the end of the picture.
void append_bytes(const Pict* p, uint64_t pos, uint64_t n, PictPixels* px) {
  if (n == 0) return;
  grow(px, n);
  uint64_t inside = pos < p->size ? p->size - pos : 0;
  if (inside > n) inside = n;
  if (inside) std::memcpy(px->data + px->length, p->data + pos, (size_t)inside);
  std::memset(px->data + px->length + inside, 0, (size_t)(n - inside));
  px->length += n;
}

// The byte of a row, 0 past its length.
uint8_t row_byte(const PictBitmap* bm, int y, uint64_t x) {
  return x < bm->row_length[y] ? bm->pixels[bm->row_start[y] + x] : 0;
}

void paint(const PictBitmap* bm, const PictRect* frame, RgbCanvas* canvas) {
  int dy = bm->dest.top - frame->top;
  int dx = bm->dest.left - frame->left;
  int i0 = dy < 0 ? -dy : 0, i1 = canvas->height - dy;
  int j0 = dx < 0 ? -dx : 0, j1 = canvas->width - dx;
  if (i1 > bm->height) i1 = bm->height;
  if (j1 > bm->width) j1 = bm->width;
  for (int i = i0; i < i1; i++) {
    uint8_t* to = canvas->rgb + ((uint64_t)(dy + i) * canvas->width + (uint64_t)(dx + j0)) * 3;
    for (int j = j0; j < j1; j++, to += 3) {
      PictRgb c = xtr_pixel_rgb(bm, j, i);
      to[0] = c.r;
      to[1] = c.g;
      to[2] = c.b;
    }
  }
}

}  // namespace

PictOpcodeRule xtr_pict_opcode_rule(int op) {
  if (op < 0 || op > 0xFFFF) return {PICT_UNKNOWN, 0};
  if (op <= 0xFF) {
    for (const OpcodeRow& row : OPCODES)
      if (op <= row.last) return {row.rule, row.bytes};
  }
  if (op == 0x0C00) return {PICT_FIXED, 24};  // the version 2 header
  if (op < 0x8000) return {PICT_HIGH_BYTE, 0};
  if (op < 0x8100) return {PICT_FIXED, 0};
  if (op == 0x8200 || op == 0x8201) return {PICT_QUICKTIME, 0};
  return {PICT_LENGTH_LONG, 0};
}

bool xtr_pict_is_bitmap(int op) { return xtr_pict_opcode_rule(op).rule == PICT_BITMAP; }

int xtr_pict_opcode_size(int op) {
  const PictOpcodeRule r = xtr_pict_opcode_rule(op);
  return r.rule == PICT_FIXED && (op <= 0xFF || op == 0x0C00) ? r.bytes : XTR_PICT_NO_SIZE;
}

const char* xtr_pict_data_length(const uint8_t* pict, uint64_t length, uint64_t pos, int op,
                                 uint64_t* data) {
  const Pict p{pict, length};
  const PictOpcodeRule r = xtr_pict_opcode_rule(op);
  const uint64_t n = (uint64_t)r.bytes;
  switch (r.rule) {
    case PICT_FIXED: *data = n; return nullptr;
    case PICT_SIZE_WORD:
    case PICT_OUTLINE: *data = xtr_u16(p, pos); return nullptr;
    case PICT_LENGTH_WORD: *data = n + 2 + xtr_u16(p, pos + n); return nullptr;
    case PICT_LENGTH_LONG: *data = 4 + (uint64_t)xtr_u32(p, pos); return nullptr;
    case PICT_COUNTED_TEXT: *data = n + 1 + xtr_u8(p, pos + n); return nullptr;
    case PICT_HIGH_BYTE: *data = 2 * (uint64_t)(op >> 8); return nullptr;
    case PICT_QUICKTIME: return "QuickTime PICT";
    default: return "unknown picture opcode";
  }
}

uint64_t xtr_unpack_row(const uint8_t* pict, uint64_t length, uint64_t pos, bool two_byte_count,
                        int unit, uint64_t row_bytes, PictPixels* px) {
  Pict p{pict, length};
  uint64_t count = two_byte_count ? xtr_u16(p, pos) : xtr_u8(p, pos);
  pos += two_byte_count ? 2 : 1;
  uint64_t end = pos + count;
  uint64_t at = pos;
  // What the row may still take: runs that would go past its row bytes are
  // cut there, and the rest of its runs is skipped.
  uint64_t room = row_bytes;
  while (at < end && room > 0) {
    uint32_t flag = xtr_u8(p, at++);
    if (flag < 128) {
      uint64_t n = (uint64_t)(flag + 1) * (uint64_t)unit;
      append_bytes(&p, at, std::min(n, room), px);
      room -= std::min(n, room);
      at += n;
    } else {
      uint64_t n = std::min((257 - flag) * (uint64_t)unit, room);
      grow(px, n);
      uint8_t* to = px->data + px->length;
      if (unit == 1) {
        std::memset(to, (int)xtr_u8(p, at), (size_t)n);
      } else {
        for (uint64_t k = 0; k < n; k++) to[k] = (uint8_t)xtr_u8(p, at + k % (uint64_t)unit);
      }
      px->length += n;
      room -= n;
      at += (uint64_t)unit;
    }
  }
  return end;
}

uint64_t xtr_pict_bitmap(const uint8_t* pict, uint64_t length, uint64_t pos, int op,
                         PictBitmap* bm) {
  Pict p{pict, length};
  *bm = PictBitmap{};
  bool direct = op == 0x9A || op == 0x9B;
  if (direct) pos += 4;  // base address
  uint32_t row_bytes = xtr_u16(p, pos);
  PictRect bounds{xtr_s16(p, pos + 2), xtr_s16(p, pos + 4), xtr_s16(p, pos + 6),
                  xtr_s16(p, pos + 8)};
  pos += 10;
  bm->pixel_size = 1;
  bm->component_count = 1;
  if (row_bytes & 0x8000) {
    bm->pack_type = (int)xtr_u16(p, pos + 2);
    bm->pixel_size = (int)xtr_u16(p, pos + 18);
    bm->component_count = (int)xtr_u16(p, pos + 20);
    pos += 36;
    if (!direct) {
      pos = xtr_read_colour_table(p, pos, XTR_INDEX_BY_FLAGS, bm->defined, bm->colours);
      bm->has_colour_table = 1;
    }
  }
  pos += 8;  // source rectangle
  bm->dest = PictRect{xtr_s16(p, pos), xtr_s16(p, pos + 2), xtr_s16(p, pos + 4), xtr_s16(p, pos + 6)};
  pos += 8 + 2;  // and the transfer mode
  if (op == 0x91 || op == 0x99 || op == 0x9B) pos += xtr_u16(p, pos);  // mask region

  int width = bounds.right - bounds.left;
  int height = bounds.bottom - bounds.top;
  if (width < 0 || height < 0 || width > XTR_PICT_MAX_SIDE || height > XTR_PICT_MAX_SIDE)
    xtr_fail("a picture has a strange size (%d x %d)", width, height);
  bm->width = width;
  bm->height = height;
  bm->row_count = height;
  bm->row_start = (uint64_t*)xtr_alloc(sizeof(uint64_t) * (uint64_t)height);
  bm->row_length = (uint64_t*)xtr_alloc(sizeof(uint64_t) * (uint64_t)height);

  uint64_t n = row_bytes & 0x3FFF;
  bool packed = op >= 0x98 && n >= 8 && bm->pack_type != 1;
  int unit = bm->pixel_size == 16 ? 2 : 1;
  PictPixels px{};
  for (int y = 0; y < height; y++) {
    bm->row_start[y] = px.length;
    if (packed) {
      pos = xtr_unpack_row(pict, length, pos, n > 250, unit, n, &px);
    } else {
      uint64_t inside = pos < length ? length - pos : 0;
      append_bytes(&p, pos, n < inside ? n : inside, &px);
      pos += n;
    }
    bm->row_length[y] = px.length - bm->row_start[y];
  }
  bm->pixels = px.data ? px.data : (uint8_t*)xtr_alloc(1);
  bm->pixel_length = px.length;
  return pos;
}

int xtr_pixel_index(const PictBitmap* bm, int x, int y) {
  if (y < 0 || y >= bm->row_count || x < 0) return 0;
  int size = bm->pixel_size;
  if (size == 8) return row_byte(bm, y, (uint64_t)x);
  if (size != 1 && size != 2 && size != 4) return 0;
  int per_byte = 8 / size;
  uint8_t b = row_byte(bm, y, (uint64_t)(x / per_byte));
  return (b >> (8 - size * (x % per_byte + 1))) & ((1 << size) - 1);
}

PictRgb xtr_pixel_rgb(const PictBitmap* bm, int x, int y) {
  PictRgb black{0, 0, 0};
  int size = bm->pixel_size;
  if (size == 1 || size == 2 || size == 4 || size == 8) {
    int index = xtr_pixel_index(bm, x, y);
    if (bm->has_colour_table) {
      if (index < 256 && bm->defined[index])
        return PictRgb{bm->colours[index][0], bm->colours[index][1], bm->colours[index][2]};
      return black;
    }
    if (size == 1) return index == 0 ? PictRgb{255, 255, 255} : black;
    uint8_t grey = (uint8_t)(index * 17);
    return PictRgb{grey, grey, grey};
  }
  if (y < 0 || y >= bm->row_count || x < 0) return black;
  uint64_t ux = (uint64_t)x, w = (uint64_t)bm->width;
  if (size == 16) {
    uint32_t v = (uint32_t)row_byte(bm, y, 2 * ux) << 8 | row_byte(bm, y, 2 * ux + 1);
    return PictRgb{(uint8_t)(((v >> 10) & 31) * 255 / 31), (uint8_t)(((v >> 5) & 31) * 255 / 31),
                   (uint8_t)((v & 31) * 255 / 31)};
  }
  if (size == 32) {
    if (bm->component_count == 3 || bm->component_count == 4) {
      uint64_t at = bm->component_count == 4 ? ux + w : ux;  // planes; skip alpha
      return PictRgb{row_byte(bm, y, at), row_byte(bm, y, at + w), row_byte(bm, y, at + 2 * w)};
    }
    return PictRgb{row_byte(bm, y, 4 * ux + 1), row_byte(bm, y, 4 * ux + 2),
                   row_byte(bm, y, 4 * ux + 3)};
  }
  return black;
}

// 1. The frame and, for a canvas, its size. 2. The version and the first
// opcode. 3. The opcode loop: bitmaps are decoded (captured, painted), every
// other opcode is stepped over by its data length (in version 2 rounded up
// to an even offset), until the end opcode or the end of the picture.
const char* xtr_pict_walk(const uint8_t* pict, uint64_t length, PictBitmap* capture,
                          bool* captured, RgbCanvas* canvas) {
  Pict p{pict, length};
  if (captured) *captured = false;
  auto frame_field = [&](uint64_t at) { return at + 2 <= length ? xtr_s16(p, at) : 0; };
  PictRect frame{frame_field(2), frame_field(4), frame_field(6), frame_field(8)};

  if (canvas) {
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    if (w > XTR_PICT_MAX_SIDE || h > XTR_PICT_MAX_SIDE) return "picture too large";
    canvas->width = w;
    canvas->height = h;
    canvas->rgb = (uint8_t*)xtr_alloc((uint64_t)w * (uint64_t)h * 3);
    std::memset(canvas->rgb, 255, (size_t)w * (size_t)h * 3);
  }

  bool v2 = length >= 14 && pict[10] == 0x00 && pict[11] == 0x11 && pict[12] == 0x02 &&
            pict[13] == 0xFF;
  uint64_t opsize = v2 ? 2 : 1;
  uint64_t pos = v2 ? 14 : (xtr_u8(p, 10) == 0x11 && xtr_u8(p, 11) == 0x01 ? 12 : 10);
  if (pos + opsize > length) return NO_BITMAP_OPS;

  bool keep = capture != nullptr;  // the first bitmap is still wanted
  int bitmaps = 0;
  while (pos + opsize <= length) {
    int op = v2 ? (int)xtr_u16(p, pos) : (int)pict[pos];
    pos += opsize;
    if (op == 0xFF) break;
    if (xtr_pict_is_bitmap(op)) {
      // A bitmap that is neither captured nor needed any more is released
      // once painted, so pictures of many bitmaps cost the memory of one.
      int mark = xtr_mark();
      PictBitmap bm;
      pos = xtr_pict_bitmap(pict, length, pos, op, &bm);
      bitmaps++;
      if (canvas) paint(&bm, &frame, canvas);
      if (keep) {
        *capture = bm;
        if (captured) *captured = true;
        keep = false;
      } else {
        xtr_release_to(mark);
      }
    } else {
      uint64_t data = 0;
      if (const char* text = xtr_pict_data_length(pict, length, pos, op, &data)) return text;
      pos += data;
    }
    if (v2) pos = xtr_pict_even(pos);
  }
  return bitmaps > 0 ? nullptr : NO_BITMAP_OPS;
}

const char* xtr_pict_indexed(const uint8_t* pict, uint64_t length, IndexedImage* image) {
  PictBitmap bm;
  bool captured = false;
  if (const char* text = xtr_pict_walk(pict, length, &bm, &captured, nullptr)) return text;
  if (!captured) return "no bitmap";
  if (bm.pixel_size != 1 && bm.pixel_size != 2 && bm.pixel_size != 4 && bm.pixel_size != 8)
    return "not indexed";
  *image = IndexedImage{};
  image->width = bm.width;
  image->height = bm.height;
  image->has_colour_table = bm.has_colour_table;
  std::memcpy(image->defined, bm.defined, sizeof image->defined);
  std::memcpy(image->colours, bm.colours, sizeof image->colours);
  image->pixels = (int*)xtr_alloc(sizeof(int) * (uint64_t)bm.width * (uint64_t)bm.height);
  int* to = image->pixels;
  for (int y = 0; y < bm.height; y++)
    for (int x = 0; x < bm.width; x++) *to++ = xtr_pixel_index(&bm, x, y);
  return nullptr;
}
