// The name this player last entered for a high score on this machine, so
// that the next entry starts with it rather than with the name of the row
// it pushes down: last-name.txt beside scores.txt.
//
// Format notes: one line, the name as it was entered (at most 63 bytes),
// then LF; an empty line when the entry was left empty. The file stands
// apart from scores.txt, which older builds read unchanged; a build without
// it simply never reads it.
#pragma once
#include <cstddef>

// The name from folder's last-name.txt into out (size > 0 bytes, at most 63
// bytes kept, control bytes dropped); "" when there is none.
void cfg_read_last_name(const char* folder, char* out, size_t size);
// The same from the file's bytes (size of them, no terminator needed).
void cfg_parse_last_name(const char* data, size_t size, char* out, size_t out_size);
// The file's text for a name: at most its first 63 bytes, then LF; returns
// its length (out holds at least HIGH_SCORE_NAME_BYTES + 1 bytes).
size_t cfg_format_last_name(const char* name, char* out, size_t out_size);
// Replaces folder's last-name.txt (through a temporary file); a failure is
// logged.
void cfg_write_last_name(const char* folder, const char* name);
