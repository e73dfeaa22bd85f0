// The string-list converter on any bytes: one line end per string the list
// announces at least (the strings may hold line ends of their own), and
// never more text than the resource holds plus those line ends.
#include <cstdint>
#include <cstdlib>

#include "extract/convert_other.h"
#include "extract/run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int mark = xtr_mark();
  bool ok = xtr_run_fn([&] {
    GrowBuffer text = {};
    xtr_str_list_to_text(data, size, &text);
    uint64_t lines = 0;
    for (uint64_t i = 0; i < text.length; i++) lines += text.data[i] == '\n';
    uint64_t announced = size > 1 ? (uint64_t)(data[0] << 8 | data[1]) : 0;
    if (lines < announced || text.length > size + announced) std::abort();
    if (announced > 0 && text.data[text.length - 1] != '\n') std::abort();
  });
  if (!ok) std::abort();
  xtr_release_to(mark);
  return 0;
}
