// Reading 'NFNT' resources back, strictly, for tests and tools: every table
// must lie inside the resource (the layout is described in nfnt_writer.h).
// It is written apart from the writer so that each checks the other.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct NfntParsed {
  int first = 0, last = 0;
  int widest = 0, kern_max = 0, rect_width = 0, height = 0;
  int ascent = 0, descent = 0, leading = 0, row_words = 0;
  std::vector<int> location;       // last - first + 3 values
  std::vector<int> offset_width;   // last - first + 3 values
  int strike_width = 0;            // row_words x 16
  std::vector<uint8_t> strike;     // strike_width x height, 1 = ink
};

bool nfnt_read(const uint8_t* data, size_t size, NfntParsed* out, std::string* error);

// The glyph slot that draws code: its own, or the missing glyph's when the
// code is outside first..last or marked 0xFFFF.
int nfnt_slot(const NfntParsed& font, int code);

// The font as the artwork's .fnt text: the header and 256 lines.
std::string nfnt_fnt_text(const NfntParsed& font);
