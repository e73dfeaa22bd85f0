#include "sound/wav_check.h"

#include <SDL3/SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/text.h"

namespace {

uint32_t le32(const uint8_t* p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

constexpr uint32_t MAX_CHANNELS = 8;

// The reason of a refused rate, with the rate in it.
char rate_reason[96];

}  // namespace

const char* snd_check_wav(SDL_IOStream* io) {
  const Sint64 start = SDL_TellIO(io), file_size = SDL_GetIOSize(io);
  uint8_t head[12];
  if (start < 0 || file_size < 0 || SDL_ReadIO(io, head, sizeof head) != sizeof head)
    return "file too short for a sound";
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return "not a WAV sound";
  bool have_format = false;
  // Each chunk: a 4-byte name, a 32-bit length, the bytes and a pad byte to
  // an even length.
  for (int64_t at = start + 12; at + 8 <= file_size;) {
    uint8_t chunk[8];
    if (SDL_SeekIO(io, at, SDL_IO_SEEK_SET) != at || SDL_ReadIO(io, chunk, 8) != 8)
      return "sound longer than its file";
    const int64_t length = le32(chunk + 4);
    if (length > file_size - (at + 8)) return "sound longer than its file";
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // Tag, channels, rate, bytes a second, block, bits: a stream takes
      // 1..8 channels at a rate a device can play.
      uint8_t format[16];
      if (length < 16 || SDL_ReadIO(io, format, sizeof format) != sizeof format)
        return "damaged sound format";
      const uint32_t channels = (uint32_t)format[2] | (uint32_t)format[3] << 8;
      const uint32_t rate = le32(format + 4);
      if (channels < 1 || channels > MAX_CHANNELS) return "damaged sound format";
      if (rate < SND_MIN_RATE || rate > SND_MAX_RATE) {
        plat_format(rate_reason, sizeof rate_reason,
                    "a sample rate of %lu Hz, outside the %lu..%lu Hz a sound can have",
                    (unsigned long)rate, (unsigned long)SND_MIN_RATE, (unsigned long)SND_MAX_RATE);
        return rate_reason;
      }
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      return have_format ? nullptr : "sound without its format";
    }
    at += 8 + length + (length & 1);
  }
  return "sound without its data";
}
