// Format notes. An 'NFNT' bitmap font resource (all numbers big-endian):
//
//   +2  first character      +4  last character     +8  kern maximum (s16)
//   +14 strike height        +16 where the offset/width table is, counted in
//                                16-bit words from this field itself
//   +18 ascent               +20 descent            +24 strike width in words
//   +26 the strike: one bit per pixel, the leftmost in the most significant
//       bit, (width in words x 2) bytes per row, strike height rows
//
// After the strike comes the location table: last - first + 3 u16 values,
// each glyph's first column in the strike (the next one's minus it is its
// width). The offset/width table has as many u16 values: the high byte is
// where the glyph starts relative to the pen (added to the kern maximum),
// the low byte how far the pen moves; 0xFFFF means "no glyph". Slot
// last - first + 1 is the missing glyph, drawn for every code the font does
// not cover, and the slot after it only closes the location table.
//
// The game's font format (.fnt) wants one line per character code 0..255,
// so the missing glyph is spelled out for every code without its own.
#include <cstring>

#include "extract/convert_other.h"
#include "extract/bytes.h"
#include "extract/run.h"

namespace {

const char BAD_FONT[] = "a font is not in the format I know";
// What the game's font reader takes: a strike at most 8192 pixels on a
// side, a glyph at most 1024 pixels off the pen.
constexpr int STRIKE_SIDE_MAX = 8192, GLYPH_STEP_MAX = 1024;

RgbPalette make_font_palette() {
  RgbPalette p{};
  p.colours[1][0] = p.colours[1][1] = p.colours[1][2] = 255;
  return p;
}

// Writes "<base>.bmp" from index bytes and "<base>.fnt" from the text.
void write_font_files(const char* base, int width, int height, const uint8_t* strike,
                      const void* fnt, uint64_t fnt_length) {
  char name[PLAT_PATH_BYTES];
  plat_format(name, sizeof name, "%s.bmp", base);
  xtr_write_bmp(name, width, height, strike, xtr_font_palette());
  plat_format(name, sizeof name, "%s.fnt", base);
  xtr_write_file(name, fnt, fnt_length);
}

}  // namespace

const RgbPalette* xtr_font_palette() {
  static const RgbPalette palette = make_font_palette();
  return &palette;
}

void xtr_nfnt_to_font(const uint8_t* data, uint64_t size, const char* base) {
  const XtrBytes r{data, size};
  int first = (int)xtr_u16(r, 2), last = (int)xtr_u16(r, 4);
  int kern_max = xtr_s16(r, 8);
  int height = (int)xtr_u16(r, 14);
  uint64_t ow_table = 16 + 2 * (uint64_t)xtr_u16(r, 16);
  int ascent = xtr_s16(r, 18), descent = xtr_s16(r, 20);
  int row_words = (int)xtr_u16(r, 24);
  int span = last - first;
  if (span < 1 || span > 297 || height < 1 || height > 128 || row_words < 1 || row_words > 512)
    xtr_fail(BAD_FONT);

  int mark = xtr_mark();
  const uint64_t row_bytes = 2 * (uint64_t)row_words;
  const uint64_t strike = 26;
  const uint64_t loc_table = strike + row_bytes * (uint64_t)height;
  const int slots = span + 3;
  const int missing = span + 1;

  int* location = (int*)xtr_alloc(sizeof(int) * (uint64_t)slots);
  int* offset_width = (int*)xtr_alloc(sizeof(int) * (uint64_t)slots);
  for (int i = 0; i < slots; i++) {
    location[i] = (int)xtr_u16(r, loc_table + 2 * (uint64_t)i);
    offset_width[i] = (int)xtr_u16(r, ow_table + 2 * (uint64_t)i);
  }
  offset_width[span + 2] = 0xFFFF;

  const int width = row_words * 16;
  uint8_t* pixels = (uint8_t*)xtr_alloc((uint64_t)width * (uint64_t)height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      uint32_t byte = xtr_u8(r, strike + row_bytes * (uint64_t)y + (uint64_t)(x / 8));
      pixels[(size_t)y * (size_t)width + (size_t)x] = (uint8_t)(byte >> (7 - x % 8) & 1);
    }

  // The game reads no glyph outside its strike, no pen offset beyond
  // GLYPH_STEP_MAX pixels and no ascent or descent beyond the strike's
  // largest side: a font that says otherwise is damaged, not written.
  if (ascent < -STRIKE_SIDE_MAX || ascent > STRIKE_SIDE_MAX || descent < -STRIKE_SIDE_MAX ||
      descent > STRIKE_SIDE_MAX)
    xtr_fail(BAD_FONT);
  GrowBuffer fnt = {};
  xtr_buf_format(&fnt, "FONT %d %d %d\n", ascent, descent, height);
  for (int code = 0; code < 256; code++) {
    int g = code >= first && code <= last ? code - first : missing;
    if (offset_width[g] == 0xFFFF) g = missing;
    const int x = location[g], w = location[g + 1] - location[g];
    const int offset = kern_max + (offset_width[g] >> 8);
    if (x < 0 || w < 0 || x + w > width || offset < -GLYPH_STEP_MAX || offset > GLYPH_STEP_MAX)
      xtr_fail(BAD_FONT);
    xtr_buf_format(&fnt, "%d %d %d %d\n", x, w, offset, offset_width[g] & 0xFF);
  }
  write_font_files(base, width, height, pixels, fnt.data, fnt.length);
  xtr_release_to(mark);
}

void xtr_write_embedded_font(const XtrBuiltinFont* font) {
  int mark = xtr_mark();
  const uint64_t stride = ((uint64_t)font->width + 7) / 8;
  uint8_t* pixels = (uint8_t*)xtr_alloc((uint64_t)font->width * (uint64_t)font->height);
  for (int y = 0; y < font->height; y++)
    for (int x = 0; x < font->width; x++)
      pixels[(size_t)y * (size_t)font->width + (size_t)x] =
          (uint8_t)(font->bits[stride * (uint64_t)y + (uint64_t)(x / 8)] >> (7 - x % 8) & 1);
  write_font_files(font->name, font->width, font->height, pixels, font->fnt_text, font->fnt_length);
  xtr_release_to(mark);
}
