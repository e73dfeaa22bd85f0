// Strict reading of 'NFNT' resources for tests and tools.
#include "nfnt_reader.h"

#include <cstdio>

namespace {

int be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }
int sbe16(const uint8_t* p) { return (int16_t)(uint16_t)be16(p); }

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool nfnt_read(const uint8_t* data, size_t size, NfntParsed* out, std::string* error) {
  *out = NfntParsed{};
  // 26 bytes is the fixed header up to the strike. The negated descent at offset 10 is never read.
  if (size < 26) return fail(error, "shorter than the header");
  out->first = be16(data + 2);
  out->last = be16(data + 4);
  out->widest = be16(data + 6);
  // kern_max is the only signed header field: nfnt_write stores 0 or the most negative x offset
  // there.
  out->kern_max = sbe16(data + 8);
  out->rect_width = be16(data + 12);
  out->height = be16(data + 14);
  const int ow_loc = be16(data + 16);
  out->ascent = be16(data + 18);
  out->descent = be16(data + 20);
  out->leading = be16(data + 22);
  out->row_words = be16(data + 24);
  // At least two codes and none above 255; nfnt_write refuses fonts with a single code for the
  // same reason.
  if (out->last <= out->first || out->last > 255) return fail(error, "bad character range");
  if (out->height < 1 || out->row_words < 1) return fail(error, "empty strike");
  // One slot per code from first to last, then the missing glyph and the closing slot; first 65
  // and last 66 give 4.
  const size_t slots = (size_t)(out->last - out->first + 3);
  const size_t strike_bytes = (size_t)out->row_words * 2 * out->height;
  const size_t loc_at = 26 + strike_bytes;
  // The stored location counts words from offset 16. With a 20-byte strike and 4 slots, the
  // location table runs from 46 to 54, and a stored 19 gives 16 + 38 = 54, which passes the three
  // checks below.
  const size_t ow_at = 16 + 2 * (size_t)ow_loc;
  if (loc_at + 2 * slots > size) return fail(error, "location table past the end");
  if (ow_at < loc_at + 2 * slots) return fail(error, "offset/width table overlaps");
  if (ow_at + 2 * slots > size) return fail(error, "offset/width table past the end");
  out->strike_width = out->row_words * 16;
  out->strike.assign((size_t)out->strike_width * out->height, 0);
  // Unpacks one byte per pixel: pixel x of row y comes from byte x / 8 of that row, most
  // significant bit first.
  for (int y = 0; y < out->height; y++)
    for (int x = 0; x < out->strike_width; x++)
      out->strike[(size_t)y * out->strike_width + x] =
          (data[26 + (size_t)y * out->row_words * 2 + x / 8] >> (7 - x % 8)) & 1;
  for (size_t i = 0; i < slots; i++) {
    out->location.push_back(be16(data + loc_at + 2 * i));
    out->offset_width.push_back(be16(data + ow_at + 2 * i));
  }
  return true;
}

int nfnt_slot(const NfntParsed& font, int code) {
  const int missing = font.last - font.first + 1;
  // The missing glyph's index is last - first + 1, so its own value and the one after it always
  // lie in both tables.
  if (code < font.first || code > font.last) return missing;
  const int g = code - font.first;
  return font.offset_width[g] == 0xFFFF ? missing : g;
}

std::string nfnt_fnt_text(const NfntParsed& font) {
  char line[64];
  std::snprintf(line, sizeof line, "FONT %d %d %d\n", font.ascent, font.descent, font.height);
  std::string text = line;
  for (int code = 0; code < 256; code++) {
    const int g = nfnt_slot(font, code);
    // The high byte plus kern_max gives back the glyph's x offset as written, and the low byte is
    // its advance.
    const int ow = font.offset_width[g];
    std::snprintf(line, sizeof line, "%d %d %d %d\n", font.location[g],
                  font.location[g + 1] - font.location[g], font.kern_max + (ow >> 8), ow & 0xFF);
    text += line;
  }
  return text;
}
