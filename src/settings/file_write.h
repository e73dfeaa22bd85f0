// Replacing the player's files safely: the new text goes to a temporary file
// in the same folder, is flushed to disk, and is then renamed over the old
// file, so a crash or a full disk never leaves a half-written file behind.
#pragma once
#include <cstddef>

// Writes size bytes to path through a new file of this process's own and a
// rename (plat_replace_file, durable).
// False (and the old file untouched) when any step fails; then one log line
// (shown on the diagnostics page) says "cannot write PATH: REASON".
bool cfg_replace_file(const char* path, const void* data, size_t size);

// A player's file that is there but cannot be read whole (too long, not
// readable, not a regular file) is renamed to "<path>.damaged" before
// anything writes a new one over it; what names the file in the log line
// ("scores.txt"), why says what is wrong with it. False when it could not
// be moved (the line says so).
bool cfg_move_aside(const char* path, const char* what, const char* why);
