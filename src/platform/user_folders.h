// The player's own folders: Downloads, Desktop, Documents and home, where a
// download is looked for and where the system's file dialogs open.
//
// The system names them (SDL asks it); where it names none (a fresh or
// minimal Linux home without ~/.config/user-dirs.dirs has no Downloads or
// Documents to SDL), the folder is taken under its usual name in home.
#pragma once
#include <SDL3/SDL.h>

#include "platform/path.h"

enum PlatUserFolder { PLAT_DOWNLOADS, PLAT_DESKTOP, PLAT_DOCUMENTS, PLAT_HOME };

// The folder, without trailing separators (never shorter than one
// character); false when neither the system nor home gives one, or when it
// does not fit. The folder need not exist.
bool plat_user_folder(PlatUserFolder which, char (&out)[PLAT_PATH_BYTES]);

// Where the system's file dialogs open: the first of Downloads, Desktop and
// home that is a folder, ending in a separator (so that a dialog opens
// inside it rather than selecting it); false when none is.
bool plat_dialog_start_folder(char (&out)[PLAT_PATH_BYTES]);

// The one seam for tests: how the system is asked (null: SDL_GetUserFolder,
// whose answers SDL keeps for the rest of the run).
struct PlatUserFolderSeam {
  const char* (*system_folder)(SDL_Folder folder);
};
extern PlatUserFolderSeam plat_user_folder_seam;
