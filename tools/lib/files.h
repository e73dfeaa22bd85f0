// Files and folders for tests and tools: temporary folders, whole-file
// reads and writes, folder trees.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {
// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes away.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
  std::string file(const std::string& name) const { return path + "/" + name; }
};

void write_file(const std::string& path, const std::string& bytes);
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
bool read_file(const std::string& path, std::string* bytes);
std::string read_file(const std::string& path);  // empty when missing
bool file_exists(const std::string& path);
void make_dirs(const std::string& path);
// The lines of a text, without their line ends (LF or CR LF; a last line
// without one counts too).
std::vector<std::string> split_lines(const std::string& text);
void remove_tree(const std::string& path);

// Runs PROGRAM (a path with "/" separators and without ".exe") with ARGS
// through the system's shell, its standard output and error into the files
// OUT and ERR; returns its exit status, or -1 when it did not end by itself.
int run_program(const std::string& program, const std::vector<std::string>& args,
                const std::string& out, const std::string& err);

}  // namespace vt
