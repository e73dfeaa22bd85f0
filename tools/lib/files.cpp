/*
 * Gives tests and tools whole-file reads and writes, a temporary folder that deletes itself,
 * recursive folder creation and removal, a file-existence test, a line splitter and a way to run a
 * program with its output sent to files, on both Windows and POSIX. Code shared by both platforms
 * sits outside the #if; each platform block supplies TempDir's constructor, file_exists,
 * make_dirs, remove_tree and run_program. TempDir's destructor calls remove_tree, so everything
 * created under a TempDir's path goes away when the object leaves scope.
 */
#include "files.h"

#if defined(_WIN32)
#include <direct.h>
#include <windows.h>

#include <filesystem>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vt {

TempDir::~TempDir() { remove_tree(path); }

void write_file(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  // write_file has no return value, so when the file cannot be opened nothing is written and the
  // caller is not told.
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  write_file(path, std::string(bytes.begin(), bytes.end()));
}

bool read_file(const std::string& path, std::string* bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // The string is cleared only after the open succeeds, so on failure the caller's string keeps
  // what it held.
  bytes->clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes->append(buf, n);
  std::fclose(f);
  return true;
}

std::string read_file(const std::string& path) {
  std::string s;
  // The result is dropped, so a missing file and an empty file both give "".
  read_file(path, &s);
  return s;
}

#if defined(_WIN32)

// Under the system's temporary folder (backslashes and a drive letter, as
// Windows gives it), a name made of the process and a counter.
TempDir::TempDir() {
  char base[MAX_PATH + 1];
  const DWORD n = GetTempPathA(sizeof base, base);
  // GetTempPathA returns 0 on failure and the size it needs when the buffer is too small; either
  // way there is no usable base.
  if (n == 0 || n > MAX_PATH) std::abort();
  // The static counter is shared by every TempDir in the process and the process id separates
  // processes, e.g. "vorpane-test-4242-2"; up to 1000 names already taken are skipped.
  static unsigned made = 0;
  for (int tries = 0; tries < 1000; tries++) {
    char name[64];
    std::snprintf(name, sizeof name, "vorpane-test-%lu-%u", (unsigned long)GetCurrentProcessId(),
                  made++);
    const std::string candidate = std::string(base) + name;
    if (CreateDirectoryA(candidate.c_str(), nullptr)) {
      path = candidate;
      return;
    }
  }
  std::abort();
}

bool file_exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void make_dirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); i++) {
    // Creates every prefix that ends before a separator, then the whole path: "a/b/c" makes "a",
    // "a/b", "a/b/c"; folders that already exist just fail quietly.
    if (i == path.size() || path[i] == '/' || path[i] == '\\') _mkdir(path.substr(0, i).c_str());
  }
}

void remove_tree(const std::string& path) {
  std::error_code ec;
  // The error_code overload keeps a missing path or a failure from throwing.
  std::filesystem::remove_all(std::filesystem::u8path(path), ec);
}

// cmd.exe: every word in double quotes (no path here holds one), and the
// whole line in one more pair, which cmd /c takes off again.
int run_program(const std::string& program, const std::vector<std::string>& args,
                const std::string& out, const std::string& err) {
  std::string exe = program + ".exe";
  for (char& c : exe)
    if (c == '/') c = '\\';
  // "bin/tool" with argument x becomes ""bin\tool.exe" "x" >"o" 2>"e"".
  std::string command = "\"\"" + exe + "\"";
  for (const std::string& a : args) command += " \"" + a + "\"";
  command += " >\"" + out + "\" 2>\"" + err + "\"\"";
  return std::system(command.c_str());
}

#else

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // TMPDIR is used only when it is set and non-empty; mkdtemp rewrites the XXXXXX in place, so it
  // needs a writable, NUL-terminated copy.
  std::string templ = std::string(base && *base ? base : "/tmp") + "/vorpane-test-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) std::abort();
  path = buf.data();
}

bool file_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

void make_dirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); i++) {
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
  }
}

void remove_tree(const std::string& path) {
  struct stat st;
  // lstat, not stat, so a symbolic link to a folder is unlinked instead of being followed and
  // emptied.
  if (lstat(path.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    // Permissions are widened first so a folder without read or search rights can still be listed
    // and emptied.
    chmod(path.c_str(), 0755);
    if (DIR* d = opendir(path.c_str())) {
      while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        remove_tree(path + "/" + e->d_name);
      }
      closedir(d);
    }
    rmdir(path.c_str());
  } else {
    unlink(path.c_str());
  }
}

int run_program(const std::string& program, const std::vector<std::string>& args,
                const std::string& out, const std::string& err) {
  // Single quotes make the shell take spaces and other special characters in paths literally.
  std::string command = "'" + program + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  command += " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  // std::system gives a wait status here; a program killed by a signal is not WIFEXITED and yields
  // -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Programs on Windows end their printed lines with CR LF.
    const size_t cut = end > start && text[end - 1] == '\r' ? end - 1 : end;
    lines.push_back(text.substr(start, cut - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace vt
