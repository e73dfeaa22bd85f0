// src/settings, on gfx, sound and the platform: where the artwork folder
// is, loading it, and its text files (options, scores, strings, pages),
// plus the dialog pieces drawn with its fonts. Start here.
//
// The artwork loaded from the artwork folder, its two palettes, and the
// optional sprite and sound packs.
//
// art_load_all tries every file of the folder, so one run's log names every
// missing one, and answers whether the folder is complete. A pack is a
// sub-folder packs/<key> with the artwork folder's inner layout (spr/, snd/);
// it replaces the sheets it holds, sheet by sheet, and brings its sounds
// when it carries snd/music_loop.wav.
#pragma once
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "gfx/sprite_sheet.h"
#include "platform/path.h"
#include "platform/screen.h"
#include "settings/pages.h"

// The folder the artwork was last loaded from; packs and reloads are always
// built from it. (A folder too long for it is cut, and every path joined to
// it is then reported too long.)
extern char art_folder[PLAT_PATH_BYTES];

constexpr int ART_GAMEOVER_FRAMES = 8;
constexpr int ART_FIELD_PATTERNS = 11;  // pattern_128 .. pattern_138
constexpr int ART_ABOUT_PAGES = 3;
constexpr int ART_WEAPONS = 5;
constexpr int ART_SHEETS = 29;

// One field per file, named after the file; numbered families are arrays.
struct Artwork {
  Bitmap brindlex_logo, vorpane_intro, title_logo, title_quandler, pattern_400, scorematt;
  Bitmap btn_up, btn_up_hit, btn_down, btn_down_hit, gameover_logo, ending, paused;
  Bitmap gameover_anim[ART_GAMEOVER_FRAMES];
  Bitmap pattern_401;
  Bitmap pattern[ART_FIELD_PATTERNS];  // index 0 is pattern_128

  Font font_geneva9, font_newyork14, font_newyork18, font_newyork24, font_chicago12;

  SpriteSheet shroom, pede, shooter, shot, flea, gecko, scorpion, scum, points;
  SpriteSheet explode_shooter, flak, splat, splat_red, coin, scorpsplat, yummie, ricochet;
  SpriteSheet life, fodder, bonuspoints, shield, geckosplat, numbers, wpn_none;
  // curve gun, free move, machine gun, shield, padlock
  SpriteSheet wpn[ART_WEAPONS];

  Page about[ART_ABOUT_PAGES];  // the instruction pages
  Page poem;

  Bitmap about_logo, about_credits, about_strip, dialog_icon;
};
extern Artwork art;

// The title picture's palette (title, menu, about and poem boxes) and the
// first field pattern's (play, options, instruction pages).
extern Palette title_palette;
extern Palette game_palette;

// The packs: 0 is the game as it shipped and has no folder.
constexpr int PACK_COUNT = 4;
extern const char* const PACK_KEYS[PACK_COUNT];
extern const char* const PACK_TITLES[PACK_COUNT];
extern const char* const PACK_NOTES[PACK_COUNT];

// The selected sprite and sound pack: 0 none, 1..3 a pack folder.
extern int art_pack;

// Loads everything from folder; true only when every required file loaded.
// The sound bank is loaded too but never makes the answer false. A folder
// that is not there, or holds nothing, is no artwork yet: one line says so
// ("no artwork yet in FOLDER") where a damaged folder has a line for each
// file that does not load.
bool art_load_all(const char* folder);

// What the last art_load_all could not load: the first required file that
// failed, named as in the folder ("ending.bmp", "spr/shroom.spr",
// "packs/felters/spr/flea.bmp"), and how many failed. Empty and 0 after a
// complete load, and when there was no artwork at all.
constexpr size_t ART_FILE_NAME_BYTES = 64;
struct ArtLoadMisses {
  char first[ART_FILE_NAME_BYTES];
  int count;
};
extern ArtLoadMisses art_misses;
// (Re)loads the 29 sprite sheets from the selected pack or art_folder;
// true when all loaded.
bool art_load_sheets();
// (Re)loads one sheet: from the selected pack when the pack holds its
// picture, else from art_folder. A failed reload leaves it without pixels.
bool art_load_sheet(SpriteSheet* sheet, const char* name);
// Selects a pack at once (anything outside 0..3 selects 0) and reloads the
// sheets and the sound bank.
void art_set_pack(int pack);
