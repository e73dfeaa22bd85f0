// Inflate on any stream. The first three bytes give the expected size (18
// bits: up to 256 KiB), the rest is the stream. The fast decode and the bit-by-bit
// reference must agree: the same bytes or the same message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "extract/inflate.h"
#include "extract/run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  size_t cap = (size_t)data[0] | (size_t)data[1] << 8 | (size_t)(data[2] & 0x03) << 16;
  const uint8_t* in = data + 3;
  size_t n = size - 3;
  std::vector<uint8_t> fast(cap + 1), ref(cap + 1);
  bool fast_ok = xtr_run_fn([&] { xtr_inflate(in, n, fast.data(), cap); });
  std::string fast_text = xtr_error_text();
  bool ref_ok = xtr_run_fn([&] { xtr_inflate_reference(in, n, ref.data(), cap); });
  if (fast_ok != ref_ok) std::abort();
  if (!fast_ok && fast_text != xtr_error_text()) std::abort();
  if (fast_ok && std::memcmp(fast.data(), ref.data(), cap) != 0) std::abort();
  return 0;
}
