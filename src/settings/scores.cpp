#include "settings/scores.h"

#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gfx/text_scan.h"
#include "platform/path.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/file_write.h"
#include "settings/text_lines.h"
#include "sound/sound.h"

HighScore high_scores[HIGH_SCORE_ROWS];
int sound_volume = 0;
int music_on = 0;

namespace {

constexpr size_t LINE_BYTES = 600;

// A number of a row: optional blanks, an optional sign and digits, read up
// to the first other character or the end of the field; no digits give 0.
// Values beyond 32 bits stop at the nearest end of the range.
int32_t row_number(const char* p, const char* end) {
  TextScan s = gfx_scan_begin(p, (size_t)(end - p));
  int32_t v = 0;
  return gfx_scan_int(&s, &v) ? v : 0;
}

// "volume 3", "music 1": the word at the very start of the line, then the
// number.
bool setting(const char* line, const char* word, int* value) {
  TextScan s = gfx_scan_begin(line, std::strlen(line));
  int32_t v;
  if (!gfx_scan_word(&s, word) || !gfx_scan_int(&s, &v)) return false;
  *value = v;
  return true;
}

// One row "name<TAB>score<TAB>wave"; false when either tab is missing.
bool parse_row(const char* line, HighScore* row) {
  const char* tab1 = std::strchr(line, '\t');
  if (!tab1) return false;
  const char* tab2 = std::strchr(tab1 + 1, '\t');
  if (!tab2) return false;
  size_t name_len = (size_t)(tab1 - line);
  if (name_len > HIGH_SCORE_NAME_BYTES - 1) name_len = HIGH_SCORE_NAME_BYTES - 1;
  std::memcpy(row->name, line, name_len);
  row->name[name_len] = '\0';
  row->score = row_number(tab1 + 1, tab2);
  row->wave = row_number(tab2 + 1, tab2 + 1 + std::strlen(tab2 + 1));
  return true;
}

}  // namespace

bool cfg_parse_scores(TextLines* lines) {
  char line[LINE_BYTES];
  if (!cfg_read_line(lines, line, sizeof line) || !setting(line, "volume", &sound_volume))
    return false;
  if (!cfg_read_line(lines, line, sizeof line) || !setting(line, "music", &music_on)) return false;
  for (HighScore& row : high_scores) {
    if (!cfg_read_line(lines, line, sizeof line)) return false;
    plat_chomp(line);
    if (!parse_row(line, &row)) return false;
  }
  return true;
}

void cfg_clamp_score_settings() {
  if (sound_volume < 0 || sound_volume > 5) sound_volume = 2;
  if (music_on < 0 || music_on > 1) music_on = 1;
  snd_set_volume(sound_volume);
}

bool cfg_read_scores(const char* folder) {
  char path[PLAT_PATH_BYTES];
  FILE* f = plat_join_path(path, folder, "scores.txt") ? std::fopen(path, "rb") : nullptr;
  if (!f) {
    SDL_Log("cannot open scores.txt");
    return false;
  }
  TextLines lines = cfg_lines_from_file(f);
  bool ok = cfg_parse_scores(&lines);
  std::fclose(f);
  cfg_clamp_score_settings();
  return ok;
}

size_t cfg_format_scores(char* out, size_t capacity) {
  size_t n = plat_format(out, capacity, "volume %d\nmusic %d\n", sound_volume, music_on);
  for (const HighScore& row : high_scores) {
    // A tab or line end inside a name would split the row when read back;
    // such bytes are written as blanks.
    char name[HIGH_SCORE_NAME_BYTES];
    plat_copy(name, sizeof name, row.name);
    for (char* c = name; *c; c++)
      if (*c == '\t' || *c == '\n' || *c == '\r') *c = ' ';
    n += plat_format(out + n, capacity - n, "%s\t%ld\t%d\n", name, (long)row.score, (int)row.wave);
  }
  return n;
}

void cfg_write_scores(const char* folder) {
  // Two setting lines and ten rows of at most 63 + 2 x 11 + 3 bytes.
  char text[1200];
  size_t n = cfg_format_scores(text, sizeof text);
  char path[PLAT_PATH_BYTES];
  if (plat_join_path(path, folder, "scores.txt")) cfg_replace_file(path, text, n);
}

void cfg_reset_scores() {
  for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
    plat_copy(high_scores[i].name, sizeof high_scores[i].name, "Brindlex SW");
    high_scores[i].score = 10000 - 1000 * i;
    high_scores[i].wave = 1;
  }
  // Nothing has been loaded yet: there is no artwork folder to write into.
  if (art_folder[0]) cfg_write_scores(art_folder);
}

bool cfg_scores_file_complete(const char* folder) {
  char path[PLAT_PATH_BYTES];
  FILE* f = plat_join_path(path, folder, "scores.txt") ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  // The reader fills the table in memory: the game's own is put back after.
  HighScore kept[HIGH_SCORE_ROWS];
  std::memcpy(kept, high_scores, sizeof kept);
  const int volume = sound_volume, music = music_on;
  TextLines lines = cfg_lines_from_file(f);
  const bool complete = cfg_parse_scores(&lines);
  std::fclose(f);
  std::memcpy(high_scores, kept, sizeof kept);
  sound_volume = volume;
  music_on = music;
  return complete;
}
