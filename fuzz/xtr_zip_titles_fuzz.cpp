// The zip finder's light test on any file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "extract/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once per process; the process id keeps fuzzers running side by side from sharing one
  // file.
  static const std::string path = "/tmp/vorpane-titles-fuzz-" + std::to_string(getpid()) + ".zip";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  // The check takes a path, not bytes.
  xtr_zip_has_titles(path.c_str());
  std::remove(path.c_str());
  return 0;
}
