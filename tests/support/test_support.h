// Shared helpers for the tests: temporary folders, whole-file reads and
// writes, and one headless window per test process.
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
void remove_tree(const std::string& path);

// Brings the platform up once per test process (offscreen video, dummy
// audio: set by the test main before anything else runs). Returns false
// when no window could be made.
bool platform_up();

}  // namespace vt
