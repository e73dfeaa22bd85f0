// Listing a folder's entries in the system's order, telling folders from
// files, and naming why a folder cannot be opened. The zip finder, the
// folder browser and the diagnostics page all list folders through here.
#pragma once
#include <cstddef>

#include "platform/path.h"

constexpr int SETUP_NAME_BYTES = 260;  // an entry name, 259 characters

// An open listing. "." and ".." are reported like any other entry.
struct FolderScan {
  void* handle;     // the system's listing
  int error;        // the system's code of the last failure, 0 when none
  bool first_pending;  // the first entry has been read but not yet handed out
  char name[SETUP_NAME_BYTES];  // the current entry
};

// Opens folder for listing; false with scan->error set (never 0) when it
// cannot be.
bool setup_scan_open(FolderScan* scan, const char* folder);
// The next entry's name in scan->name; false at the end.
bool setup_scan_next(FolderScan* scan);
void setup_scan_close(FolderScan* scan);
// Whether a folder can be opened for listing (the listing is closed again).
bool setup_folder_opens(const char* folder, int* error = nullptr);
// Whether path names a folder.
bool setup_is_folder(const char* path);
// Whether a and b are one and the same folder, however each is spelt
// (relative or absolute, through links, a trailing separator); false when
// either is not there.
bool setup_same_folder(const char* a, const char* b);

// The words for a failure to open a folder: "no such folder on this
// machine" (not found), "permission denied" (access denied) or "cannot be
// opened" (anything else), from the system's code.
const char* setup_open_error_text(int code);

// Whether name ends in ".zip" (letter case ignored) and is at least 5
// characters long.
bool setup_is_zip_name(const char* name);

// folder + "/" + name, without a second "/" when folder already ends with
// one; false when it does not fit (as plat_path).
bool setup_child_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name);
