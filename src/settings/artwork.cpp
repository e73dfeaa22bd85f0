// Loading the artwork folder, in this order (every step is tried even after
// one has failed, so a single run names every missing file, and art_misses
// keeps the first and the count for the player):
//   1. remember the folder in art_folder; a folder that is not there or is
//      empty ends the load here, in one line;
//   2. the pictures, the game-over frames, pattern 401 and the eleven field
//      patterns; when all of them loaded, take the two palettes;
//   3. the five fonts;
//   4. the 29 sprite sheets (honouring the selected pack);
//   5. strings.txt, thanks.txt and scores.txt;
//   6. the three instruction pages and the poem;
//   7. the about-box pictures and the dialog icon;
//   8. the cursor;
//   9. the sound bank, which never makes the answer false.
#include "settings/artwork.h"

#include <SDL3/SDL.h>

#include <cstdarg>

#include "gfx/cursor.h"
#include "platform/log.h"
#include "platform/text.h"
#include "settings/pages.h"
#include "sound/sound.h"

char art_folder[PLAT_PATH_BYTES];
Artwork art;
ArtLoadMisses art_misses;
Palette title_palette;
Palette game_palette;
int art_pack = 0;

const char* const PACK_KEYS[PACK_COUNT] = {"", "dovetons", "felters", "voidward"};
const char* const PACK_TITLES[PACK_COUNT] = {"Vorpane", "The Dovetons", "The Felters",
                                             "Void Ward"};
const char* const PACK_NOTES[PACK_COUNT] = {
    "the game as it shipped", "a complete replacement sprite set",
    "four replaced sprites, the rest as it shipped", "its own music"};

namespace {

struct NamedBitmap {
  const char* file;
  Bitmap* bitmap;
};

// Step 2's pictures, before the numbered families.
const NamedBitmap FIRST_PICTURES[] = {
    {"brindlex_logo.bmp", &art.brindlex_logo}, {"vorpane_intro.bmp", &art.vorpane_intro},
    {"title_logo.bmp", &art.title_logo},       {"title_quandler.bmp", &art.title_quandler},
    {"pattern_400.bmp", &art.pattern_400},     {"scorematt.bmp", &art.scorematt},
    {"btn_up.bmp", &art.btn_up},               {"btn_up_hit.bmp", &art.btn_up_hit},
    {"btn_down.bmp", &art.btn_down},           {"btn_down_hit.bmp", &art.btn_down_hit},
    {"gameover_logo.bmp", &art.gameover_logo}, {"ending.bmp", &art.ending},
    {"paused.bmp", &art.paused},
};

// Step 7's pictures.
const NamedBitmap ABOUT_PICTURES[] = {
    {"about_logo.bmp", &art.about_logo},
    {"about_credits.bmp", &art.about_credits},
    {"about_strip.bmp", &art.about_strip},
    {"dialog_icon.bmp", &art.dialog_icon},
};

const struct {
  const char* name;
  Font* font;
} FONTS[] = {
    {"font_geneva9", &art.font_geneva9},     {"font_newyork14", &art.font_newyork14},
    {"font_newyork18", &art.font_newyork18}, {"font_newyork24", &art.font_newyork24},
    {"font_chicago12", &art.font_chicago12},
};

const struct {
  const char* name;
  SpriteSheet* sheet;
} SHEETS[ART_SHEETS] = {
    {"shroom", &art.shroom},
    {"pede", &art.pede},
    {"shooter", &art.shooter},
    {"shot", &art.shot},
    {"flea", &art.flea},
    {"gecko", &art.gecko},
    {"scorpion", &art.scorpion},
    {"scum", &art.scum},
    {"points", &art.points},
    {"explode_shooter", &art.explode_shooter},
    {"flak", &art.flak},
    {"splat", &art.splat},
    {"splat_red", &art.splat_red},
    {"coin", &art.coin},
    {"scorpsplat", &art.scorpsplat},
    {"yummie", &art.yummie},
    {"ricochet", &art.ricochet},
    {"life", &art.life},
    {"fodder", &art.fodder},
    {"bonuspoints", &art.bonuspoints},
    {"shield", &art.shield},
    {"geckosplat", &art.geckosplat},
    {"numbers", &art.numbers},
    {"wpn_none", &art.wpn_none},
    {"wpn_curve", &art.wpn[0]},
    {"wpn_freemove", &art.wpn[1]},
    {"wpn_machinegun", &art.wpn[2]},
    {"wpn_shield", &art.wpn[3]},
    {"wpn_lock", &art.wpn[4]},
};

// Counts a required file that did not load; the first one is named.
void miss(const char* fmt, ...) PLAT_PRINTF(1, 2);
void miss(const char* fmt, ...) {
  if (art_misses.count++ > 0) return;
  va_list ap;
  va_start(ap, fmt);
  plat_vformat(art_misses.first, sizeof art_misses.first, fmt, ap);
  va_end(ap);
}

bool load_picture(const char* folder, const char* file, Bitmap* bitmap) {
  if (gfx_load_bmp_at(bitmap, folder, "%s", file)) return true;
  miss("%s", file);
  return false;
}

bool load_pictures(const char* folder, const NamedBitmap* list, size_t count) {
  bool ok = true;
  for (size_t i = 0; i < count; i++) ok = load_picture(folder, list[i].file, list[i].bitmap) && ok;
  return ok;
}

SDL_EnumerationResult SDLCALL note_entry(void* found, const char*, const char* name) {
  if (SDL_strcmp(name, ".") == 0 || SDL_strcmp(name, "..") == 0) return SDL_ENUM_CONTINUE;
  *static_cast<bool*>(found) = true;
  return SDL_ENUM_SUCCESS;
}

// Whether folder is there and holds anything at all.
bool holds_anything(const char* folder) {
  SDL_PathInfo info;
  if (!folder || !*folder || !SDL_GetPathInfo(folder, &info) ||
      info.type != SDL_PATHTYPE_DIRECTORY)
    return false;
  bool found = false;
  SDL_EnumerateDirectory(folder, note_entry, &found);
  return found;
}

// packs/<key> inside the artwork folder, for a selected pack, when it holds
// a file named like name (relative to the pack). Anything there counts,
// even what cannot be read (a named pipe, a link to nothing): the pack's
// file is then refused with its own line, never passed over in silence.
bool pack_holds(char (&pack)[PLAT_PATH_BYTES], const char* name) {
  char probe[PLAT_PATH_BYTES];
  return plat_join_path(pack, art_folder, "packs/%s", PACK_KEYS[art_pack]) &&
         plat_join_path(probe, pack, "%s", name) && plat_file_present(probe);
}

}  // namespace

bool art_load_sheet(SpriteSheet* sheet, const char* name) {
  gfx_free_bitmap(&sheet->bitmap);
  char pack[PLAT_PATH_BYTES], picture[PLAT_PATH_BYTES];
  // The pack's picture alone decides; its .spr then comes from the pack
  // too, and the artwork folder is not tried again.
  if (art_pack > 0 && plat_path(picture, "spr/%s.bmp", name) && pack_holds(pack, picture))
    return gfx_load_sprite_sheet(sheet, pack, name);
  return gfx_load_sprite_sheet(sheet, art_folder, name);
}

bool art_load_sheets() {
  bool ok = true;
  for (const auto& s : SHEETS) ok = art_load_sheet(s.sheet, s.name) && ok;
  return ok;
}

namespace {

// The sheets as art_load_sheets loads them, each failure named: the picture
// when it did not load, else its description (from the pack when the pack
// holds the picture).
bool load_sheets_naming_misses() {
  bool ok = true;
  for (const auto& s : SHEETS) {
    if (art_load_sheet(s.sheet, s.name)) continue;
    ok = false;
    char pack[PLAT_PATH_BYTES], picture[PLAT_PATH_BYTES];
    const bool from_pack = art_pack > 0 && plat_path(picture, "spr/%s.bmp", s.name) &&
                           pack_holds(pack, picture);
    miss("%s%s%sspr/%s.%s", from_pack ? "packs/" : "", from_pack ? PACK_KEYS[art_pack] : "",
         from_pack ? "/" : "", s.name, s.sheet->bitmap.pixels ? "spr" : "bmp");
  }
  return ok;
}

}  // namespace

void art_set_pack(int pack) {
  art_pack = (pack >= 0 && pack < PACK_COUNT) ? pack : 0;
  art_load_sheets();
  char folder[PLAT_PATH_BYTES];
  if (art_pack > 0 && pack_holds(folder, "snd/music_loop.wav"))
    snd_load_bank(folder);
  else
    snd_load_bank(art_folder);
}

bool art_load_all(const char* folder) {
  plat_copy(art_folder, sizeof art_folder, folder);
  art_misses = ArtLoadMisses{};
  if (!holds_anything(folder)) {
    // A first start: there is nothing to name file by file.
    plat_log("no artwork yet in %s", folder ? folder : "");
    return false;
  }
  char name[64];

  bool pictures = load_pictures(folder, FIRST_PICTURES, SDL_arraysize(FIRST_PICTURES));
  for (int i = 0; i < ART_GAMEOVER_FRAMES; i++) {
    plat_format(name, sizeof name, "gameover_anim%d.bmp", i);
    pictures = load_picture(folder, name, &art.gameover_anim[i]) && pictures;
  }
  pictures = load_picture(folder, "pattern_401.bmp", &art.pattern_401) && pictures;
  for (int i = 0; i < ART_FIELD_PATTERNS; i++) {
    plat_format(name, sizeof name, "pattern_%d.bmp", 128 + i);
    pictures = load_picture(folder, name, &art.pattern[i]) && pictures;
  }
  if (pictures) {
    title_palette = art.title_logo.palette;
    game_palette = art.pattern[0].palette;
  }
  bool ok = pictures;

  for (const auto& f : FONTS) {
    // A font is a picture and its table: the picture's pixels after a
    // failure tell which of the two did not load.
    gfx_free_bitmap(&f.font->bitmap);
    if (gfx_load_font(f.font, folder, f.name)) continue;
    ok = false;
    miss("%s.%s", f.name, f.font->bitmap.pixels ? "fnt" : "bmp");
  }
  ok = load_sheets_naming_misses() && ok;
  if (!art_load_strings(folder)) {
    ok = false;
    miss("strings.txt");
  }
  for (int i = 0; i < ART_ABOUT_PAGES + 1; i++) {
    const bool poem = i == ART_ABOUT_PAGES;
    if (poem)
      plat_copy(name, sizeof name, "poem");
    else
      plat_format(name, sizeof name, "about_%d", i);
    if (art_load_page(folder, name, poem ? &art.poem : &art.about[i])) continue;
    ok = false;
    miss("%s.txt", name);
  }
  ok = load_pictures(folder, ABOUT_PICTURES, SDL_arraysize(ABOUT_PICTURES)) && ok;
  if (!gfx_load_cursor(folder)) {
    ok = false;
    miss("cursor_hand.cur");
  }
  snd_load_bank(folder);
  return ok;
}
