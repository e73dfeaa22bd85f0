/*
 * Makes the two kinds of line source and reads one line from either: a file through fgets, bytes
 * in memory by copying from pos, which moves past each line.
 */
#include "settings/text_lines.h"

#include <cstring>

TextLines cfg_lines_from_file(FILE* file) {
  TextLines t{};
  t.file = file;
  return t;
}

TextLines cfg_lines_from_memory(const void* data, size_t size) {
  TextLines t{};
  t.data = static_cast<const char*>(data);
  t.size = data ? size : 0;
  return t;
}

bool cfg_read_line(TextLines* lines, char* buf, size_t capacity) {
  if (capacity < 2) return false;
  if (lines->file) return std::fgets(buf, (int)capacity, lines->file) != nullptr;
  if (lines->pos >= lines->size) return false;
  const char* start = lines->data + lines->pos;
  size_t left = lines->size - lines->pos;
  // With capacity 4, "ab\ncd" gives "ab\n", then "cd".
  size_t n = left < capacity - 1 ? left : capacity - 1;
  if (const void* lf = std::memchr(start, '\n', n)) n = (size_t)((const char*)lf - start) + 1;
  std::memcpy(buf, start, n);
  buf[n] = '\0';
  lines->pos += n;
  return true;
}
