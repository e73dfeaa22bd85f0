// The artwork path and the scratch path of the start-up sequence.
#pragma once

#include "platform/path.h"

// The folder the artwork is loaded from. A folder too long for it is cut,
// and then every path joined to it is reported too long.
extern char plat_artwork_path[PLAT_PATH_BYTES];
// Used while a zip is located or chosen.
extern char plat_scratch_path[PLAT_PATH_BYTES];
