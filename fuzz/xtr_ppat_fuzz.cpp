// Pixel patterns on any bytes, written as a BMP. A failure may only be the
// pattern's own message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "extract/convert_picture.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> ppat(data, data + size);  // exactly the bytes given
  static const RgbPalette palette = fuzz_palette();
  int mark = xtr_mark();
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  bool ok = xtr_run_fn([&] { xtr_ppat_to_bmp(ppat.data(), ppat.size(), &palette, "pattern.bmp"); });
  if (!ok && std::strcmp(xtr_error_text(), "pattern.bmp: odd pattern size") != 0) std::abort();
  xtr_output_end();
  if (xtr_mark() != mark) std::abort();
  return 0;
}
