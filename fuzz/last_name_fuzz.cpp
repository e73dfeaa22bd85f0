// last-name.txt: any bytes give a name of at most 63 bytes without control
// bytes, which the writer writes and the reader reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/last_name.h"
#include "settings/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char name[HIGH_SCORE_NAME_BYTES];
  std::memset(name, 'x', sizeof name);
  cfg_parse_last_name((const char*)data, size, name, sizeof name);
  const size_t n = strnlen(name, sizeof name);
  if (n >= sizeof name) std::abort();
  for (size_t i = 0; i < n; i++)
    if ((unsigned char)name[i] < 32) std::abort();

  char text[HIGH_SCORE_NAME_BYTES + 1];
  const size_t length = cfg_format_last_name(name, text, sizeof text);
  char again[HIGH_SCORE_NAME_BYTES];
  cfg_parse_last_name(text, length, again, sizeof again);
  if (std::strcmp(name, again) != 0) std::abort();
  return 0;
}
