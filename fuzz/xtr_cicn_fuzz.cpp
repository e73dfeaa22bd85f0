// Colour icons on any bytes: the icon in a palette and in its own palette,
// each written as a BMP. A failure may only be the icon's own message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "extract/convert_picture.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> cicn(data, data + size);  // exactly the bytes given
  static const RgbPalette palette = fuzz_palette();
  int mark = xtr_mark();
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  bool ok = xtr_run_fn([&] {
    xtr_cicn_to_bmp(cicn.data(), cicn.size(), &palette, "icon.bmp");
    xtr_cicn_own_palette(cicn.data(), cicn.size(), "icon_own.bmp");
  });
  if (!ok && std::strcmp(xtr_error_text(), "a colour icon is not in the format I know") != 0)
    std::abort();
  if (ok && xtr_files_written() != 2) std::abort();
  xtr_output_end();
  if (xtr_mark() != mark) std::abort();  // every converter releases what it took
  return 0;
}
