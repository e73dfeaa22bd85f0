// Things that can stand where a file of the game's should be and cannot be
// read whole: named pipes, folders, links to devices or to nothing, files
// that refuse their bytes, files too long to be the game's. Folders copied
// with cp -r, tar or rsync carry some of them; a game once run with sudo
// leaves others.
#pragma once
#include <string>
#include <vector>

namespace vt {

struct SpecialKind {
  const char* what;  // for the test's trace
  const char* why;   // the reason the game gives for it
  // Puts the thing at path (nothing is there before); false when this
  // system cannot make it.
  bool (*make)(const std::string& path);
};

// Every kind this system can make: a folder and a file over 1 MB anywhere;
// on POSIX systems also a named pipe, links to /dev/zero and to nothing, a
// link to /proc/self/mem (a regular file whose first byte cannot be read),
// and a file without read permission (unless the tests run as root, whom
// permissions do not stop).
std::vector<SpecialKind> unreadable_kinds();
// The kinds of those that are not regular files (they must never be opened
// for reading: a named pipe would block, a device may never end).
std::vector<SpecialKind> not_regular_kinds();

// A whole scores table ("Kept row 0" to "Kept row 9") with volume 3: what
// the files over 1 MB and without read permission begin with.
std::string kept_table();

// A named pipe at path; false where there are none.
bool make_fifo(const std::string& path);

}  // namespace vt
