// Format notes.
//
// A 'STR#' string list: a u16 count, then each string as a length byte and
// that many bytes (Pascal strings), one after another.
//
// The 'VoPr' record of stored settings and high scores (big-endian):
//
//   +256 volume (s16)       +260 music (s16)
//   +262 + 256i   name i (i = 0..9): a length byte, then the characters
//   +2822 + 4i    score i (u32)
//   +2862 + 2i    wave of entry i (s16)
//
// scores.txt separates its fields with tabs and its rows with line feeds, so
// those bytes (and NUL, which would end the name early for the reader)
// cannot stand inside a name: they become blanks, or one damaged name would
// make the whole file unreadable.
#include "extract/convert_other.h"
#include "extract/bytes.h"
#include "extract/run.h"

void xtr_str_list_to_text(const uint8_t* data, uint64_t size, GrowBuffer* text) {
  const XtrBytes r{data, size};
  uint32_t count = size > 1 ? xtr_u16(r, 0) : 0;
  uint64_t pos = 2;
  for (uint32_t i = 0; i < count; i++) {
    uint32_t length = xtr_u8(r, pos);
    if (xtr_holds(r, pos + 1, length)) xtr_buf_append(text, data + pos + 1, length);
    xtr_buf_append(text, "\n", 1);
    pos += 1 + (uint64_t)length;
  }
}

void xtr_scores_to_text(const uint8_t* data, uint64_t size, const char* name) {
  const XtrBytes r{data, size};
  int mark = xtr_mark();
  GrowBuffer text = {};
  xtr_buf_format(&text, "volume %d\nmusic %d\n", size >= 258 ? xtr_s16(r, 256) : 0,
                 size >= 262 ? xtr_s16(r, 260) : 0);
  for (int i = 0; i < 10; i++) {
    uint64_t at = 262 + 256 * (uint64_t)i;
    uint32_t length = xtr_u8(r, at);
    if (xtr_holds(r, at, 1 + (uint64_t)length)) {
      char name_bytes[256];
      for (uint32_t k = 0; k < length; k++) {
        char c = (char)data[at + 1 + k];
        name_bytes[k] = c == '\t' || c == '\n' || c == '\r' || c == '\0' ? ' ' : c;
      }
      xtr_buf_append(&text, name_bytes, length);
    }
    uint64_t score_at = 2822 + 4 * (uint64_t)i, wave_at = 2862 + 2 * (uint64_t)i;
    uint32_t score = xtr_holds(r, score_at, 4) ? xtr_u32(r, score_at) : 0;
    int wave = xtr_holds(r, wave_at, 2) ? xtr_s16(r, wave_at) : 0;
    xtr_buf_format(&text, "\t%u\t%d\n", score, wave);
  }
  xtr_write_file(name, text.data, text.length);
  xtr_release_to(mark);
}
