// The sound loader on any bytes, chunk check included: it may refuse, but
// never asks for more than the bytes can hold, and a sound it takes has a
// format SDL can stream, a rate a sound of the game can have and a length
// it can measure.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>

#include "alloc_watch.h"
#include "sound/sound.h"
#include "sound/wav_check.h"

namespace {
void quiet(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetLogOutputFunction(quiet, nullptr);
  fuzz_alloc::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDL_IOStream* io = SDL_IOFromConstMem(data, size);
  if (!io) return 0;
  SoundClip clip{};
  fuzz_alloc::watch(size);
  const bool loaded = snd_load_wav_io(&clip, io, "fuzz.wav");
  fuzz_alloc::stop();
  if (!loaded) {
    if (clip.loaded || clip.data) std::abort();
    return 0;
  }
  if (!clip.loaded || clip.audio.channels < 1) std::abort();
  if (clip.audio.freq < (int)SND_MIN_RATE || clip.audio.freq > (int)SND_MAX_RATE) std::abort();
  snd_duration_ms(clip);
  SDL_free(clip.data);
  return 0;
}
