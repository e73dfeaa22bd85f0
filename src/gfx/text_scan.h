// Reading the artwork's and the player's small text files from memory,
// number by number: the one reader of numbers in text files.
//
// The .spr, .fnt and .cur files, options.txt, scores.txt and the page files
// are read the way the C library's scanf reads a stream, so that files
// written with printf formats read back exactly:
// a blank in a format matches any run of whitespace (newlines included), a
// number skips the whitespace before it, and a keyword must match byte for
// byte. Unlike scanf, nothing here runs past the end of the buffer (which
// needs no terminator) and numbers too large for 32 bits saturate.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/path.h"

struct TextScan {
  const char* p;      // the next unread byte
  const char* end;    // one past the last byte
  const char* begin;  // the first byte, for the line numbers of refusals
};

inline TextScan gfx_scan_begin(const char* data, size_t size) {
  return TextScan{data, data ? data + size : data, data};
}
// Skips whitespace (blank, tab, newline, vertical tab, form feed, CR).
void gfx_scan_space(TextScan* s);
// Matches word exactly at the current place (no whitespace skipped).
bool gfx_scan_word(TextScan* s, const char* word);
// "%d": whitespace, an optional sign, at least one digit.
bool gfx_scan_int(TextScan* s, int32_t* out);
// "%s": whitespace, then the run of bytes up to the next whitespace (at
// least one); *word points into the text and is not terminated.
bool gfx_scan_token(TextScan* s, const char** word, size_t* len);
// The same, true only when the token is exactly word.
bool gfx_scan_keyword(TextScan* s, const char* word);
// Moves past the next line break (or to the end).
void gfx_scan_skip_line(TextScan* s);
// The next line without its CR/LF ending; false at the end of the text.
bool gfx_scan_line(TextScan* s, const char** line, size_t* len);
// Why a file of numbers does not read, in words for the line that refuses
// it: where ("line 67: ...") and what is wrong there.
struct TextFault {
  char text[128];
};
// The line (from 1) of the next thing to read: blanks and line ends before
// it are passed over.
int gfx_scan_line_number(const TextScan* s);
// Whether nothing but whitespace is left.
bool gfx_scan_at_end(const TextScan* s);
// Fills fault (when given) with "line N: " and the formatted words, N the
// line of the next thing to read.
void gfx_scan_fault(const TextScan* s, TextFault* fault, const char* fmt, ...) PLAT_PRINTF(3, 4);
// "%d" for a field of a file (named by what_fmt, "character 65's width") that
// must lie in lo..hi. False when it does not read or lies outside; then
// fault (when given) says "the file ends before <field>", "line N: <field>
// is "WORD", not a number" or "line N: <field> V is outside LO..HI", and
// *out is untouched.
bool gfx_scan_field(TextScan* s, int32_t* out, int32_t lo, int32_t hi, TextFault* fault,
                    const char* what_fmt, ...) PLAT_PRINTF(6, 7);

// Reads the whole file folder/name (name formatted) into a buffer that the
// caller frees with SDL_free. When the path is too long or the file cannot
// be opened, logs "cannot open %s" when nothing is there and "cannot open
// %s: %s" with the reason otherwise (not a regular file, a link to nothing,
// ...), and answers null; a file that cannot be read or is longer than
// PLAT_TEXT_FILE_MAX gets "cannot read %s: %s" with the reason. The path is
// left in path for the caller's own messages.
char* gfx_read_text_at(char (&path)[PLAT_PATH_BYTES], size_t* size, const char* folder,
                       const char* name_fmt, ...) PLAT_PRINTF(4, 5);
