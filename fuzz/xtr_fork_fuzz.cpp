// The resource fork reader on any bytes, then lookups: the first 256
// entries are found again (the first of their type and id), and every byte
// of their data is read.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "extract/fork.h"
#include "extract/run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> fork(data, data + size);  // exactly the bytes given
  int mark = xtr_mark();
  xtr_run_fn([&] {
    ResourceTable t = xtr_fork_parse(fork.data(), fork.size());
    unsigned sum = 0;
    for (int i = 0; i < t.count; i++) {
      const ResourceEntry* e = &t.entries[i];
      if (i >= 256) break;
      const ResourceEntry* found = xtr_find_resource(&t, e->type, e->id);
      if (!found || found > e) std::abort();
      for (uint64_t k = 0; k < e->length; k++) sum += e->data[k];
    }
    xtr_find_resource(&t, "PICT", 128);
    xtr_find_resource(&t, "snd ", (int)sum % 3);
  });
  xtr_release_to(mark);
  return 0;
}
