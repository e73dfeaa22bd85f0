// The high-score converter on any bytes: whatever the record holds, the
// scores.txt it writes is one the game reads back in full.
#include <cstdint>
#include <cstdlib>

#include "extract/convert_other.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"
#include "settings/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] { xtr_scores_to_text(data, size, "scores.txt"); });
  if (!ok || xtr_mark() != mark) std::abort();
  if (!cfg_read_scores(xtr_output_folder())) std::abort();
  xtr_release_to(mark);
  return 0;
}
