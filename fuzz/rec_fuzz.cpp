// Recordings: any bytes read as a recording are refused with one line or
// read whole; what is read writes out as the same bytes and reads back the
// same.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/recording.h"

namespace {
void quiet(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetLogOutputFunction(quiet, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameRecording rec;
  char error[GAME_REC_ERROR_BYTES];
  if (!game_rec_decode(data, size, &rec, error, sizeof error)) {
    if (rec.body || rec.checks || !error[0] || std::strchr(error, '\n')) std::abort();
    return 0;
  }
  size_t n = 0;
  uint8_t* again = game_rec_encode(&rec, &n);
  if (!again) std::abort();
  // The tag's bytes outside printable ASCII read as '?', so compare what
  // was read, written and read again.
  GameRecording twice;
  if (!game_rec_decode(again, n, &twice, error, sizeof error)) std::abort();
  if (twice.body_size != rec.body_size || twice.check_count != rec.check_count ||
      twice.info.frames != rec.info.frames || twice.info.seed != rec.info.seed ||
      std::memcmp(twice.body, rec.body, rec.body_size) != 0 ||
      std::memcmp(twice.checks, rec.checks, 8 * (size_t)rec.check_count) != 0 ||
      std::strcmp(twice.info.build, rec.info.build) != 0)
    std::abort();
  SDL_free(again);
  game_rec_free(&rec);
  game_rec_free(&twice);
  return 0;
}
