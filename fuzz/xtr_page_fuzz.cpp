// The page converter on any bytes: the walk, the items, the page file and
// the bitmaps' images. Nothing in the walk is an error, so a failure may
// only come from a bitmap's size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "extract/page.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> pict(data, data + size);  // exactly the bytes given
  static const RgbPalette palette = fuzz_palette();
  int mark = xtr_mark();
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  bool ok = xtr_run_fn([&] { xtr_pict_to_page(pict.data(), pict.size(), &palette, "page", 70, 43); });
  if (!ok && std::strncmp(xtr_error_text(), "a picture has a strange size", 28) != 0) std::abort();
  if (ok && (xtr_files_written() < 1 || xtr_files_written() > 17)) std::abort();
  xtr_output_end();
  if (xtr_mark() != mark) std::abort();
  return 0;
}
