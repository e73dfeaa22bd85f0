// The sound converter on any bytes: it never fails the run, and it writes
// exactly one WAV file when it answers true and none when it answers false.
#include <cstdint>
#include <cstdlib>

#include "extract/convert_other.h"
#include "extract/run.h"
#include "xtr_fuzz_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  xtr_output_begin(fuzz_output_folder(), nullptr, nullptr);
  int mark = xtr_mark();
  bool written = false;
  bool ok = xtr_run_fn([&] { written = xtr_snd_to_wav(data, size, "sound.wav"); });
  if (!ok || xtr_files_written() != (written ? 1 : 0) || xtr_mark() != mark) std::abort();
  xtr_release_to(mark);
  return 0;
}
