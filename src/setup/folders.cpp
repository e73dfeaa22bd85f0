// Folder listings: the POSIX directory calls, or the Windows search.
#include "setup/folders.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/text.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#endif

#if defined(_WIN32)

// FindFirstFileA already returns the first entry, so it is stored with first_pending set, and
// setup_scan_next hands it out before reading on.
bool setup_scan_open(FolderScan* scan, const char* folder) {
  *scan = FolderScan{};
  char pattern[PLAT_PATH_BYTES];
  WIN32_FIND_DATAA found;
  // A folder that ends in a separator ("/", "C:\\") takes the "*" alone:
  // "/\\*" would read as the start of a network path.
  const size_t n = std::strlen(folder);
  const bool ends_in_separator = n > 0 && (folder[n - 1] == '/' || folder[n - 1] == '\\');
  HANDLE h = plat_path(pattern, ends_in_separator ? "%s*" : "%s\\*", folder)
                 ? FindFirstFileA(pattern, &found)
                 : INVALID_HANDLE_VALUE;
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    // GetLastError can report 0; -1 then keeps the header's rule that a failure's code is never 0.
    scan->error = code ? (int)code : -1;
    return false;
  }
  scan->handle = h;
  scan->first_pending = true;
  plat_copy(scan->name, sizeof scan->name, found.cFileName);
  return true;
}

bool setup_scan_next(FolderScan* scan) {
  // The handle is null after a failed open, because the record was zeroed, and after a close, so
  // both end the listing.
  if (!scan->handle) return false;
  if (scan->first_pending) {
    scan->first_pending = false;
    return true;
  }
  WIN32_FIND_DATAA found;
  if (!FindNextFileA((HANDLE)scan->handle, &found)) return false;
  plat_copy(scan->name, sizeof scan->name, found.cFileName);
  return true;
}

void setup_scan_close(FolderScan* scan) {
  if (scan->handle) FindClose((HANDLE)scan->handle);
  // Clearing the handle makes a second close, or a later setup_scan_next, do nothing.
  scan->handle = nullptr;
}

bool setup_is_folder(const char* path) {
  const DWORD a = GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool setup_same_folder(const char* a, const char* b) {
  // The full paths, compared as Windows compares names (letter case
  // ignored), without the separators that may end them.
  char full[2][PLAT_PATH_BYTES];
  const char* given[2] = {a, b};
  for (int i = 0; i < 2; i++) {
    const DWORD n = GetFullPathNameA(given[i], PLAT_PATH_BYTES, full[i], nullptr);
    // A result of PLAT_PATH_BYTES or more is the size GetFullPathNameA needed, so the path did not
    // fit. That, a failure or a path that is not a folder all answer false.
    if (n == 0 || n >= PLAT_PATH_BYTES || !setup_is_folder(full[i])) return false;
    // Trailing separators are stripped, but a length of 3 is kept: "C:\Games\" becomes "C:\Games",
    // while "C:\" stays a root.
    size_t len = n;
    while (len > 3 && (full[i][len - 1] == '\\' || full[i][len - 1] == '/')) full[i][--len] = '\0';
  }
  return SDL_strcasecmp(full[0], full[1]) == 0;
}

const char* setup_open_error_text(int code) {
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
    return "no such folder on this machine";
  if (code == ERROR_ACCESS_DENIED) return "permission denied";
  return "cannot be opened";
}

#else

bool setup_scan_open(FolderScan* scan, const char* folder) {
  *scan = FolderScan{};
  // errno is cleared first so that an old value is not reported; -1 stands in when opendir sets
  // none.
  errno = 0;
  DIR* dir = opendir(folder);
  if (!dir) {
    scan->error = errno ? errno : -1;
    return false;
  }
  scan->handle = dir;
  return true;
}

bool setup_scan_next(FolderScan* scan) {
  if (!scan->handle) return false;
  // readdir returns null both at the end and on an error, and either one ends the listing.
  const dirent* e = readdir(static_cast<DIR*>(scan->handle));
  if (!e) return false;
  plat_copy(scan->name, sizeof scan->name, e->d_name);
  return true;
}

void setup_scan_close(FolderScan* scan) {
  if (scan->handle) closedir(static_cast<DIR*>(scan->handle));
  scan->handle = nullptr;
}

bool setup_is_folder(const char* path) {
  struct stat st;
  // stat follows links, so a link to a folder counts as a folder.
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool setup_same_folder(const char* a, const char* b) {
  struct stat sa, sb;
  // The same device and inode mean the same folder, whatever spelling or links led to each.
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && S_ISDIR(sa.st_mode) && S_ISDIR(sb.st_mode) &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

const char* setup_open_error_text(int code) {
  if (code == ENOENT || code == ENOTDIR) return "no such folder on this machine";
  if (code == EACCES || code == EPERM) return "permission denied";
  return "cannot be opened";
}

#endif

bool setup_folder_opens(const char* folder, int* error) {
  FolderScan scan;
  const bool opened = setup_scan_open(&scan, folder);
  if (error) *error = scan.error;
  // The close runs even after a failed open; the zeroed handle makes it do nothing.
  setup_scan_close(&scan);
  return opened;
}

bool setup_is_zip_name(const char* name) {
  const size_t n = std::strlen(name);
  // At least 5 characters so that a bare ".zip" does not count: "a.zip" does.
  return n >= 5 && SDL_strcasecmp(name + n - 4, ".zip") == 0;
}

bool setup_child_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name) {
  const size_t n = std::strlen(folder);
  const char last = n > 0 ? folder[n - 1] : '\0';
#if defined(_WIN32)
  // Windows' own folders (the program's, from SDL) end in a backslash.
  if (last == '\\') return plat_path(out, "%s%s", folder, name);
#endif
  // "/" with "x" gives "/x", not "//x"; anything else gets a "/" between.
  if (last == '/') return plat_path(out, "%s%s", folder, name);
  return plat_path(out, "%s/%s", folder, name);
}
