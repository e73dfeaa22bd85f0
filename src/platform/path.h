// Paths of files. Every path the program forms (a folder and a name joined,
// the program's own folders with a name added) fits one buffer size, and a
// path that would not fit is reported, never cut: a cut path names some
// other file.
#pragma once
#include <cstddef>
#include <cstdio>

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
// Whether path names a file that can be opened for reading.
bool plat_file_exists(const char* path);

// Every file the program reads from outside must be a regular file: opening
// a named pipe blocks until someone writes to it (for ever, in a copied
// artwork folder), and a device may never end. Folders copied with cp -r,
// tar or rsync can carry either.
extern const char* const PLAT_NOT_REGULAR;  // "not a regular file"
// Whether path names a regular file, following links; looks without
// opening, so it never blocks. Otherwise *why (when given) is
// PLAT_CANNOT_OPEN when nothing is there, PLAT_NOT_REGULAR when something
// else is.
bool plat_is_regular_file(const char* path, const char** why = nullptr);
// fopen(path, "rb") for a regular file only: the file is opened without
// waiting for a writer and looked at before any byte is read. Null
// otherwise, with *why as for plat_is_regular_file.
FILE* plat_open_regular(const char* path, const char** why = nullptr);

// The most a text file of the game's (options, scores, the artwork's text
// files) may hold; real ones are a few KB. A longer file (or a link to an
// endless device) is refused, never read to its end.
constexpr size_t PLAT_TEXT_FILE_MAX = 1 << 20;
// Reads the whole file at path into a fresh SDL_malloc block with a
// terminator after its size bytes (free with SDL_free). Null when the file
// cannot be opened or read, or holds more than PLAT_TEXT_FILE_MAX bytes; then
// *why (when given) says which, in words for a message: PLAT_CANNOT_OPEN
// itself when the file is not there to open.
extern const char* const PLAT_CANNOT_OPEN;
char* plat_read_text_file(const char* path, size_t* size, const char** why = nullptr);
