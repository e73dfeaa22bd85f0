// The high-score table with the volume and music settings: scores.txt in the
// artwork folder.
//
// Format notes. Plain text, LF line ends, twelve lines:
//
//     volume 3            "volume %d"  the sound volume step, 0..5
//     music 1             "music %d"   music in games, 0 or 1
//     Brindlex SW<TAB>10000<TAB>1      rows 0..9, best first: name, score, wave
//
// A name may hold blanks but no tab or line feed; only the text before the
// first tab is the name (63 characters at most). The score is the number
// between the two tabs, the wave the number after the second; empty numbers
// read as 0. Lines after the tenth row are ignored.
#pragma once
#include <cstddef>
#include <cstdint>

struct TextLines;

constexpr int HIGH_SCORE_ROWS = 10;
constexpr int HIGH_SCORE_NAME_BYTES = 64;  // 63 characters and the terminator

struct HighScore {
  char name[HIGH_SCORE_NAME_BYTES];
  int32_t score;
  int32_t wave;
};

extern HighScore high_scores[HIGH_SCORE_ROWS];
extern int sound_volume;  // 0..5
extern int music_on;      // 0 or 1

// Reads folder's scores.txt over the default table and settings (volume 2,
// music 1). True only when both setting lines and all ten rows were read.
// The file is the player's: a missing one leaves the defaults; a damaged
// one keeps what reads, is copied to scores.txt.damaged and logs
// "scores.txt is damaged: using the default table for the rest"; one that
// is there but cannot be read whole (longer than 1 MB, not readable, not a
// regular file) is moved to scores.txt.damaged, as the log line says.
// Either way the game plays on.
bool cfg_read_scores(const char* folder);
// Whether folder's scores.txt is there and reads complete (both setting lines
// and all ten rows), without touching the table or the settings in memory.
bool cfg_scores_file_complete(const char* folder);
// The reader's core on any line source, without the clamping of the two
// settings that the file reader does afterwards. Every line is read on its
// own: a bad line leaves its field as it was and the later lines are still
// read. True when all twelve lines were good.
bool cfg_parse_scores(TextLines* lines);
// Clamps the settings: a volume outside 0..5 becomes 2, music outside 0..1
// becomes 1.
void cfg_clamp_score_settings();

// The file's text for the current table and settings; returns its length
// (the text is cut to capacity).
size_t cfg_format_scores(char* out, size_t capacity);
// Writes folder's scores.txt (through a temporary file); a failure is logged.
// Two games may share the folder: under a lock on it, the file is read
// again first, and rows that another game wrote since this one last read or
// wrote the file are merged into the table in memory (cfg_merge_scores). A
// file there that cannot be read whole is kept as scores.txt.damaged first.
void cfg_write_scores(const char* folder);
// The default table (ten rows "Brindlex SW", 10000 down to 1000, wave 1),
// written to the artwork folder over whatever rows the file holds. Volume
// and music stay as they are.
void cfg_reset_scores();

// The three-way merge of a table: mine (changed here, and the result),
// theirs (the file as another game left it) and base (the file as this game
// last knew it; base_count 0 when it knew none). A row is its name, score
// and wave. A row that only one side added or let go since the base is
// added or let go; rows of theirs go in where their scores put them (after
// every row that scores as much or more), and the table stays ten rows.
void cfg_merge_scores(HighScore* mine, const HighScore* base, int base_count,
                      const HighScore* theirs);
// The number of the row in the table that is row (name, score and wave),
// or -1.
int cfg_score_row(const HighScore& row);
