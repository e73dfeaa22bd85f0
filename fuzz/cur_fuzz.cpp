// The cursor file reader: any bytes, no terminator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlatCursor cursor{};
  TextFault fault;
  fault.text[0] = '\0';
  if (gfx_parse_cursor(&cursor, reinterpret_cast<const char*>(data), size, &fault)) {
    // A cursor that loads has a size of 1..32 and pixels that are either
    // transparent or opaque.
    if (cursor.width < 1 || cursor.width > 32 || cursor.height < 1 || cursor.height > 32)
      __builtin_trap();
    for (int i = 0; i < cursor.width * cursor.height; i++)
      if (cursor.pixels[i] != 0 && (cursor.pixels[i] >> 24) != 0xFF) __builtin_trap();
  } else if (cursor.width != 0 || !fault.text[0]) {
    __builtin_trap();  // a refusal draws nothing and says where and why
  }
  return 0;
}
