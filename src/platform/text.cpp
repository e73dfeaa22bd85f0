#include "platform/text.h"

#include <cstdio>
#include <cstring>

size_t plat_vformat(char* buf, size_t size, const char* fmt, va_list ap) {
  if (!buf || size == 0) return 0;
  int n = std::vsnprintf(buf, size, fmt, ap);
  if (n < 0) {
    buf[0] = '\0';
    return 0;
  }
  return (size_t)n < size ? (size_t)n : size - 1;
}

size_t plat_format(char* buf, size_t size, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  size_t n = plat_vformat(buf, size, fmt, ap);
  va_end(ap);
  return n;
}

size_t plat_copy(char* buf, size_t size, const char* src) {
  if (!buf || size == 0) return 0;
  if (!src) src = "";
  size_t n = std::strlen(src);
  if (n >= size) n = size - 1;
  std::memcpy(buf, src, n);
  buf[n] = '\0';
  return n;
}

void plat_chomp(char* line) {
  size_t n = std::strlen(line);
  while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
}

size_t plat_wrap_line(const char* text, size_t width, const char** next) {
  if (width == 0) width = 1;
  size_t n = 0;
  while (n < width && text[n] && text[n] != '\n') n++;
  size_t take = n, skip = n;
  if (text[n] == '\n') {
    skip = n + 1;
  } else if (n == width && text[n]) {
    // The last blank among the first width bytes; a blank first does not
    // count (it would make an empty line).
    size_t blank = 0;
    for (size_t i = width; i-- > 1;)
      if (text[i] == ' ') {
        blank = i;
        break;
      }
    if (blank > 0) {
      take = blank;
      skip = blank + 1;
    } else if (text[n] != ' ') {
      // A UTF-8 continuation byte is the middle of a letter; only ASCII text
      // without blanks (or a line of one long letter) is cut at width.
      while (take > 1 && (static_cast<unsigned char>(text[take]) & 0xC0) == 0x80) take--;
      skip = take;
    }
  }
  // The blanks that would start the next line are left out.
  while (text[skip] == ' ') skip++;
  *next = text + skip;
  return take;
}

size_t plat_wrap_text(char* buf, size_t size, const char* text, size_t width) {
  if (!buf || size == 0) return 0;
  size_t out = 0;
  const char* p = text ? text : "";
  while (*p && out + 1 < size) {
    const char* next;
    const size_t n = plat_wrap_line(p, width, &next);
    if (out > 0) buf[out++] = '\n';
    const size_t room = size - 1 - out;
    const size_t copy = n < room ? n : room;
    std::memcpy(buf + out, p, copy);
    out += copy;
    p = next;
  }
  buf[out] = '\0';
  return out;
}
