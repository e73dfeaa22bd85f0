// Reading text line by line, from an open file or from bytes in memory.
//
// Both sources behave exactly like fgets: a line ends after its LF or when
// the buffer is full, so a line longer than the buffer arrives in pieces,
// each read as a line of its own. The parsers of the artwork's text files
// take a TextLines, so the same code reads the files and the fuzzers' bytes.
#pragma once
#include <cstddef>
#include <cstdio>

struct TextLines {
  FILE* file;        // when set, lines come from the file
  const char* data;  // otherwise from these bytes
  size_t size;
  size_t pos;
};

TextLines cfg_lines_from_file(FILE* file);
TextLines cfg_lines_from_memory(const void* data, size_t size);

// Reads the next line into buf (capacity > 1 bytes, always terminated),
// keeping its line end. False when the source has no more bytes.
bool cfg_read_line(TextLines* lines, char* buf, size_t capacity);
