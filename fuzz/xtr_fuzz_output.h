// For the converter fuzz targets: a private output folder (made once, removed
// at exit) and a palette with a white entry, so the converters write real
// files and take their transparent index as they do in a run.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "extract/output.h"

inline const char* fuzz_output_folder() {
  // A plain array, not a string: the clean-up at exit runs after the
  // destructors of function statics.
  static char folder[512];
  if (!folder[0]) {
    std::string templ = (std::filesystem::temp_directory_path() / "vorpane-fuzz-XXXXXX").string();
    if (templ.size() >= sizeof folder || !mkdtemp(templ.data())) std::abort();
    templ.copy(folder, templ.size());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
  }
  return folder;
}

// Colours spread over the cube, white at 200.
inline RgbPalette fuzz_palette() {
  RgbPalette p;
  for (int i = 0; i < 256; i++) {
    p.colours[i][0] = (uint8_t)(i * 37);
    p.colours[i][1] = (uint8_t)(i * 91);
    p.colours[i][2] = (uint8_t)(255 - i);
  }
  p.colours[200][0] = p.colours[200][1] = p.colours[200][2] = 255;
  return p;
}
