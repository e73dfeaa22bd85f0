// The artwork path and the scratch path of the start-up sequence.
#pragma once

#include "platform/path.h"

// The folder the artwork is loaded from. A folder too long for it is cut,
// and then every path joined to it is reported too long.
extern char plat_artwork_path[PLAT_PATH_BYTES];
// Used while a zip is located or chosen.
extern char plat_scratch_path[PLAT_PATH_BYTES];

// Acts on one result of the title menu: a game, the instruction pages, the
// options dialog (then options.txt is written), the default high scores,
// the about box, or a fade to black and the end of the run. Any other value
// does nothing.
void plat_menu_action(int result);
