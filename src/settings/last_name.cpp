/*
 * Reads and writes last-name.txt in a given folder. Reading loads the whole file and keeps its
 * first line through cfg_parse_last_name. Writing formats the name with cfg_format_last_name and
 * replaces the file through cfg_replace_file.
 */
#include "settings/last_name.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/path.h"
#include "platform/text.h"
#include "settings/file_write.h"
#include "settings/scores.h"

namespace {

constexpr const char* FILE_NAME = "last-name.txt";

}  // namespace

void cfg_parse_last_name(const char* data, size_t size, char* out, size_t out_size) {
  // The first line, its control bytes (CR, tabs, NUL) left out.
  size_t n = 0;
  // Stops at the first LF, at the caller's buffer or at the name limit, each leaving room for the
  // terminator; for example, "A\tB\r\n" keeps "AB".
  for (size_t i = 0; i < size && data[i] != '\n' && n + 1 < out_size && n < HIGH_SCORE_NAME_BYTES - 1;
       i++)
    if ((unsigned char)data[i] >= 32) out[n++] = data[i];
  out[n] = '\0';
}

void cfg_read_last_name(const char* folder, char* out, size_t size) {
  out[0] = '\0';
  char path[PLAT_PATH_BYTES];
  // A folder path too long to join leaves out empty.
  if (!plat_join_path(path, folder, "%s", FILE_NAME)) return;
  size_t length = 0;
  char* text = plat_read_text_file(path, &length);
  if (!text) return;
  cfg_parse_last_name(text, length, out, size);
  SDL_free(text);
}

size_t cfg_format_last_name(const char* name, char* out, size_t out_size) {
  return plat_format(out, out_size, "%.63s\n", name);
}

void cfg_write_last_name(const char* folder, const char* name) {
  char text[HIGH_SCORE_NAME_BYTES + 1];
  const size_t n = cfg_format_last_name(name, text, sizeof text);
  char path[PLAT_PATH_BYTES];
  if (plat_join_path(path, folder, "%s", FILE_NAME)) cfg_replace_file(path, text, n);
}
