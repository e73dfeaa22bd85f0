// The zip finder.
#include "setup/zip_finder.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "extract/zip.h"
#include "platform/path.h"
#include "platform/user_folders.h"
#include "setup/folders.h"
#include "settings/location.h"

namespace {

// Room for the program's folder, ".", and the four user folders below.
constexpr int FINDER_FOLDERS = 10;
constexpr PlatUserFolder USER_FOLDERS[] = {PLAT_DOWNLOADS, PLAT_DESKTOP, PLAT_DOCUMENTS,
                                           PLAT_HOME};

bool contains(const char* name, const char* word) { return SDL_strcasestr(name, word) != nullptr; }

}  // namespace

// Besides the zip name, the word "vorpane" is required, and names with "font", "tools" or "assets"
// are turned away.
bool setup_zip_name_ok(const char* name) {
  return setup_is_zip_name(name) && contains(name, "vorpane") && !contains(name, "font") &&
         !contains(name, "tools") && !contains(name, "assets");
}

// A null or empty folder, or one that cannot be listed, finds nothing.
bool setup_find_zip_in(const char* folder, char* out, size_t capacity) {
  if (!folder || !*folder) return false;
  FolderScan scan;
  if (!setup_scan_open(&scan, folder)) return false;
  char best[PLAT_PATH_BYTES] = "";
  char path[PLAT_PATH_BYTES];
  while (setup_scan_next(&scan)) {
    if (!setup_zip_name_ok(scan.name)) continue;
    if (!setup_child_path(path, folder, scan.name)) continue;  // too long to open
    // A path not smaller than the current best is skipped before the costlier zip test. Once
    // "a/vorpane2.zip" is best, "a/vorpane3.zip" is never opened.
    if (best[0] && std::strcmp(path, best) >= 0) continue;
    // Only a zip that passes the titles test becomes the best.
    if (xtr_zip_has_titles(path)) plat_copy(best, sizeof best, path);
  }
  setup_scan_close(&scan);
  // out is left untouched when nothing is found.
  if (!best[0]) return false;
  plat_copy(out, capacity, best);
  return true;
}

bool setup_find_zip(char* out, size_t capacity) {
  char folders[FINDER_FOLDERS][PLAT_PATH_BYTES];
  int count = 0;
  // The program's folder may be unknown (null); it is then left out.
  const char* base = art_places.base_path();
  if (base) plat_copy(folders[count++], PLAT_PATH_BYTES, base);
  plat_copy(folders[count++], PLAT_PATH_BYTES, ".");
  for (PlatUserFolder f : USER_FOLDERS)
    if (count < FINDER_FOLDERS && plat_user_folder(f, folders[count])) count++;
  // The first folder holding a match ends the search, even if a later folder holds a smaller path.
  for (int i = 0; i < count; i++)
    if (setup_find_zip_in(folders[i], out, capacity)) return true;
  return false;
}
