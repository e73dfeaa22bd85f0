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
  bool regular;      // a regular file (that cannot be read whole)
  bool opens;        // one that can be opened, at that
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

namespace vt {

// Opens every named pipe it is given for writing and for reading once
// wait_ms have passed, unless it is stopped first (it stops when it goes
// away): a reader or a writer that blocked in opening one of them then gets
// through (and reads nothing, or writes into nothing), so a test of code
// that waits on a pipe fails instead of hanging.
struct PipeWatch {
  PipeWatch(std::vector<std::string> pipes, int wait_ms = 3000);
  ~PipeWatch();
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;
  // Whether some reader was found waiting on a pipe and had to be let go.
  bool had_to_open() const;
  struct State;
  State* state;
};

}  // namespace vt
