/*
 * Builds 'snd ', 'STR#' and 'VoPr' resources as byte buffers. wr_snd writes the format's head, the
 * extra commands, then the command that names the sound header, whose param2 comes from
 * wr_snd_header_offset, so the two must agree on the layout; the header and samples follow at
 * once. A format other than 1 or 2, extra commands not in triples or more than ten score rows
 * abort.
 */
#include "wr_sound.h"

#include <cstdlib>

// Bytes before the header are the head plus 8 per command: format 1 with no extras gives 12 + 8 =
// 20, and format 2 with one extra triple gives 6 + 16 = 22.
size_t wr_snd_header_offset(const WrSound& sound) {
  size_t commands = 1 + sound.extra_commands.size() / 3;
  size_t before = sound.format == 1 ? 4 + 6 + 2 : 6;  // one data format in format 1
  return before + 8 * commands;
}

WrBytes wr_snd(const WrSound& sound) {
  if (sound.format != 1 && sound.format != 2) std::abort();
  if (sound.extra_commands.size() % 3 != 0) std::abort();
  WrBytes b;
  wr_be16(&b, (uint32_t)sound.format);
  if (sound.format == 1) {
    wr_be16(&b, 1);     // one data format:
    wr_be16(&b, 5);     // sampled sound,
    wr_be32(&b, 0x80);  // mono
  } else {
    wr_be16(&b, 0);  // reference count
  }
  size_t commands = 1 + sound.extra_commands.size() / 3;
  wr_be16(&b, (uint32_t)commands);
  for (size_t i = 0; i < sound.extra_commands.size(); i += 3) {
    wr_be16(&b, sound.extra_commands[i]);
    wr_be16(&b, sound.extra_commands[i + 1]);
    wr_be32(&b, sound.extra_commands[i + 2]);
  }
  wr_be16(&b, (uint32_t)sound.command);
  wr_be16(&b, 0);
  wr_be32(&b, (uint32_t)wr_snd_header_offset(sound));

  wr_be32(&b, 0);  // sample pointer: the samples follow
  // Only -1 takes the samples' size; any other length is written as is, whatever the samples hold.
  wr_be32(&b, sound.length < 0 ? (uint32_t)sound.samples.size() : (uint32_t)sound.length);
  wr_be32(&b, sound.rate);
  wr_be32(&b, sound.loop_start);
  wr_be32(&b, sound.loop_end);
  wr_u8(&b, 0);  // standard header
  wr_u8(&b, (uint32_t)sound.base_note);
  wr_append(&b, sound.samples);
  return b;
}

WrBytes wr_str_list(const std::vector<std::string>& strings) {
  WrBytes b;
  wr_be16(&b, (uint32_t)strings.size());
  for (const std::string& s : strings) {
    // The length is one byte, so longer strings are cut to 255 characters.
    size_t n = s.size() < 255 ? s.size() : 255;
    wr_u8(&b, (uint32_t)n);
    b.insert(b.end(), s.begin(), s.begin() + (long)n);
  }
  return b;
}

WrBytes wr_vopr(int volume, int music, const std::vector<WrScoreRow>& rows) {
  if (rows.size() > 10) std::abort();
  // Zero-filled, so the leading 256 bytes, the word at 258 and every missing row stay zero.
  WrBytes b(WR_VOPR_SIZE, 0);
  wr_set_be16(&b, 256, (uint32_t)(uint16_t)volume);
  wr_set_be16(&b, 260, (uint32_t)(uint16_t)music);
  for (size_t i = 0; i < rows.size(); i++) {
    const std::string& name = rows[i].name;
    size_t n = name.size() < 255 ? name.size() : 255;
    // Row 9's name starts at 262 + 2304 = 2566 and ends at 2821, just before the scores.
    size_t at = 262 + 256 * i;
    b[at] = (uint8_t)n;
    for (size_t k = 0; k < n; k++) b[at + 1 + k] = (uint8_t)name[k];
    wr_set_be32(&b, 2822 + 4 * i, rows[i].score);
    wr_set_be16(&b, 2862 + 2 * i, (uint32_t)(uint16_t)rows[i].wave);
  }
  return b;
}
