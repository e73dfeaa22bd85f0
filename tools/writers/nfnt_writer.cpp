// Writing 'NFNT' resources (format notes in nfnt_writer.h).
#include "nfnt_writer.h"

#include <algorithm>

namespace {

void put16(std::vector<uint8_t>* b, int v) {
  b->push_back((uint8_t)((unsigned)v >> 8));
  b->push_back((uint8_t)v);
}

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool nfnt_write(const NfntFont& font, std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  // The strike's height. Both parts must be non-negative and their sum 1..127.
  const int height = font.ascent + font.descent;
  if (font.ascent < 0 || font.descent < 0 || height < 1 || height > 127)
    return fail(error, "the font's height is out of range");
  int first = -1, last = -1;
  // first and last are the lowest and highest present codes. Absent codes between them keep null
  // slots.
  for (int c = 0; c < 256; c++)
    if (font.glyph[c].present) {
      if (first < 0) first = c;
      last = c;
    }
  // A single code would give last == first, which nfnt_read refuses.
  if (first < 0 || last == first) return fail(error, "a font needs at least two characters");
  const int slots = last - first + 3;

  // Slots in order, the missing glyph and the closing slot last.
  std::vector<const NfntGlyph*> slot(slots, nullptr);
  for (int c = first; c <= last; c++) slot[c - first] = font.glyph[c].present ? &font.glyph[c] : nullptr;
  // The missing glyph sits at index last - first + 1. When absent, it stays null and ends up with
  // zero width and 0xFFFF.
  slot[last - first + 1] = font.missing.present ? &font.missing : nullptr;

  int kern_max = 0, widest = 0, strike_width = 0;
  // This loop covers the missing glyph but not the closing slot. Because kern_max starts at 0, it
  // ends as 0 or the most negative x offset, which keeps every x_offset - kern_max at 0 or above.
  for (int i = 0; i < slots - 1; i++) {
    const NfntGlyph* g = slot[i];
    if (!g) continue;
    if (g->width < 0 || g->ink.size() != (size_t)g->width * height)
      return fail(error, "a glyph's image does not match its width");
    if (g->advance < 0 || g->advance > 255) return fail(error, "an advance does not fit a byte");
    kern_max = std::min(kern_max, g->x_offset);
    widest = std::max(widest, g->advance);
    strike_width += g->width;
  }
  int rect_width = 0;
  for (int i = 0; i < slots - 1; i++) {
    const NfntGlyph* g = slot[i];
    if (!g) continue;
    if (g->x_offset - kern_max > 255) return fail(error, "an offset does not fit a byte");
    // The columns from the leftmost possible pen offset to the far edge of any image. With
    // kern_max -2, a glyph at x offset 1 and width 5 reaches 1 + 2 + 5 = 8.
    rect_width = std::max(rect_width, g->x_offset - kern_max + g->width);
  }
  // At least one word, so a font whose images are all zero columns wide still has a strike. 20
  // columns give 2 words, and 512 words allow 8192 columns.
  const int row_words = std::max(1, (strike_width + 15) / 16);
  if (row_words > 512) return fail(error, "the strike is too wide");

  // The strike and the location table.
  std::vector<uint8_t> strike((size_t)row_words * 2 * height, 0);
  std::vector<int> location(slots, 0);
  int column = 0;
  for (int i = 0; i < slots - 1; i++) {
    // Each slot starts where the previous image ended, so a null slot repeats the column and reads
    // back as zero width.
    location[i] = column;
    const NfntGlyph* g = slot[i];
    if (!g) continue;
    for (int y = 0; y < height; y++)
      for (int x = 0; x < g->width; x++)
        if (g->ink[(size_t)y * g->width + x]) {
          const int px = column + x;
          strike[(size_t)y * row_words * 2 + px / 8] |= (uint8_t)(0x80 >> (px % 8));
        }
    column += g->width;
  }
  location[slots - 1] = column;

  // The offset/width table follows the header, the strike and the location table. Its position is
  // stored in words counted from offset 16, and it must fit one 16-bit word.
  const size_t ow_at = 26 + strike.size() + 2 * (size_t)slots;
  const size_t ow_loc = (ow_at - 16) / 2;
  if (ow_loc > 0xFFFF) return fail(error, "the strike is too large");

  put16(out, 0x9000);
  put16(out, first);
  put16(out, last);
  put16(out, widest);
  put16(out, kern_max);
  put16(out, -font.descent);
  put16(out, rect_width);
  put16(out, height);
  put16(out, (int)ow_loc);
  put16(out, font.ascent);
  put16(out, font.descent);
  put16(out, font.leading);
  put16(out, row_words);
  out->insert(out->end(), strike.begin(), strike.end());
  for (int v : location) put16(out, v);
  for (int i = 0; i < slots; i++) {
    const NfntGlyph* g = i < slots - 1 ? slot[i] : nullptr;
    // The closing slot always gets 0xFFFF, and so does any null slot, including an absent missing
    // glyph.
    put16(out, g ? ((g->x_offset - kern_max) << 8) | g->advance : 0xFFFF);
  }
  return true;
}
