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

// Reads folder's scores.txt. True only when both setting lines and all ten
// rows were read; rows read before a bad line keep their new values.
bool cfg_read_scores(const char* folder);
// Whether folder's scores.txt is there and reads complete (both setting lines
// and all ten rows), without touching the table or the settings in memory.
bool cfg_scores_file_complete(const char* folder);
// The reader's core on any line source, without the clamping of the two
// settings that the file reader does afterwards.
bool cfg_parse_scores(TextLines* lines);
// Clamps the settings: a volume outside 0..5 becomes 2, music outside 0..1
// becomes 1.
void cfg_clamp_score_settings();

// The file's text for the current table and settings; returns its length
// (the text is cut to capacity).
size_t cfg_format_scores(char* out, size_t capacity);
// Writes folder's scores.txt (through a temporary file); failures are silent.
void cfg_write_scores(const char* folder);
// The default table (ten rows "Brindlex SW", 10000 down to 1000, wave 1),
// written to the artwork folder. Volume and music stay as they are.
void cfg_reset_scores();
