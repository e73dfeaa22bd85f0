#include "platform/path.h"

#include <SDL3/SDL.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include <sys/stat.h>

#include "platform/log.h"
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

namespace {

// Why an open (or a look) at path failed, from errno: a missing file is
// told from a link to nothing, and both from a refusal.
const char* open_failure(const char* path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: {
#if !defined(_WIN32)
      // Something is there, but following it leads nowhere.
      struct stat st;
      if (lstat(path, &st) == 0) return PLAT_DANGLING_LINK;
#else
      (void)path;
#endif
      return PLAT_CANNOT_OPEN;
    }
    case EACCES:
    case EPERM:
      return PLAT_NO_PERMISSION;
    default:
      return PLAT_OPEN_REFUSED;
  }
}

void note_special_file(const char* path) {
  if (plat_special_files.count++ == 0)
    plat_copy(plat_special_files.first, sizeof plat_special_files.first, path);
}

}  // namespace

const char* const PLAT_CANNOT_OPEN = "cannot open the file";
const char* const PLAT_NOT_REGULAR = "not a regular file";
const char* const PLAT_DANGLING_LINK = "a link to a file that is not there";
const char* const PLAT_NO_PERMISSION = "permission denied";
const char* const PLAT_OPEN_REFUSED = "the system refused to open it";
const char* const PLAT_CANNOT_READ = "cannot read the file";
const char* const PLAT_TOO_LONG = "too long";
const char* const PLAT_TEXT_TOO_LONG = "longer than 1 MB";

PlatSpecialFiles plat_special_files;

bool plat_file_exists(const char* path) {
  FILE* f = plat_open_regular(path);
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool plat_file_present(const char* path) {
  struct stat st;
#if defined(_WIN32)
  return stat(path, &st) == 0;
#else
  return lstat(path, &st) == 0;
#endif
}

bool plat_is_regular_file(const char* path, const char** why) {
  const char* unused;
  if (!why) why = &unused;
  struct stat st;
  if (stat(path, &st) != 0) {
    *why = open_failure(path, errno);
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
  if (!plat_is_regular_file(path, why)) {
    if (*why == PLAT_NOT_REGULAR) note_special_file(path);
    return nullptr;
  }
  FILE* f = std::fopen(path, "rb");
  if (!f) *why = open_failure(path, errno);
  return f;
#else
  // A look first: a device is never opened at all (opening some has
  // effects of its own).
  if (!plat_is_regular_file(path, why)) {
    if (*why == PLAT_NOT_REGULAR) note_special_file(path);
    return nullptr;
  }
  // O_NONBLOCK: a named pipe put in the file's place since the look opens
  // at once instead of waiting for a writer; the look at what was opened
  // then refuses it. A regular file ignores the flag, which is cleared
  // before reading all the same.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = open_failure(path, errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    *why = PLAT_NOT_REGULAR;
    note_special_file(path);
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    *why = PLAT_OPEN_REFUSED;
    return nullptr;
  }
  FILE* f = fdopen(fd, "rb");
  if (!f) {
    close(fd);
    *why = PLAT_OPEN_REFUSED;
  }
  return f;
#endif
}

void plat_log_cannot_load(const char* path, const char* why) {
  plat_log("cannot load %s: %s", path, why);
}

namespace {

// An SDL stream over a FILE* opened by plat_open_regular: SDL opens files
// itself with a plain fopen, which would wait for a named pipe's writer.
int64_t file_tell(FILE* f) {
#if defined(_WIN32)
  return _ftelli64(f);
#else
  return (int64_t)ftello(f);
#endif
}

bool file_seek(FILE* f, int64_t offset, int whence) {
#if defined(_WIN32)
  return _fseeki64(f, offset, whence) == 0;
#else
  return fseeko(f, (off_t)offset, whence) == 0;
#endif
}

Sint64 SDLCALL io_size(void* userdata) {
  FILE* f = static_cast<FILE*>(userdata);
  const int64_t at = file_tell(f);
  if (at < 0 || !file_seek(f, 0, SEEK_END)) return -1;
  const int64_t end = file_tell(f);
  return file_seek(f, at, SEEK_SET) ? end : -1;
}

Sint64 SDLCALL io_seek(void* userdata, Sint64 offset, SDL_IOWhence whence) {
  FILE* f = static_cast<FILE*>(userdata);
  const int from = whence == SDL_IO_SEEK_SET ? SEEK_SET : whence == SDL_IO_SEEK_CUR ? SEEK_CUR : SEEK_END;
  if (!file_seek(f, offset, from)) {
    SDL_SetError("cannot seek in the file");
    return -1;
  }
  return file_tell(f);
}

size_t SDLCALL io_read(void* userdata, void* ptr, size_t size, SDL_IOStatus* status) {
  FILE* f = static_cast<FILE*>(userdata);
  const size_t got = std::fread(ptr, 1, size, f);
  if (got < size) *status = std::ferror(f) ? SDL_IO_STATUS_ERROR : SDL_IO_STATUS_EOF;
  return got;
}

size_t SDLCALL io_write(void*, const void*, size_t, SDL_IOStatus* status) {
  *status = SDL_IO_STATUS_READONLY;
  return 0;
}

bool SDLCALL io_close(void* userdata) { return std::fclose(static_cast<FILE*>(userdata)) == 0; }

}  // namespace

SDL_IOStream* plat_io_open_regular(const char* path, const char** why) {
  FILE* f = plat_open_regular(path, why);
  if (!f) return nullptr;
  SDL_IOStreamInterface iface;
  SDL_INIT_INTERFACE(&iface);
  iface.size = io_size;
  iface.seek = io_seek;
  iface.read = io_read;
  iface.write = io_write;
  iface.close = io_close;
  SDL_IOStream* io = SDL_OpenIO(&iface, f);
  if (!io) {
    std::fclose(f);
    if (why) *why = PLAT_OPEN_REFUSED;
  }
  return io;
}

char* plat_read_file(const char* path, size_t max_bytes, size_t* size, const char** why) {
  const char* unused;
  if (!why) why = &unused;
  *size = 0;
  FILE* f = plat_open_regular(path, why);
  if (!f) return nullptr;
  // One byte past the bound tells a file that is too long; the block grows
  // as the bytes come, so a short file costs a small block.
  size_t room = 4096, held = 0;
  char* text = (char*)SDL_malloc(room + 1);
  bool failed = !text;
  while (!failed) {
    if (held == room) {
      if (room > max_bytes) break;
      room = room * 2 > max_bytes + 1 ? max_bytes + 1 : room * 2;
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
  if (failed || held > max_bytes) {
    SDL_free(text);
    *why = failed ? PLAT_CANNOT_READ : PLAT_TOO_LONG;
    return nullptr;
  }
  text[held] = '\0';
  *size = held;
  return text;
}

char* plat_read_text_file(const char* path, size_t* size, const char** why) {
  const char* unused;
  if (!why) why = &unused;
  char* text = plat_read_file(path, PLAT_TEXT_FILE_MAX, size, why);
  if (!text && *why == PLAT_TOO_LONG) *why = PLAT_TEXT_TOO_LONG;
  return text;
}
