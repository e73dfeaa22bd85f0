// Replacing the player's files safely: the new text goes to a temporary file
// in the same folder, is flushed to disk, and is then renamed over the old
// file, so a crash or a full disk never leaves a half-written file behind.
#pragma once
#include <cstddef>

// Writes size bytes to path through "<path>.tmp" and a rename.
// False (and the old file untouched) when any step fails; then one log line
// (shown on the diagnostics page) says "cannot write PATH: REASON".
bool cfg_replace_file(const char* path, const void* data, size_t size);
