#include "platform/path.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Appends the formatted text at out + used; false when the whole path would
// not fit. The formatter cuts at the buffer's end, so the text is formatted
// into a buffer one byte longer, where a cut shows as a full buffer.
bool append(char (&out)[PLAT_PATH_BYTES], size_t used, const char* fmt, va_list ap) PLAT_PRINTF(3, 0);
bool append(char (&out)[PLAT_PATH_BYTES], size_t used, const char* fmt, va_list ap) {
  char wide[PLAT_PATH_BYTES + 1];
  const size_t n = plat_vformat(wide, sizeof wide - used, fmt, ap);
  plat_copy(out + used, PLAT_PATH_BYTES - used, wide);
  return used + n < PLAT_PATH_BYTES;
}

}  // namespace

bool plat_path(char (&out)[PLAT_PATH_BYTES], const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const bool fits = append(out, 0, fmt, ap);
  va_end(ap);
  return fits;
}

bool plat_vjoin_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name_fmt,
                     va_list ap) {
  const size_t used = plat_format(out, sizeof out, "%s/", folder);
  // The folder and its slash filled the buffer: the name cannot follow.
  if (used + 1 >= PLAT_PATH_BYTES) return false;
  return append(out, used, name_fmt, ap);
}

bool plat_join_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name_fmt, ...) {
  va_list ap;
  va_start(ap, name_fmt);
  const bool fits = plat_vjoin_path(out, folder, name_fmt, ap);
  va_end(ap);
  return fits;
}

bool plat_file_exists(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}
