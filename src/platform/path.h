// Paths of files. Every path the program forms (a folder and a name joined,
// the program's own folders with a name added) fits one buffer size, and a
// path that would not fit is reported, never cut: a cut path names some
// other file.
#pragma once
#include <cstddef>
#include <cstdio>

#include <SDL3/SDL_iostream.h>

#include "platform/text.h"

// The one size of a path buffer: 1199 characters and the terminator.
constexpr size_t PLAT_PATH_BYTES = 1200;

// Formats a path into out. False when it does not fit: out then holds the
// path cut to fit, for a message only, never to be opened.
bool plat_path(char (&out)[PLAT_PATH_BYTES], const char* fmt, ...) PLAT_PRINTF(2, 3);
// folder, "/", then the formatted name; false when it does not fit (as above).
bool plat_join_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name_fmt, ...)
    PLAT_PRINTF(3, 4);
bool plat_vjoin_path(char (&out)[PLAT_PATH_BYTES], const char* folder, const char* name_fmt,
                     va_list ap) PLAT_PRINTF(3, 0);
// Whether path names a regular file that can be opened for reading (a
// look that never blocks: a named pipe or a device is not such a file).
bool plat_file_exists(const char* path);
// Whether anything at all is at path, a link to nothing included: what
// tells an optional file that is not there (said nothing of) from one that
// is there but cannot be read (said).
bool plat_file_present(const char* path);

// Every file the program reads from outside must be a regular file: opening
// a named pipe blocks until someone writes to it (for ever, in a copied
// artwork folder), and a device may never end. Folders copied with cp -r,
// tar or rsync can carry either.
//
// Why a file could not be opened, in words for a message. The words are
// these very strings, so that callers can tell the cases apart.
extern const char* const PLAT_CANNOT_OPEN;    // "cannot open the file": nothing is there
extern const char* const PLAT_NOT_REGULAR;    // "not a regular file"
extern const char* const PLAT_DANGLING_LINK;  // a link whose target is not there
extern const char* const PLAT_NO_PERMISSION;  // "permission denied"
extern const char* const PLAT_OPEN_REFUSED;   // any other refusal of the system
// Whether path names a regular file, following links; looks without
// opening, so it never blocks. Otherwise *why (when given) says why not.
bool plat_is_regular_file(const char* path, const char** why = nullptr);
// fopen(path, "rb") for a regular file only: the file is opened without
// waiting for a writer and looked at before any byte is read. Null
// otherwise, with *why as for plat_is_regular_file.
FILE* plat_open_regular(const char* path, const char** why = nullptr);
// The same as an SDL stream (for SDL's BMP and WAV readers), closed by
// SDL_CloseIO or by the reader it is handed to.
SDL_IOStream* plat_io_open_regular(const char* path, const char** why = nullptr);

// Logs "cannot load PATH: WHY" for a file that could not be opened, in the
// log that the diagnostics page shows.
void plat_log_cannot_load(const char* path, const char* why);

// The files refused as not regular since the record was last cleared: how
// many, and the first one's path. The start-up clears it before loading the
// artwork, so that a load that fails can name the special file behind it.
struct PlatSpecialFiles {
  int count;
  char first[PLAT_PATH_BYTES];
};
extern PlatSpecialFiles plat_special_files;

// The most a text file of the game's (options, scores, the artwork's text
// files) may hold; real ones are a few KB. A longer file (or a link to an
// endless device) is refused, never read to its end.
constexpr size_t PLAT_TEXT_FILE_MAX = 1 << 20;
extern const char* const PLAT_CANNOT_READ;  // "cannot read the file"
extern const char* const PLAT_TOO_LONG;     // "too long": longer than the caller's bound
// Reads the whole regular file at path, at most max_bytes, into a fresh
// SDL_malloc block with a terminator after its size bytes (free with
// SDL_free). Null when the file cannot be opened or read, or holds more
// than max_bytes; then *why (when given) says which: one of the open
// reasons above, PLAT_CANNOT_READ or PLAT_TOO_LONG.
char* plat_read_file(const char* path, size_t max_bytes, size_t* size, const char** why = nullptr);
// plat_read_file with PLAT_TEXT_FILE_MAX, where too long is
// PLAT_TEXT_TOO_LONG, "longer than 1 MB".
extern const char* const PLAT_TEXT_TOO_LONG;
char* plat_read_text_file(const char* path, size_t* size, const char** why = nullptr);
