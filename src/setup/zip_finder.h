// The zip finder: looks, without asking, in a few likely folders for the old
// game's download.
//
// A candidate's name ends in ".zip", holds "vorpane" and none of "font",
// "tools" and "assets" (letter case ignored), and its directory names a
// ".rsrc/Vorpane Titles" entry (the game-zip test, which reads only the
// file's tail and its directory). Among the candidates of one folder the
// path smallest in byte order wins; the first folder with one decides.
#pragma once
#include <cstddef>

// The name rules alone.
bool setup_zip_name_ok(const char* name);
// Searches the program's folder, the working folder, then the player's
// Downloads, Desktop, Documents and home folders (plat_user_folder: under
// their usual names in home where the system names none).
bool setup_find_zip(char* out, size_t capacity);
// The best game zip in one folder.
bool setup_find_zip_in(const char* folder, char* out, size_t capacity);
