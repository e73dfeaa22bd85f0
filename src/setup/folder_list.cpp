// The browser's list, its start folders and going up a level.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/text.h"
#include "setup/browser.h"

SetupFolderList setup_list;
char setup_status[SETUP_STATUS_BYTES];

namespace {

// setup_start_folder tries these slots in order. The null slot stands for HOME, which
// setup_start_slot_folder reads from the environment.
const char* const START_FOLDERS[BROWSE_START_SLOTS] = {
    "/sdcard/Download", "/storage/emulated/0/Download", "/sdcard", "/storage/emulated/0",
    "/storage",         nullptr /* HOME */,              "/"};

// ".." is kept as the way up a level; "." is dropped separately while listing.
bool hidden(const char* name) { return name[0] == '.' && std::strcmp(name, "..") != 0; }

// Folders come before files, then names in order with letter case ignored. The stable sort keeps
// the system's order among names that differ only in case.
bool listed_before(const FolderEntry& a, const FolderEntry& b) {
  if (a.is_folder != b.is_folder) return a.is_folder;
  return SDL_strcasecmp(a.name, b.name) < 0;
}

}  // namespace

const char* setup_start_slot_folder(int slot) {
  if (slot < 0 || slot >= BROWSE_START_SLOTS) return "/";
  if (slot == BROWSE_HOME_SLOT) return SDL_getenv("HOME");
  return START_FOLDERS[slot];
}

const char* setup_start_folder(int* slot) {
  // HOME is copied: the environment may change under a pointer into it.
  static char home[PLAT_PATH_BYTES];
  for (int i = 0; i < BROWSE_START_SLOTS; i++) {
    const char* folder = setup_start_slot_folder(i);
    // A HOME too long for the copy becomes "", which the next check skips.
    if (i == BROWSE_HOME_SLOT && folder) folder = plat_copy(home, sizeof home, folder) ? home : "";
    if (!folder || !*folder || !setup_folder_opens(folder)) continue;
    *slot = i;
    return folder;
  }
  *slot = BROWSE_NONE_OPENED;
  return "/";
}

void setup_list_folder(const char* folder) {
  setup_list.count = 0;
  setup_list.error = 0;
  FolderScan scan;
  if (!setup_scan_open(&scan, folder)) {
    setup_list.error = scan.error;
    return;
  }
  char path[PLAT_PATH_BYTES];
  // Entries past SETUP_LIST_MAX are dropped before sorting, so which ones are kept depends on the
  // system's order.
  while (setup_list.count < SETUP_LIST_MAX && setup_scan_next(&scan)) {
    if (std::strcmp(scan.name, ".") == 0 || hidden(scan.name)) continue;
    // A child path that does not fit counts as a file, so it stays listed only if its name is a
    // zip's.
    const bool is_folder = setup_child_path(path, folder, scan.name) && setup_is_folder(path);
    if (!is_folder && !setup_is_zip_name(scan.name)) continue;
    FolderEntry& e = setup_list.entries[setup_list.count++];
    plat_copy(e.name, sizeof e.name, scan.name);
    e.is_folder = is_folder;
  }
  setup_scan_close(&scan);
  std::stable_sort(setup_list.entries, setup_list.entries + setup_list.count, listed_before);
}

// "/a/b" becomes "/a". "/a" and "/" both become "/". A path with no slash is left as it is.
void setup_folder_up(char* path) {
  char* slash = std::strrchr(path, '/');
  if (!slash) return;
  *slash = '\0';
  if (slash == path || !path[0]) std::strcpy(path, "/");
}

// A new direction or a release (0) resets the count and moves at once. Holding the same direction
// returns 0 while the counter climbs 1 to 6, then moves on the next pass. So moves come on passes
// 1, 8, 15 and so on.
int setup_repeat_move(SetupRepeat* r, int dir) {
  if (dir == 0 || dir != r->dir) {
    r->dir = dir;
    r->counter = 0;
    return dir;  // the first pass of a hold moves at once
  }
  if (++r->counter > 6) {
    r->counter = 0;
    return dir;
  }
  return 0;
}
