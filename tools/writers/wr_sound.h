// Sound, string-list and high-score resources for tests and tools: 'snd '
// sampled sounds, 'STR#' string lists and the 'VoPr' stored high scores.
//
// Format notes, 'snd ' (all numbers big-endian):
//   format 1:  0 format (1), 2 number of data formats n, then n times
//              (data format id u16, 5 = sampled sound; init options u32),
//              then the command count u16 at 4 + 6n
//   format 2:  0 format (2), 2 reference count (0), 4 the command count u16
//   commands:  8 bytes each: command u16, param1 u16, param2 u32. A sound
//              command (80) or buffer command (81) with the top bit set
//              (0x8050, 0x8051) names the sound header by its offset from
//              the start of the resource in param2.
//   sound header (22 bytes, then the samples): sample pointer u32 (0),
//              length u32 (sample bytes), sample rate u32 (16.16 Hz), loop
//              start u32, loop end u32, encoding u8 (0: standard 8-bit
//              mono), base note u8 (60 is middle C)
//   samples:   8-bit unsigned, 128 is silence.
//
// 'STR#': a string count u16, then each string as a length byte and its
// characters.
//
// 'VoPr' (2882 bytes): 256 bytes this writer leaves zero, volume s16 at 256,
// a word at 258 (zero), music s16 at 260, ten names from 262 (256 bytes
// each: a length byte and up to 255 characters), ten scores u32 from 2822,
// ten waves s16 from 2862.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "wr_bytes.h"

// Sample rates in 16.16 fixed point, as the old machine kept them.
constexpr uint32_t WR_RATE_11K = 0x2B110000;  // 11025 Hz
constexpr uint32_t WR_RATE_22K = 0x56EE8BA3;  // 22254.5454 Hz, the machine's own

struct WrSound {
  int format = 1;          // 1 or 2
  int command = 0x8051;    // 0x8051 buffer command, 0x8050 sound command
  uint32_t rate = WR_RATE_22K;
  WrBytes samples;         // 8-bit unsigned
  int64_t length = -1;     // the header's sample count; -1: the samples' size
  uint32_t loop_start = 0, loop_end = 0;
  int base_note = 60;
  // Commands before the one that names the header (each 8 bytes as given
  // by command, param1, param2), for sounds that do more than play.
  std::vector<uint32_t> extra_commands;  // triples
};

WrBytes wr_snd(const WrSound& sound);
// The offset of the sound header in what wr_snd writes.
size_t wr_snd_header_offset(const WrSound& sound);

WrBytes wr_str_list(const std::vector<std::string>& strings);

struct WrScoreRow {
  std::string name;  // at most 255 characters are stored
  uint32_t score = 0;
  int wave = 0;
};

// The record with up to ten rows (missing rows are empty: no name, 0, 0).
WrBytes wr_vopr(int volume, int music, const std::vector<WrScoreRow>& rows);
constexpr size_t WR_VOPR_SIZE = 2882;
