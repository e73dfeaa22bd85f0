// The artwork path and the scratch path of the start-up sequence.
#pragma once

constexpr int PLAT_PATH_BYTES = 1200;

// The folder the artwork is loaded from; cut, never overflowed, at 1200 bytes.
extern char plat_artwork_path[PLAT_PATH_BYTES];
// Used while a zip is located or chosen.
extern char plat_scratch_path[PLAT_PATH_BYTES];
