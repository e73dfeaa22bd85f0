/*
 * Reads numbers and words from a buffer in memory, moving the scanner's p forward and never
 * looking at or past end, so no terminator is needed. gfx_scan_field is built on gfx_scan_int.
 * When a field is refused, it keeps a copy of the scanner taken just before the number, and
 * gfx_scan_fault turns that copy into "line N: " followed by the reason. gfx_read_text_at joins
 * the path, reads the whole file and logs why when it cannot.
 */
#include "gfx/text_scan.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/log.h"

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

void gfx_scan_space(TextScan* s) {
  while (s->p < s->end && is_space(*s->p)) s->p++;
}

bool gfx_scan_word(TextScan* s, const char* word) {
  const char* p = s->p;
  // Works on a local pointer, so a mismatch leaves s->p where it was.
  for (; *word; word++, p++)
    if (p >= s->end || *p != *word) return false;
  s->p = p;
  return true;
}

bool gfx_scan_int(TextScan* s, int32_t* out) {
  gfx_scan_space(s);
  const char* p = s->p;
  bool negative = false;
  if (p < s->end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // A sign with no digit after it fails, but the whitespace skipped at the start stays consumed.
  if (p >= s->end || *p < '0' || *p > '9') return false;
  // Saturate rather than wrap: a damaged file may hold any number of digits.
  int64_t v = 0;
  // Once v passes INT32_MAX, further digits are still read over but no longer added in, so the
  // int64 cannot overflow. For example, "99999999999" stops growing at 9999999999 and clamps to
  // INT32_MAX, while "-2147483648" reaches exactly INT32_MIN.
  for (; p < s->end && *p >= '0' && *p <= '9'; p++)
    if (v <= INT32_MAX) v = v * 10 + (*p - '0');
  if (negative) v = -v;
  *out = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int32_t)v;
  s->p = p;
  return true;
}

bool gfx_scan_token(TextScan* s, const char** word, size_t* len) {
  gfx_scan_space(s);
  const char* start = s->p;
  while (s->p < s->end && !is_space(*s->p)) s->p++;
  *word = start;
  *len = (size_t)(s->p - start);
  // This is false when only whitespace or nothing is left.
  return *len > 0;
}

bool gfx_scan_keyword(TextScan* s, const char* word) {
  const char* token;
  size_t len;
  // A token that does not match is still consumed.
  return gfx_scan_token(s, &token, &len) && len == std::strlen(word) &&
         std::memcmp(token, word, len) == 0;
}

void gfx_scan_skip_line(TextScan* s) {
  while (s->p < s->end && *s->p != '\n') s->p++;
  // Steps over the '\n' itself, so the next read starts on the following line.
  if (s->p < s->end) s->p++;
}

bool gfx_scan_line(TextScan* s, const char** line, size_t* len) {
  if (s->p >= s->end) return false;
  const char* start = s->p;
  gfx_scan_skip_line(s);
  const char* stop = s->p;
  while (stop > start && (stop[-1] == '\n' || stop[-1] == '\r')) stop--;
  *line = start;
  *len = (size_t)(stop - start);
  return true;
}

int gfx_scan_line_number(const TextScan* s) {
  TextScan at = *s;
  gfx_scan_space(&at);
  int line = 1;
  // The c guard covers a scanner begun on null data, whose begin is null.
  for (const char* c = at.begin; c && c < at.p; c++) line += *c == '\n' ? 1 : 0;
  return line;
}

bool gfx_scan_at_end(const TextScan* s) {
  TextScan at = *s;
  gfx_scan_space(&at);
  return at.p >= at.end;
}

void gfx_scan_fault(const TextScan* s, TextFault* fault, const char* fmt, ...) {
  if (!fault) return;
  const size_t n = plat_format(fault->text, sizeof fault->text, "line %d: ", gfx_scan_line_number(s));
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(fault->text + n, sizeof fault->text - n, fmt, ap);
  va_end(ap);
}

bool gfx_scan_field(TextScan* s, int32_t* out, int32_t lo, int32_t hi, TextFault* fault,
                    const char* what_fmt, ...) {
  gfx_scan_space(s);
  // The copy is taken after the whitespace, so the reported line and the word shown are the
  // field's own.
  const TextScan at = *s;
  int32_t v = 0;
  const bool read = gfx_scan_int(s, &v);
  if (read && v >= lo && v <= hi) {
    *out = v;
    return true;
  }
  if (!fault) return false;
  char what[64];
  va_list ap;
  va_start(ap, what_fmt);
  plat_vformat(what, sizeof what, what_fmt, ap);
  va_end(ap);
  if (read)
    gfx_scan_fault(&at, fault, "%s %ld is outside %ld..%ld", what, (long)v, (long)lo, (long)hi);
  else if (gfx_scan_at_end(&at))
    plat_format(fault->text, sizeof fault->text, "the file ends before %s", what);
  else {
    // What stands there instead, as far as it goes (at most 16 bytes, the
    // unprintable ones as "?"): the place is then easy to find.
    TextScan token = at;
    const char* word;
    size_t len;
    gfx_scan_token(&token, &word, &len);
    char shown[17];
    size_t n = 0;
    // Copies at most 16 bytes and turns '"' into '?', so the quotes around the word in the message
    // stay the only ones.
    for (; n < len && n < sizeof shown - 1; n++)
      shown[n] = word[n] >= 0x20 && word[n] < 0x7F && word[n] != '"' ? word[n] : '?';
    shown[n] = '\0';
    gfx_scan_fault(&at, fault, "%s is \"%s\", not a number", what, shown);
  }
  return false;
}

char* gfx_read_text_at(char (&path)[PLAT_PATH_BYTES], size_t* size, const char* folder,
                       const char* name_fmt, ...) {
  va_list ap;
  va_start(ap, name_fmt);
  const bool fits = plat_vjoin_path(path, folder, name_fmt, ap);
  va_end(ap);
  // Starts as PLAT_CANNOT_OPEN, so a path too long to join logs "cannot open". The reasons are
  // compared as pointers.
  const char* why = PLAT_CANNOT_OPEN;
  char* text = fits ? plat_read_text_file(path, size, &why) : nullptr;
  if (text) return text;
  if (why == PLAT_CANNOT_OPEN)
    plat_log("cannot open %s", path);
  else if (why == PLAT_CANNOT_READ || why == PLAT_TEXT_TOO_LONG)
    plat_log("cannot read %s: %s", path, why);
  else
    plat_log("cannot open %s: %s", path, why);
  return nullptr;
}
