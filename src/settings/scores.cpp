#include "settings/scores.h"

#include <SDL3/SDL.h>

#include <cstdint>
#include <cstring>

#include "gfx/text_scan.h"
#include "platform/folder_lock.h"
#include "platform/log.h"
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

void default_rows(HighScore* rows) {
  for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
    plat_copy(rows[i].name, sizeof rows[i].name, "Brindlex SW");
    rows[i].score = 10000 - 1000 * i;
    rows[i].wave = 1;
  }
}

// The twelve lines into a table and two settings of the caller's. Each line
// stands alone: a damaged one keeps what its field held, and the lines
// after it are still read. True when all twelve lines were good.
bool parse_into(TextLines* lines, HighScore* rows, int* volume, int* music) {
  char line[LINE_BYTES];
  bool complete = true;
  for (int n = 0; n < 2 + HIGH_SCORE_ROWS; n++) {
    if (!cfg_read_line(lines, line, sizeof line)) return false;
    if (n == 0)
      complete = setting(line, "volume", volume) && complete;
    else if (n == 1)
      complete = setting(line, "music", music) && complete;
    else {
      plat_chomp(line);
      complete = parse_row(line, &rows[n - 2]) && complete;
    }
  }
  return complete;
}

// What scores.txt held the last time this game read it whole or wrote it:
// the common ground for a merge with what another game may have written
// since. No rows when the file was missing or damaged then.
struct OnDisk {
  char folder[PLAT_PATH_BYTES];
  int count;  // 0 or HIGH_SCORE_ROWS
  HighScore rows[HIGH_SCORE_ROWS];
};
OnDisk on_disk;

void remember_on_disk(const char* folder, const HighScore* rows) {
  plat_copy(on_disk.folder, sizeof on_disk.folder, folder);
  on_disk.count = rows ? HIGH_SCORE_ROWS : 0;
  if (rows) std::memcpy(on_disk.rows, rows, sizeof on_disk.rows);
}

// What is at folder/scores.txt, read whole into a table of its own.
enum class FileState { missing, complete, damaged, unreadable };
struct ScoresFile {
  FileState state;
  char path[PLAT_PATH_BYTES];
  char* text;  // the bytes (SDL_free) when they could be read
  size_t size;
  const char* why;  // when unreadable
  HighScore rows[HIGH_SCORE_ROWS];
  int volume, music;
};

// False when the path is too long to form (nothing can be read or written).
bool look_at_file(const char* folder, ScoresFile* f) {
  f->text = nullptr;
  f->size = 0;
  f->why = PLAT_CANNOT_OPEN;
  if (!plat_join_path(f->path, folder, "scores.txt")) {
    f->state = FileState::missing;
    return false;
  }
  f->text = plat_read_text_file(f->path, &f->size, &f->why);
  default_rows(f->rows);
  f->volume = 2;
  f->music = 1;
  if (!f->text) {
    f->state = f->why == PLAT_CANNOT_OPEN ? FileState::missing : FileState::unreadable;
    return true;
  }
  TextLines lines = cfg_lines_from_memory(f->text, f->size);
  f->state = parse_into(&lines, f->rows, &f->volume, &f->music) ? FileState::complete
                                                                 : FileState::damaged;
  return true;
}

// A file that is there but not whole is kept before anything writes a new
// one: one that could not be read at all is moved aside (a rename reads
// nothing), one that read in part is copied beside, so that the old file
// stays in place until the new one replaces it.
void keep_damaged(const ScoresFile& f) {
  if (f.state == FileState::unreadable) {
    cfg_move_aside(f.path, "scores.txt", f.why);
  } else if (f.state == FileState::damaged) {
    char keep[PLAT_PATH_BYTES];
    if (plat_path(keep, "%s.damaged", f.path)) cfg_replace_file(keep, f.text, f.size);
  }
}

bool same_row(const HighScore& a, const HighScore& b) {
  return a.score == b.score && a.wave == b.wave && std::strcmp(a.name, b.name) == 0;
}

int count_of(const HighScore& row, const HighScore* rows, int count) {
  int n = 0;
  for (int i = 0; i < count; i++) n += same_row(row, rows[i]) ? 1 : 0;
  return n;
}

// Puts row into list (of *count rows, room for max) where a new score goes:
// after every row that scores as much or more.
void insert_at_place(HighScore* list, int* count, int max, const HighScore& row) {
  int at = 0;
  while (at < *count && list[at].score >= row.score) at++;
  if (at >= max) return;
  const int last = *count < max ? *count : max - 1;
  for (int i = last; i > at; i--) list[i] = list[i - 1];
  list[at] = row;
  if (*count < max) (*count)++;
}

}  // namespace

void cfg_merge_scores(HighScore* mine, const HighScore* base, int base_count,
                      const HighScore* theirs) {
  // A row is its name, score and wave, counted (two games may end alike).
  // Where only one side changed a row's count since the common ground, that
  // side's count holds; where both did, every row either side has is kept.
  auto wanted = [&](const HighScore& row) {
    const int b = count_of(row, base, base_count);
    const int m = count_of(row, mine, HIGH_SCORE_ROWS);
    const int t = count_of(row, theirs, HIGH_SCORE_ROWS);
    if (t == b) return m;
    if (m == b) return t;
    return m > t ? m : t;
  };
  constexpr int ALL = 2 * HIGH_SCORE_ROWS;
  HighScore merged[ALL];
  int count = 0;
  // This game's rows in its own order, then the other's, each where its
  // score puts it.
  for (int i = 0; i < HIGH_SCORE_ROWS; i++)
    if (count_of(mine[i], merged, count) < wanted(mine[i])) merged[count++] = mine[i];
  for (int i = 0; i < HIGH_SCORE_ROWS; i++)
    if (count_of(theirs[i], merged, count) < wanted(theirs[i]))
      insert_at_place(merged, &count, ALL, theirs[i]);
  // A table never shrinks: rows that both sides let go make up the rest.
  for (int i = 0; i < HIGH_SCORE_ROWS && count < HIGH_SCORE_ROWS; i++)
    if (count_of(mine[i], merged, count) < count_of(mine[i], mine, HIGH_SCORE_ROWS))
      insert_at_place(merged, &count, ALL, mine[i]);
  std::memcpy(mine, merged, sizeof(HighScore) * HIGH_SCORE_ROWS);
}

bool cfg_parse_scores(TextLines* lines) {
  return parse_into(lines, high_scores, &sound_volume, &music_on);
}

void cfg_clamp_score_settings() {
  if (sound_volume < 0 || sound_volume > 5) sound_volume = 2;
  if (music_on < 0 || music_on > 1) music_on = 1;
  snd_set_volume(sound_volume);
}

bool cfg_read_scores(const char* folder) {
  // The file is the player's, not the artwork's: whatever is wrong with it,
  // the game plays on with what reads and the default table for the rest.
  ScoresFile f;
  look_at_file(folder, &f);
  std::memcpy(high_scores, f.rows, sizeof high_scores);
  sound_volume = f.volume;
  music_on = f.music;
  cfg_clamp_score_settings();
  remember_on_disk(folder, f.state == FileState::complete ? f.rows : nullptr);
  switch (f.state) {
    case FileState::missing:
      plat_log("cannot open scores.txt");
      plat_log("scores.txt is missing: using the default table");
      break;
    case FileState::complete:
      break;
    case FileState::damaged:
      plat_log("scores.txt is damaged: using the default table for the rest");
      keep_damaged(f);
      break;
    case FileState::unreadable:
      keep_damaged(f);
      plat_log("scores.txt: using the default table");
      break;
  }
  SDL_free(f.text);
  return f.state == FileState::complete;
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

namespace {

// How long a write waits for another game that is writing the same table.
constexpr uint32_t LOCK_WAIT_MS = 2000;

// Writes the table and the settings over scores.txt. With merge, the file
// is read again first, and rows another game wrote since this one last read
// or wrote it are merged into the table in memory; a reset (merge false)
// means to drop them. A file that cannot be read whole is kept aside first.
void write_scores(const char* folder, bool merge) {
  PlatFolderLock lock = plat_lock_folder(folder, LOCK_WAIT_MS);
  ScoresFile f;
  if (look_at_file(folder, &f)) {
    if (f.state == FileState::complete && merge) {
      const bool same_folder = std::strcmp(on_disk.folder, folder) == 0;
      cfg_merge_scores(high_scores, on_disk.rows, same_folder ? on_disk.count : 0, f.rows);
    } else {
      keep_damaged(f);
    }
    // Two setting lines and ten rows of at most 63 + 2 x 11 + 3 bytes.
    char text[1200];
    const size_t n = cfg_format_scores(text, sizeof text);
    if (cfg_replace_file(f.path, text, n)) remember_on_disk(folder, high_scores);
  }
  SDL_free(f.text);
  plat_unlock_folder(&lock);
}

}  // namespace

void cfg_write_scores(const char* folder) { write_scores(folder, true); }

void cfg_reset_scores() {
  default_rows(high_scores);
  // Nothing has been loaded yet: there is no artwork folder to write into.
  if (art_folder[0]) write_scores(art_folder, false);
}

int cfg_score_row(const HighScore& row) {
  for (int i = 0; i < HIGH_SCORE_ROWS; i++)
    if (same_row(high_scores[i], row)) return i;
  return -1;
}

bool cfg_scores_file_complete(const char* folder) {
  ScoresFile f;
  look_at_file(folder, &f);
  SDL_free(f.text);
  return f.state == FileState::complete;
}
