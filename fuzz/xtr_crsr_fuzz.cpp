// The colour cursor converter on any bytes: either the cursor is refused
// with its message or exactly one .cur file is written.
#include <cstdint>
#include <cstdlib>

#include "extract/convert_other.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] { xtr_crsr_to_cur(data, size, "cursor_hand.cur"); });
  if (ok != (xtr_files_written() == 1)) std::abort();
  if (xtr_mark() != mark) std::abort();  // the converter released its memory
  xtr_release_to(mark);
  return 0;
}
