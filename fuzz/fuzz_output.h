// For the fuzz targets whose converters write files: one output folder per
// fuzzing process (a fresh temporary folder, removed at exit), set as the
// output of every run.
#pragma once
#include "extract/output.h"
#include "files.h"

inline void fuzz_output_begin() {
  static vt::TempDir dir;
  xtr_output_begin(dir.path.c_str(), nullptr, nullptr);
}
