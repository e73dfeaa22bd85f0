#include "settings/file_write.h"

#include <SDL3/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/log.h"
#include "platform/path.h"

bool cfg_replace_file(const char* path, const void* data, size_t size) {
  // The temporary file is this process's own: two games on one folder
  // never write into the same one.
  char tmp[PLAT_PATH_BYTES];
  if (!plat_temp_path(tmp, path)) {
    plat_log("cannot write %s: %s", path, "path too long");
    return false;
  }
  // The first failure's reason, for the one line that says the file was not
  // written (a full disk shows here, at the write, the flush or the sync).
  const char* why = nullptr;
  auto failed = [&why](bool bad) {
    if (bad && !why) why = errno ? std::strerror(errno) : "write failed";
    return bad;
  };
  errno = 0;
  FILE* f = std::fopen(tmp, "wb");
  if (failed(!f)) {
    plat_log("cannot write %s: %s", path, why);
    return false;
  }
  bool ok = !failed(size != 0 && std::fwrite(data, 1, size, f) != size);
  ok = !failed(std::fflush(f) != 0) && ok;
  // On disk before the rename, so that a crash leaves the old file or the
  // new one, never an empty one. SDL_RenamePath replaces an existing file
  // in one step on Windows too (MoveFileEx with MOVEFILE_REPLACE_EXISTING).
#if defined(_WIN32)
  ok = ok && !failed(_commit(_fileno(f)) != 0);
#else
  ok = ok && !failed(fsync(fileno(f)) != 0);
#endif
  ok = !failed(std::fclose(f) != 0) && ok;
  if (ok && !SDL_RenamePath(tmp, path)) {
    ok = false;
    why = SDL_GetError();
  }
  if (!ok) {
    std::remove(tmp);
    plat_log("cannot write %s: %s", path, why && why[0] ? why : "rename failed");
  }
  return ok;
}

bool cfg_move_aside(const char* path, const char* what, const char* why) {
  char aside[PLAT_PATH_BYTES];
  // A rename reads nothing, so a file that cannot be read still moves.
  if (plat_path(aside, "%s.damaged", path) && SDL_RenamePath(path, aside)) {
    plat_log("%s cannot be read (%s): moved to %s.damaged", what, why, what);
    return true;
  }
  plat_log("%s cannot be read (%s) nor moved aside: %s", what, why, SDL_GetError());
  return false;
}
