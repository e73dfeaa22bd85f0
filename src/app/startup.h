// src/app, the top floor: the program. Start-up, artwork discovery, the
// title menu's actions and the paths the start-up sequence works in; the
// system entry (src/main.cpp) calls app_main. Everything else stands below
// it and knows nothing of it. Start at startup.cpp.
#pragma once

#include "platform/path.h"

// The folder the artwork is loaded from. A folder too long for it is cut,
// and then every path joined to it is reported too long.
extern char app_artwork_path[PLAT_PATH_BYTES];
// Used while a zip is located or chosen.
extern char app_scratch_path[PLAT_PATH_BYTES];

// Acts on one result of the title menu: a game, the instruction pages, the
// options dialog (then options.txt is written), the default high scores,
// the about box, or a fade to black and the end of the run. Any other value
// does nothing.
void app_menu_action(int result);

// The program's own main, run by SDL_RunApp from the system entry: start-up,
// artwork discovery, the intro, then the title menu for the rest of the run.
int app_main(int argc, char** argv);
