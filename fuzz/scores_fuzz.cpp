// scores.txt: any bytes read as the file must leave the settings in range
// and a table that writes and reads back unchanged.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/scores.h"
#include "settings/text_lines.h"

namespace {
void quiet(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetLogOutputFunction(quiet, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (HighScore& row : high_scores) row = HighScore{};
  sound_volume = music_on = 0;
  TextLines lines = cfg_lines_from_memory(data, size);
  bool complete = cfg_parse_scores(&lines);
  cfg_clamp_score_settings();
  if (sound_volume < 0 || sound_volume > 5 || music_on < 0 || music_on > 1) std::abort();
  for (const HighScore& row : high_scores)
    if (std::memchr(row.name, '\0', sizeof row.name) == nullptr) std::abort();
  if (!complete) return 0;

  // What was read writes out and reads back as the same table (the writer
  // turns tabs and line ends inside names into blanks).
  HighScore before[HIGH_SCORE_ROWS];
  std::memcpy(before, high_scores, sizeof before);
  int volume = sound_volume, music = music_on;
  char text[1200];
  size_t n = cfg_format_scores(text, sizeof text);
  TextLines again = cfg_lines_from_memory(text, n);
  if (!cfg_parse_scores(&again) || sound_volume != volume || music_on != music) std::abort();
  for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
    char name[HIGH_SCORE_NAME_BYTES];
    std::memcpy(name, before[i].name, sizeof name);
    for (char* c = name; *c; c++)
      if (*c == '\t' || *c == '\n' || *c == '\r') *c = ' ';
    if (std::strcmp(name, high_scores[i].name) != 0 || before[i].score != high_scores[i].score ||
        before[i].wave != high_scores[i].wave)
      std::abort();
  }
  return 0;
}
