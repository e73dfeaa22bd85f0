// Shared by the extraction tests: running a piece of the extraction as one
// run and getting its message back, with every allocation released; and a
// painted canvas as plain pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "extract/pict.h"
#include "extract/run.h"

// Runs fn inside an extraction run. Returns "" when it went through, else the
// failure message. Everything the run allocated is released either way, so
// LeakSanitizer sees any block that escaped the allocation list.
template <typename Fn>
std::string xtr_try(Fn&& fn) {
  int mark = xtr_mark();
  bool ok = xtr_run_fn(fn);
  std::string message = ok ? std::string() : std::string(xtr_error_text());
  xtr_release_to(mark);
  return message;
}

// A painted picture canvas as 0xRRGGBB per pixel, rows top to bottom.
inline std::vector<uint32_t> xtr_canvas_pixels(const RgbCanvas& canvas) {
  std::vector<uint32_t> out((size_t)canvas.width * (size_t)canvas.height);
  for (size_t i = 0; i < out.size(); i++)
    out[i] = (uint32_t)canvas.rgb[3 * i] << 16 | (uint32_t)canvas.rgb[3 * i + 1] << 8 |
             canvas.rgb[3 * i + 2];
  return out;
}
