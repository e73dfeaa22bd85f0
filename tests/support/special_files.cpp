#include "special_files.h"

#include <string>

#include "files.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vt {

namespace {

bool make_folder(const std::string& path) {
  make_dirs(path);
  return file_exists(path);
}

bool make_long(const std::string& path) {
  write_file(path, kept_table() + std::string(1 << 20, 'j'));
  return true;
}

#if !defined(_WIN32)
bool make_zero_link(const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }
bool make_dangling(const std::string& path) {
  return symlink((path + ".gone").c_str(), path.c_str()) == 0;
}
bool make_mem_link(const std::string& path) {
  struct stat st;
  return stat("/proc/self/mem", &st) == 0 && S_ISREG(st.st_mode) &&
         symlink("/proc/self/mem", path.c_str()) == 0;
}
bool make_no_permission(const std::string& path) {
  if (geteuid() == 0) return false;
  write_file(path, kept_table());
  return chmod(path.c_str(), 0) == 0;
}
#endif

}  // namespace

std::string kept_table() {
  std::string t = "volume 3\nmusic 1\n";
  for (int i = 0; i < 10; i++)
    t += "Kept row " + std::to_string(i) + "\t" + std::to_string(50000 - i) + "\t9\n";
  return t;
}

bool make_fifo(const std::string& path) {
#if defined(_WIN32)
  (void)path;
  return false;
#else
  return mkfifo(path.c_str(), 0644) == 0;
#endif
}

std::vector<SpecialKind> not_regular_kinds() {
  std::vector<SpecialKind> kinds = {{"a folder", "not a regular file", make_folder}};
#if !defined(_WIN32)
  kinds.push_back({"a named pipe", "not a regular file", make_fifo});
  kinds.push_back({"a link to /dev/zero", "not a regular file", make_zero_link});
#endif
  return kinds;
}

std::vector<SpecialKind> unreadable_kinds() {
  std::vector<SpecialKind> kinds = not_regular_kinds();
  kinds.push_back({"over 1 MB", "longer than 1 MB", make_long});
#if !defined(_WIN32)
  kinds.push_back({"a link to nothing", "a link to a file that is not there", make_dangling});
  kinds.push_back({"a link to /proc/self/mem", "cannot read the file", make_mem_link});
  kinds.push_back({"no read permission", "permission denied", make_no_permission});
#endif
  return kinds;
}

}  // namespace vt
