// Where the artwork folder is: the start-up search, the remembered folder
// and the place new artwork may be written to.
//
// The search tries, in order: "vorpane_classic_assets" in the working
// folder; the same name beside the program (three layouts); "assets" in the
// working folder; "assets" beside the program; and last the folder named in
// assets-path.txt in the preference folder. A folder counts when its
// "spr/shooter.bmp" opens; the first one wins, else the answer is "assets".
#pragma once
#include <cstddef>

#include "platform/path.h"

#define PREF_ORG "vorpane-sdl3"
#define PREF_APP "vorpane"

// The new-artwork folder name, searched for and written into.
#define ART_NEW_FOLDER "vorpane_classic_assets"

// The program's folder and the preference folder as SDL tells them
// (SDL_GetBasePath, owned by SDL; SDL_GetPrefPath, released with SDL_free).
// Tests put their own answers here. An installed program's folder belongs
// to the system (even where the player could write to it, as root can), so
// it sets installed and new artwork never goes beside it.
struct ArtPlaces {
  const char* (*base_path)();
  char* (*pref_path)(const char* org, const char* app);
  bool installed;
};
extern ArtPlaces art_places;

constexpr int ART_CANDIDATES_MAX = 9;

// The candidate folders in search order; returns how many were made. A
// candidate whose path would be too long is left out.
int art_folder_candidates(char (*out)[PLAT_PATH_BYTES], int max);

// True when "spr/shooter.bmp" opens in folder: the sign of an artwork folder.
bool art_folder_has_artwork(const char* folder);
// The first candidate holding "spr/shooter.bmp", else "assets", in out.
// Returns out, or null (out untouched) when the answer does not fit
// capacity bytes.
char* art_find_folder(char* out, size_t capacity);
// Writes folder to assets-path.txt in the preference folder; silent.
void art_remember_folder(const char* folder);
// True when path exists or could be made and a file can be made in it.
bool art_folder_writable(const char* path);
// A writable place for new artwork: beside the program (unless it is
// installed), else in the preference folder. False (out untouched) when there is none, or when it
// does not fit capacity bytes.
bool art_choose_write_folder(char* out, size_t capacity);
