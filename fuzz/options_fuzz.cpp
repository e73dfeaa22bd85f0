// options.txt: any file leaves every setting within its limits. The bytes
// go through a file because the reader takes a folder.
#include <SDL3/SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/options.h"

namespace {
std::string folder;
std::string file;

void remove_folder() {
  std::remove(file.c_str());
  rmdir(folder.c_str());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorpane-options-fuzz-XXXXXX";
  if (!mkdtemp(&templ[0])) std::abort();
  folder = templ;
  file = folder + "/options.txt";
  std::atexit(remove_folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  // A first read of the run: "pack" lines are not applied, so no artwork
  // is loaded.
  cfg_options = cfg_default_options();
  cfg_options_read_once = false;
  cfg_read_options(folder.c_str());
  const Options& o = cfg_options;
  if (o.scale < 0 || o.scale > 1 || o.mousespeed < 25 || o.mousespeed > 1600 || o.deadzone < 0 ||
      o.deadzone > 90 || o.startwave < 1 || o.startwave > 30 || !cfg_options_read_once)
    std::abort();
  // Every number, the window's place included, is in its range or at its
  // default (an unsaved window side is 0).
  for (const CfgOptionRow& r : CFG_OPTION_ROWS) {
    if (r.type != CFG_NUMBER) continue;
    const int v = o.*r.number;
    if ((v < r.least || v > r.most) && v != r.initial) std::abort();
  }
  return 0;
}
