#include "settings/file_write.h"

#include <SDL3/SDL.h>

#include "platform/file_replace.h"
#include "platform/log.h"
#include "platform/path.h"

bool cfg_replace_file(const char* path, const void* data, size_t size) {
  // On disk before the rename, so that a crash leaves the old file or the
  // new one, never an empty one.
  const char* why = nullptr;
  if (plat_replace_file(path, data, size, true, &why) == PLAT_REPLACED) return true;
  plat_log("cannot write %s: %s", path, why && why[0] ? why : "write failed");
  return false;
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
