// The zip reader on any bytes: open, the base prefix, and every entry read
// (each in a run of its own, so that one damaged entry does not hide the
// rest). Entries that announce more than 16 MiB, up to the reader's own
// bound, are left out: reading one would only allocate that much before
// inflate fails. Those past the bound are read, to be refused unallocated.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "extract/run.h"
#include "extract/zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZipArchive zip{};
  zip.path = "fuzz.zip";
  zip.size = size;
  zip.data = (uint8_t*)std::malloc(size + 1);
  std::memcpy(zip.data, data, size);
  zip.data[size] = 0;
  int mark = xtr_mark();
  xtr_run_fn([&] {
    xtr_zip_open(&zip);
    for (int i = 0; i < zip.entry_count; i++) {
      const uint64_t claimed = zip.entries[i].uncompressed_size;
      if (claimed > (16u << 20) && claimed <= XTR_ENTRY_MAX) continue;
      xtr_run_fn([&] {
        uint64_t n = 0;
        uint8_t* bytes = xtr_zip_read_entry(&zip, i, &n);
        if (bytes[n] != 0) std::abort();
      });
    }
    char prefix[XTR_PREFIX_SIZE];
    xtr_zip_base_prefix(&zip, prefix);
    xtr_zip_find(&zip, prefix, ".rsrc/Vorpane Sounds");
  });
  xtr_release_to(mark);
  std::free(zip.data);
  return 0;
}
