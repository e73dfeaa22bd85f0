#include "settings/file_write.h"

#include <SDL3/SDL.h>

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/path.h"

bool cfg_replace_file(const char* path, const void* data, size_t size) {
  char tmp[PLAT_PATH_BYTES];
  if (!plat_path(tmp, "%s.tmp", path)) return false;
  FILE* f = std::fopen(tmp, "wb");
  if (!f) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  // On disk before the rename, so that a crash leaves the old file or the
  // new one, never an empty one. SDL_RenamePath replaces an existing file
  // in one step on Windows too (MoveFileEx with MOVEFILE_REPLACE_EXISTING).
#if defined(_WIN32)
  ok = ok && _commit(_fileno(f)) == 0;
#else
  ok = ok && fsync(fileno(f)) == 0;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = SDL_RenamePath(tmp, path);
  if (!ok) std::remove(tmp);
  return ok;
}
