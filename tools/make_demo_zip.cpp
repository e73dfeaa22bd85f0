// Writes the stand-in download (everything in it made by our own code) as
// OUTDIR/vorpane-demo.zip, a name the game's zip finder accepts.
//   make_demo_zip OUTDIR [--cut-short]
// With --cut-short the download is damaged as an interrupted copy leaves it:
// one fork, late in the extraction, is cut short.
#include <SDL3/SDL.h>

#include <cstdio>
#include <string>

#include "demo_download.h"
#include "files.h"

int main(int argc, char** argv) {
  const bool cut_short = argc == 3 && std::string(argv[2]) == "--cut-short";
  if (argc != 2 && !cut_short) {
    std::fprintf(stderr, "usage: make_demo_zip OUTDIR [--cut-short]\n");
    return 2;
  }
  std::string dir = argv[1];
  vt::make_dirs(dir);
  std::string path = dir + "/" + DEMO_ZIP_NAME;
  WrBytes zip = cut_short ? demo_download_zip_cut_short() : demo_download_zip();
  // Through a temporary name, so that a build never sees half a zip.
  std::string part = path + ".part";
  FILE* f = std::fopen(part.c_str(), "wb");
  bool ok = f && std::fwrite(zip.data(), 1, zip.size(), f) == zip.size();
  if (f && std::fclose(f) != 0) ok = false;
  // SDL replaces an existing zip on Windows too, where rename() refuses to.
  if (!ok || !SDL_RenamePath(part.c_str(), path.c_str())) {
    std::remove(part.c_str());
    std::fprintf(stderr, "make_demo_zip: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s: %zu bytes\n", path.c_str(), zip.size());
  return 0;
}
