// Format notes. A 'snd ' resource (big-endian) is a small program for the
// old Sound Manager: a header, a list of commands, and data the commands
// point at.
//
//   format 1:  +0 1, +2 number of data formats, 6 bytes per data format,
//              then the command count (u16)
//   format 2:  +0 2, +2 a reference count, +4 the command count
//
// Each command is 8 bytes: the command (u16; the top bit says "the second
// parameter is an offset into this resource"), a u16 parameter and a u32
// parameter. The sound and buffer commands (80, 81) name a sound header by
// its offset; the game's sounds hold one. The standard sound header:
//
//   +0 sample pointer (unused)  +4 u32 number of sample bytes
//   +8 sample rate, 16.16 fixed point        +12, +16 loop start, end
//   +20 encoding                +21 base frequency   +22 the samples
//
// Samples are 8-bit unsigned mono, which is also what an 8-bit PCM WAV holds,
// so they are copied as they are behind a 44-byte WAV header.
#include <cstring>

#include "extract/convert_other.h"
#include "extract/bytes.h"
#include "extract/run.h"

namespace {

constexpr uint64_t SOUND_HEADER = 22;
constexpr uint64_t WAV_HEADER = 44;

void put_le(uint8_t* p, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
}

}  // namespace

uint32_t xtr_snd_rate_hz(uint32_t rate) {
  uint32_t whole = rate >> 16, fraction = rate & 0xFFFF;
  if (fraction > 0x8000 || (fraction == 0x8000 && (whole & 1))) whole++;
  return whole;
}

bool xtr_snd_to_wav(const uint8_t* data, uint64_t size, const char* name) {
  const XtrBytes r{data, size};
  // 1. Where the command count is.
  uint64_t count_at = xtr_u16(r, 0) == 1 ? 4 + 6 * (uint64_t)xtr_u16(r, 2) : 4;
  if (!xtr_holds(r, count_at, 2)) return false;
  uint32_t commands = xtr_u16(r, count_at);
  if (commands == 0) return false;

  // 2. The last sound or buffer command names the header.
  bool found = false;
  uint64_t header = 0;
  for (uint32_t i = 0; i < commands; i++) {
    uint64_t c = count_at + 2 + 8 * (uint64_t)i;
    if (!xtr_holds(r, c, 8)) break;
    uint32_t command = xtr_u16(r, c) & 0x7FFF;
    if (command == 80 || command == 81) {
      found = true;
      header = xtr_u32(r, c + 4);
    }
  }
  // 3. The header and the samples after it.
  if (!found || !xtr_holds(r, header, SOUND_HEADER)) return false;
  uint64_t length = xtr_u32(r, header + 4);
  uint32_t rate = xtr_snd_rate_hz(xtr_u32(r, header + 8));
  uint64_t start = header + SOUND_HEADER;
  uint64_t n = size - start < length ? size - start : length;

  // 4. The WAV file: RIFF header, format chunk (PCM, mono, 8 bits), data.
  int mark = xtr_mark();
  uint8_t* wav = (uint8_t*)xtr_alloc(WAV_HEADER + n);
  std::memcpy(wav, "RIFF", 4);
  std::memcpy(wav + 8, "WAVEfmt ", 8);
  std::memcpy(wav + 36, "data", 4);
  put_le(wav + 4, (uint32_t)(n + 36), 4);
  put_le(wav + 16, 16, 4);    // format chunk size
  put_le(wav + 20, 1, 2);     // PCM
  put_le(wav + 22, 1, 2);     // one channel
  put_le(wav + 24, rate, 4);  // samples per second
  put_le(wav + 28, rate, 4);  // bytes per second: one byte per sample
  put_le(wav + 32, 1, 2);     // block align
  put_le(wav + 34, 8, 2);     // bits per sample
  put_le(wav + 40, (uint32_t)n, 4);
  if (n > 0) std::memcpy(wav + WAV_HEADER, data + start, (size_t)n);
  xtr_write_file(name, wav, WAV_HEADER + n);
  xtr_release_to(mark);
  return true;
}
