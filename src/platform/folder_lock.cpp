#include "platform/folder_lock.h"

#include <SDL3/SDL.h>

#include "platform/path.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// Tries once; false when another process holds the lock, *handle -1 when
// no lock can be had at all (then waiting is no use).
bool try_lock(const char* folder, intptr_t* handle) {
#if defined(_WIN32)
  // Windows locks files, not folders: a lock file that only one process
  // can have open, deleted by the system when its holder closes it or ends.
  char path[PLAT_PATH_BYTES];
  *handle = -1;
  if (!plat_join_path(path, folder, ".vorpane-lock")) return true;
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    *handle = (intptr_t)h;
    return true;
  }
  const DWORD error = GetLastError();
  return error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED;
#else
  // flock on the folder itself: no lock file is left in the player's folder.
  *handle = -1;
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    *handle = fd;
    return true;
  }
  const int error = errno;
  close(fd);
  return error != EWOULDBLOCK && error != EINTR;
#endif
}

}  // namespace

PlatFolderLock plat_lock_folder(const char* folder, uint32_t wait_ms) {
  PlatFolderLock lock = {-1};
  const uint64_t until = SDL_GetTicks() + wait_ms;
  for (;;) {
    if (try_lock(folder, &lock.handle)) return lock;
    if (SDL_GetTicks() >= until) return lock;
    SDL_Delay(1);
  }
}

void plat_unlock_folder(PlatFolderLock* lock) {
  if (lock->handle == -1) return;
#if defined(_WIN32)
  CloseHandle((HANDLE)lock->handle);
#else
  close((int)lock->handle);  // closing the last descriptor lets the lock go
#endif
  lock->handle = -1;
}
