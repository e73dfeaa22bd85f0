#include "gfx/text_scan.h"

#include <SDL3/SDL.h>

#include <cstring>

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
  if (p >= s->end || *p < '0' || *p > '9') return false;
  // Saturate rather than wrap: a damaged file may hold any number of digits.
  int64_t v = 0;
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
  return *len > 0;
}

bool gfx_scan_keyword(TextScan* s, const char* word) {
  const char* token;
  size_t len;
  return gfx_scan_token(s, &token, &len) && len == std::strlen(word) &&
         std::memcmp(token, word, len) == 0;
}

void gfx_scan_skip_line(TextScan* s) {
  while (s->p < s->end && *s->p != '\n') s->p++;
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

char* gfx_read_text_at(char (&path)[PLAT_PATH_BYTES], size_t* size, const char* folder,
                       const char* name_fmt, ...) {
  va_list ap;
  va_start(ap, name_fmt);
  const bool fits = plat_vjoin_path(path, folder, name_fmt, ap);
  va_end(ap);
  const char* why = PLAT_CANNOT_OPEN;
  char* text = fits ? plat_read_text_file(path, size, &why) : nullptr;
  if (text) return text;
  if (why == PLAT_CANNOT_OPEN)
    SDL_Log("cannot open %s", path);
  else
    SDL_Log("cannot read %s: %s", path, why);
  return nullptr;
}
