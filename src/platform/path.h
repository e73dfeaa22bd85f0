// Paths of files. Every path the program forms (a folder and a name joined,
// the program's own folders with a name added) fits one buffer size, and a
// path that would not fit is reported, never cut: a cut path names some
// other file.
#pragma once
#include <cstddef>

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
