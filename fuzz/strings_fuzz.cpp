// strings.txt and thanks.txt: any bytes give at most 34 strings and 128
// thanks lines, none holding a line end.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/pages.h"
#include "settings/text_lines.h"

namespace {
// Discards SDL log lines, keeping messages about malformed input out of the fuzzer's output.
void quiet(void*, int, SDL_LogPriority, const char*) {}

// Aborts on a string of 600 bytes or more, or one ending in a line feed or carriage return; a null
// string passes.
void check_line(const char* s) {
  if (!s) return;
  size_t n = std::strlen(s);
  if (n > 599 || (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r'))) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetLogOutputFunction(quiet, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each parser gets its own TextLines read from the same bytes.
  TextLines lines = cfg_lines_from_memory(data, size);
  art_parse_strings(&lines);
  for (int n = 1; n <= ART_STRINGS; n++) check_line(art_strings[n]);

  TextLines thanks = cfg_lines_from_memory(data, size);
  art_parse_thanks(&thanks);
  if (art_thanks_count > ART_THANKS_MAX) std::abort();
  for (int i = 0; i < art_thanks_count; i++) {
    check_line(art_thanks[i]);
    SDL_free(art_thanks[i]);
  }
  // Reset so the next input starts with no thanks lines.
  art_thanks_count = 0;
  return 0;
}
