#include "platform/path.h"

#include <SDL3/SDL.h>

#include <cstdarg>
#include <cstdio>

#include <sys/stat.h>
#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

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

const char* const PLAT_CANNOT_OPEN = "cannot open the file";
const char* const PLAT_NOT_REGULAR = "not a regular file";

bool plat_is_regular_file(const char* path, const char** why) {
  const char* unused;
  if (!why) why = &unused;
  struct stat st;
  if (stat(path, &st) != 0) {
    *why = PLAT_CANNOT_OPEN;
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = PLAT_NOT_REGULAR;
    return false;
  }
  return true;
}

FILE* plat_open_regular(const char* path, const char** why) {
  const char* unused;
  if (!why) why = &unused;
#if defined(_WIN32)
  // Windows has no named pipes among its files: a look first is enough.
  if (!plat_is_regular_file(path, why)) return nullptr;
  FILE* f = std::fopen(path, "rb");
  if (!f) *why = PLAT_CANNOT_OPEN;
  return f;
#else
  // O_NONBLOCK: a named pipe opens at once instead of waiting for a
  // writer; the look at what was opened then refuses it. A regular file
  // ignores the flag, which is cleared before reading all the same.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = PLAT_CANNOT_OPEN;
    return nullptr;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *why = PLAT_NOT_REGULAR;
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    *why = PLAT_CANNOT_OPEN;
    return nullptr;
  }
  FILE* f = fdopen(fd, "rb");
  if (!f) {
    close(fd);
    *why = PLAT_CANNOT_OPEN;
  }
  return f;
#endif
}

char* plat_read_text_file(const char* path, size_t* size, const char** why) {
  const char* unused;
  if (!why) why = &unused;
  *size = 0;
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    *why = PLAT_CANNOT_OPEN;
    return nullptr;
  }
  // One byte past the bound tells a file that is too long; the block grows
  // as the bytes come, so a short file costs a small block.
  size_t room = 4096, held = 0;
  char* text = (char*)SDL_malloc(room + 1);
  bool failed = !text;
  while (!failed) {
    if (held == room) {
      if (room > PLAT_TEXT_FILE_MAX) break;
      room = room * 2 > PLAT_TEXT_FILE_MAX + 1 ? PLAT_TEXT_FILE_MAX + 1 : room * 2;
      char* bigger = (char*)SDL_realloc(text, room + 1);
      if (!bigger) {
        failed = true;
        break;
      }
      text = bigger;
    }
    const size_t got = std::fread(text + held, 1, room - held, f);
    held += got;
    if (got == 0) {
      failed = std::ferror(f) != 0;
      break;
    }
  }
  std::fclose(f);
  if (failed || held > PLAT_TEXT_FILE_MAX) {
    SDL_free(text);
    *why = failed ? "cannot read the file" : "longer than 1 MB";
    return nullptr;
  }
  text[held] = '\0';
  *size = held;
  return text;
}
