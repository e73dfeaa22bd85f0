#include "platform/file_replace.h"

#include <SDL3/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "platform/path.h"

namespace {

// Names of new files: the process and a count, so that two programs (or
// two writes of one) never share one.
struct PlatReplaceState {
  unsigned next;
};
PlatReplaceState plat_replace_state;

// Tries this many names before giving up: each one taken is a leftover of a
// process that had the same id, or a name planted there.
constexpr int NEW_NAME_TRIES = 64;

unsigned long process_id() {
#if defined(_WIN32)
  return (unsigned long)_getpid();
#else
  return (unsigned long)getpid();
#endif
}

// A new, empty file that nothing else has opened: the create fails on any
// name already taken, a link or a pipe included, so nothing is followed.
int create_new(const char* path) {
#if defined(_WIN32)
  return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
#else
  return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
}

const char* errno_words() { return errno ? std::strerror(errno) : "write failed"; }

}  // namespace

PlatReplaceResult plat_replace_file(const char* path, const void* data, size_t size, bool durable,
                                    const char** why) {
  const char* unused;
  if (!why) why = &unused;
  char tmp[PLAT_PATH_BYTES];
  int fd = -1;
  for (int i = 0; i < NEW_NAME_TRIES && fd < 0; i++) {
    if (!plat_path(tmp, "%s.tmp-%lu-%u", path, process_id(), plat_replace_state.next++)) {
      *why = "path too long";
      return PLAT_REPLACE_NO_FILE;
    }
    errno = 0;
    fd = create_new(tmp);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    *why = errno_words();
    return PLAT_REPLACE_NO_FILE;
  }
#if defined(_WIN32)
  FILE* f = _fdopen(fd, "wb");
#else
  FILE* f = fdopen(fd, "wb");
#endif
  if (!f) {
    *why = errno_words();
#if defined(_WIN32)
    _close(fd);
#else
    close(fd);
#endif
    std::remove(tmp);
    return PLAT_REPLACE_NO_FILE;
  }

  // The first failure's reason: a full disk shows at the write, the flush,
  // the sync or the close.
  const char* reason = nullptr;
  auto failed = [&reason](bool bad) {
    if (bad && !reason) reason = errno_words();
    return bad;
  };
  errno = 0;
  bool ok = !failed(size != 0 && std::fwrite(data, 1, size, f) != size);
  ok = !failed(std::fflush(f) != 0) && ok;
  if (ok && durable) {
#if defined(_WIN32)
    ok = !failed(_commit(_fileno(f)) != 0);
#else
    ok = !failed(fsync(fileno(f)) != 0);
#endif
  }
  ok = !failed(std::fclose(f) != 0) && ok;
  if (!ok) {
    std::remove(tmp);
    *why = reason;
    return PLAT_REPLACE_SHORT;
  }
  // SDL_RenamePath replaces an existing file in one step on Windows too
  // (MoveFileEx with MOVEFILE_REPLACE_EXISTING), as rename does elsewhere.
  if (!SDL_RenamePath(tmp, path)) {
    *why = SDL_GetError();
    if (!(*why)[0]) *why = "rename failed";
    std::remove(tmp);
    return PLAT_REPLACE_NO_RENAME;
  }
  return PLAT_REPLACED;
}

bool plat_make_own_folder(const char* path) {
#if defined(_WIN32)
  // Links and junctions are reparse points; removing one leaves its target.
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
      RemoveDirectoryA(path);
    else
      DeleteFileA(path);
  }
  SDL_CreateDirectory(path);
  const DWORD now = GetFileAttributesA(path);
  return now != INVALID_FILE_ATTRIBUTES && (now & FILE_ATTRIBUTE_DIRECTORY) &&
         !(now & FILE_ATTRIBUTE_REPARSE_POINT);
#else
  struct stat st;
  if (lstat(path, &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    if (!S_ISLNK(st.st_mode)) return false;  // a file in the way stays
    unlink(path);
  }
  SDL_CreateDirectory(path);
  return lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
#endif
}
