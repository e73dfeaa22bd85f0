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
