// The extraction driver: one run from the old game's zip to a complete
// artwork folder.
//
//  1. Load the zip whole. A zip that cannot be read is reported at once,
//     before the run is armed (there is nothing to release yet).
//  2. Arm the run: from here on any failure anywhere unwinds straight back
//     to xtr_make_artwork, which frees the run's memory and reports the one
//     message (extract/run.h).
//  3. Read the central directory and find the folder that holds the forks.
//  4. Find and read all six forks before writing anything, so that a zip
//     that is not the game's download leaves no files behind; parse them.
//  5. Make the five palettes every picture is mapped into.
//  6. Walk the output table below top to bottom: each row names a resource,
//     the converter that turns it into files and the palette it is drawn in.
//     A required resource that is missing ends the run, with everything
//     written so far left on disk.
//  7. The optional packs: converted when the zip holds them, skipped (with a
//     line saying so) when it does not.
//
// Files are written by the converters through the output writers
// (extract/output.h), which count them and keep the caller's progress
// callback informed.
#include "extract/artwork.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "extract/builtin_fonts.h"
#include "extract/convert_other.h"
#include "extract/font_credits.h"
#include "extract/fork.h"
#include "extract/page.h"
#include "extract/run.h"

namespace {

// --- the forks and palettes of a run ----------------------------------------

enum ForkId { VORPANE, TITLES, SOUNDS, SPRITES, MUSIC, SCORES, FORK_COUNT };
const char* const FORK_NAMES[FORK_COUNT] = {"Vorpane",         "Vorpane Titles", "Vorpane Sounds",
                                            "Vorpane Sprites", "Vorpane Music",  "Vorpane Scores"};

enum PaletteId { P128, P129, P999, P889, P888, PALETTE_COUNT };
const struct {
  ForkId fork;
  int clut;
} PALETTE_SOURCES[PALETTE_COUNT] = {{VORPANE, 128}, {VORPANE, 129}, {TITLES, 999}, {TITLES, 889},
                                    {TITLES, 888}};

struct XtrDriver {
  ResourceTable forks[FORK_COUNT];
  RgbPalette palettes[PALETTE_COUNT];
  bool keep_scores;      // the folder's scores.txt is the player's: leave it
  uint64_t entry_bytes;  // the sizes of the entries read so far in this run
};
XtrDriver xtr_driver;

// The third of strings.txt's three closing lines, after the version.
const char STATUS_LINE[] = "Artwork made from your own copy";

// --- the output table --------------------------------------------------------

enum StepKind {
  PICT_BMP,       // xtr_pict_to_bmp
  PPAT_BMP,       // xtr_ppat_to_bmp
  SOUNDS_STEP,    // every sound, then the music
  SPRITES_STEP,   // the 29 sprite sheets
  NFNT_FONT,      // xtr_nfnt_to_font, output is the base name
  BUILTIN_FONTS,  // the two fonts the program carries
  FONT_CREDITS,   // their credits
  CICN_BMP,       // xtr_cicn_to_bmp
  CICN_OWN,       // xtr_cicn_own_palette
  PAGE,           // xtr_pict_to_page, output is the page name
  CURSOR,         // xtr_crsr_to_cur
  THANKS,         // a string list as thanks.txt
  PACKS_STEP,     // xtr_convert_packs
  STRINGS,        // a string list and three more lines
  SCORES_STEP,    // xtr_scores_to_text
};

// The resource type each kind reads (null: none).
const char* const STEP_TYPE[] = {"PICT", "ppat", nullptr, nullptr, "NFNT", nullptr, nullptr, "cicn",
                                 "cicn", "PICT", "crsr", "STR#", nullptr, "STR#", "VoPr"};

struct OutputRow {
  const char* progress;  // sent before the row, or null
  StepKind kind;
  ForkId fork;
  int id;
  PaletteId palette;
  const char* output;
  int x_offset, y_offset;  // pages only
};

const OutputRow OUTPUT_TABLE[] = {
    {"title pictures", PICT_BMP, TITLES, 999, P999, "brindlex_logo.bmp"},
    {nullptr, PICT_BMP, TITLES, 889, P889, "vorpane_intro.bmp"},
    {nullptr, PICT_BMP, TITLES, 400, P129, "title_logo.bmp"},
    {nullptr, PICT_BMP, TITLES, 402, P129, "title_quandler.bmp"},

    {"backgrounds", PPAT_BMP, TITLES, 128, P128, "pattern_128.bmp"},
    {nullptr, PPAT_BMP, TITLES, 129, P128, "pattern_129.bmp"},
    {nullptr, PPAT_BMP, TITLES, 130, P128, "pattern_130.bmp"},
    {nullptr, PPAT_BMP, TITLES, 131, P128, "pattern_131.bmp"},
    {nullptr, PPAT_BMP, TITLES, 132, P128, "pattern_132.bmp"},
    {nullptr, PPAT_BMP, TITLES, 133, P128, "pattern_133.bmp"},
    {nullptr, PPAT_BMP, TITLES, 134, P128, "pattern_134.bmp"},
    {nullptr, PPAT_BMP, TITLES, 135, P128, "pattern_135.bmp"},
    {nullptr, PPAT_BMP, TITLES, 136, P128, "pattern_136.bmp"},
    {nullptr, PPAT_BMP, TITLES, 137, P128, "pattern_137.bmp"},
    {nullptr, PPAT_BMP, TITLES, 138, P128, "pattern_138.bmp"},
    {nullptr, PPAT_BMP, TITLES, 400, P129, "pattern_400.bmp"},
    {nullptr, PPAT_BMP, TITLES, 401, P128, "pattern_401.bmp"},
    {nullptr, PPAT_BMP, TITLES, 402, P128, "pattern_402.bmp"},

    {"sounds", SOUNDS_STEP, SOUNDS, 0, P128, nullptr},
    {"sprites", SPRITES_STEP, SPRITES, 0, P128, nullptr},

    {"fonts", NFNT_FONT, VORPANE, 1067, P128, "font_newyork14"},
    {nullptr, NFNT_FONT, VORPANE, 32121, P128, "font_newyork18"},
    {nullptr, NFNT_FONT, VORPANE, 28514, P128, "font_newyork24"},
    {nullptr, BUILTIN_FONTS, VORPANE, 0, P128, nullptr},
    {nullptr, FONT_CREDITS, VORPANE, 0, P128, "fonts-credits.txt"},

    {"score panel, buttons and instruction pages", PICT_BMP, TITLES, 401, P128, "scorematt.bmp"},
    {nullptr, CICN_BMP, VORPANE, 1000, P129, "btn_up.bmp"},
    {nullptr, CICN_BMP, VORPANE, 1001, P129, "btn_up_hit.bmp"},
    {nullptr, CICN_BMP, VORPANE, 1002, P129, "btn_down.bmp"},
    {nullptr, CICN_BMP, VORPANE, 1003, P129, "btn_down_hit.bmp"},
    {nullptr, CICN_OWN, VORPANE, 128, P128, "dialog_icon.bmp"},
    {nullptr, PAGE, TITLES, 4000, P128, "about_0", 0, 0},
    {nullptr, PAGE, TITLES, 4001, P128, "about_1", 0, 0},
    {nullptr, PAGE, TITLES, 4002, P128, "about_2", 0, 0},
    {nullptr, PICT_BMP, TITLES, 3130, P128, "paused.bmp"},
    {nullptr, CURSOR, VORPANE, 128, P128, "cursor_hand.cur"},
    {nullptr, THANKS, VORPANE, 150, P128, "thanks.txt"},

    {"the optional art and sound packs", PACKS_STEP, VORPANE, 0, P128, nullptr},

    {"game over and ending pictures", PICT_BMP, TITLES, 888, P888, "gameover_logo.bmp"},
    {nullptr, PICT_BMP, TITLES, 900, P888, "gameover_anim0.bmp"},
    {nullptr, PICT_BMP, TITLES, 901, P888, "gameover_anim1.bmp"},
    {nullptr, PICT_BMP, TITLES, 902, P888, "gameover_anim2.bmp"},
    {nullptr, PICT_BMP, TITLES, 903, P888, "gameover_anim3.bmp"},
    {nullptr, PICT_BMP, TITLES, 904, P888, "gameover_anim4.bmp"},
    {nullptr, PICT_BMP, TITLES, 905, P888, "gameover_anim5.bmp"},
    {nullptr, PICT_BMP, TITLES, 906, P888, "gameover_anim6.bmp"},
    {nullptr, PICT_BMP, TITLES, 907, P888, "gameover_anim7.bmp"},
    {nullptr, PICT_BMP, VORPANE, 667, P888, "ending.bmp"},
    {nullptr, PICT_BMP, VORPANE, 151, P129, "about_logo.bmp"},
    {nullptr, PICT_BMP, VORPANE, 150, P129, "about_credits.bmp"},
    {nullptr, PICT_BMP, VORPANE, 153, P129, "about_strip.bmp"},
    {nullptr, PAGE, VORPANE, 5555, P129, "poem", 70, 43},
    {nullptr, STRINGS, VORPANE, 133, P128, "strings.txt"},
    {nullptr, SCORES_STEP, SCORES, 128, P128, "scores.txt"},
};

// --- helpers -----------------------------------------------------------------

// All the entries one run reads, the six forks and the packs' forks
// together, by the sizes the directory gives them. A real download comes to
// a few MiB; with XTR_ENTRY_MAX for any one entry this bounds what a run
// inflates and holds, whatever the zip claims.
constexpr uint64_t RUN_ENTRIES_MAX = uint64_t(128) << 20;

// Counts the entry against the run's whole before anything of it is read;
// fails, naming it, when it is refused on its own or would pass the whole.
void count_entry(const ZipArchive* zip, int index) {
  xtr_zip_check_entry(zip, index);
  const ZipEntry& e = zip->entries[index];
  const uint64_t total = xtr_driver.entry_bytes + e.uncompressed_size;
  if (total > RUN_ENTRIES_MAX)
    xtr_fail("the zip's forks come to over %d MiB with '%s' - is it the Vorpane 1.0.3 download?",
             (int)(RUN_ENTRIES_MAX >> 20), e.name);
  xtr_driver.entry_bytes = total;
}

const ResourceEntry* required(ForkId fork, const char* type, int id) {
  const ResourceEntry* e = xtr_find_resource(&xtr_driver.forks[fork], type, id);
  if (!e)
    xtr_fail("%s has no %s %d - is this the right version (1.0.3)?", FORK_NAMES[fork], type, id);
  return e;
}

ResourceTable read_fork(const ZipArchive* zip, int index) {
  count_entry(zip, index);
  uint64_t size = 0;
  uint8_t* bytes = xtr_zip_read_entry(zip, index, &size);
  return xtr_fork_parse(bytes, size);
}

// A sound into "<folder>/<stem>.wav"; true when written.
bool sound_to(const ResourceEntry* e, const char* folder, const char* stem) {
  char name[PLAT_PATH_BYTES];
  plat_format(name, sizeof name, "%s/%s.wav", folder, stem);
  return xtr_snd_to_wav(e->data, e->length, name);
}

// Every 'snd ' of the fork, in table order, as "<folder>/<id>.wav", and the
// music pieces of the music fork (if any) as music_start and music_loop.
// Sounds that cannot be converted are skipped, and reported when asked to.
// Answers how many files were written.
int convert_sounds(const ResourceTable* sounds, const ResourceTable* music, const char* folder,
                   bool report) {
  int count = 0;
  auto one = [&](const ResourceEntry* e, const char* stem) {
    if (sound_to(e, folder, stem))
      count++;
    else if (report)
      xtr_progress("  sound %d could not be read", e->id);
  };
  for (int i = 0; i < sounds->count; i++) {
    const ResourceEntry* e = &sounds->entries[i];
    if (std::memcmp(e->type, "snd ", 4) != 0) continue;
    char stem[16];
    plat_format(stem, sizeof stem, "%d", e->id);
    one(e, stem);
  }
  static const struct {
    int id;
    const char* stem;
  } PIECES[] = {{1000, "music_start"}, {1001, "music_loop"}};
  if (music)
    for (const auto& piece : PIECES)
      if (const ResourceEntry* e = xtr_find_resource(music, "snd ", piece.id)) one(e, piece.stem);
  return count;
}

// The first entry named prefix + folder... + "/" + entry: the pack's folder
// name may go on (a version, a suffix) up to its first "/".
int find_pack_entry(const ZipArchive* zip, const char* prefix, const char* folder,
                    const char* entry) {
  size_t prefix_length = std::strlen(prefix), folder_length = std::strlen(folder);
  for (int i = 0; i < zip->entry_count; i++) {
    const char* name = zip->entries[i].name;
    if (std::strncmp(name, prefix, prefix_length) != 0) continue;
    const char* rest = name + prefix_length;
    if (std::strncmp(rest, folder, folder_length) != 0) continue;
    const char* slash = std::strchr(rest, '/');
    if (slash && std::strcmp(slash + 1, entry) == 0) return i;
  }
  return -1;
}

void convert_pack(const ZipArchive* zip, const char* prefix, const XtrPackSpec* pack,
                  const RgbPalette* p128) {
  int index = find_pack_entry(zip, prefix, pack->folder, pack->entry);
  if (index < 0) {
    xtr_progress("  pack %s: not in this zip, skipped", pack->key);
    return;
  }
  int mark = xtr_mark();
  ResourceTable fork = read_fork(zip, index);
  char folder[PLAT_PATH_BYTES];
  xtr_make_folder("packs");
  if (pack->kind == XTR_PACK_SPRITES) {
    plat_format(folder, sizeof folder, "packs/%s/spr", pack->key);
    xtr_make_folder(folder);
    int count = 0;
    for (const XtrSpriteRow& row : XTR_SPRITE_TABLE) {
      const ResourceEntry* e = xtr_find_resource(&fork, "PICT", row.sheet.pict_id);
      if (!e) continue;
      xtr_sprite_sheet(e->data, e->length, &row.sheet, p128, folder, row.left_margin, row.top_margin);
      count++;
    }
    xtr_progress("  pack %s: %d sprite sheets", pack->key, count);
  } else {
    plat_format(folder, sizeof folder, "packs/%s/snd", pack->key);
    xtr_make_folder(folder);
    int music_index = find_pack_entry(zip, prefix, pack->folder, "Equipment/.rsrc/Vorpane Music");
    ResourceTable music = {};
    if (music_index >= 0) music = read_fork(zip, music_index);
    int count = convert_sounds(&fork, music_index >= 0 ? &music : nullptr, folder, false);
    xtr_progress("  pack %s: %d sounds", pack->key, count);
  }
  xtr_release_to(mark);
}

void run_row(const OutputRow& row, const ZipArchive* zip, const char* prefix) {
  XtrDriver& d = xtr_driver;
  if (row.progress) xtr_progress("%s", row.progress);
  const char* type = STEP_TYPE[row.kind];
  const ResourceEntry* e = type ? required(row.fork, type, row.id) : nullptr;
  const RgbPalette* palette = &d.palettes[row.palette];
  switch (row.kind) {
    case PICT_BMP:
      xtr_pict_to_bmp(e->data, e->length, palette, row.output);
      break;
    case PPAT_BMP:
      xtr_ppat_to_bmp(e->data, e->length, palette, row.output);
      break;
    case SOUNDS_STEP: {
      xtr_make_folder("snd");
      int count = convert_sounds(&d.forks[SOUNDS], &d.forks[MUSIC], "snd", true);
      xtr_progress("  %d sounds", count);
      break;
    }
    case SPRITES_STEP:
      xtr_make_folder("spr");
      for (const XtrSpriteRow& sprite : XTR_SPRITE_TABLE) {
        const ResourceEntry* pict = required(SPRITES, "PICT", sprite.sheet.pict_id);
        xtr_sprite_sheet(pict->data, pict->length, &sprite.sheet, palette, "spr", sprite.left_margin,
                         sprite.top_margin);
      }
      break;
    case NFNT_FONT:
      xtr_nfnt_to_font(e->data, e->length, row.output);
      break;
    case BUILTIN_FONTS:
      xtr_write_embedded_font(&xtr_builtin_font_geneva9());
      xtr_write_embedded_font(&xtr_builtin_font_chicago12());
      break;
    case FONT_CREDITS:
      xtr_write_file(row.output, xtr_font_credits, xtr_font_credits_length);
      break;
    case CICN_BMP:
      xtr_cicn_to_bmp(e->data, e->length, palette, row.output);
      break;
    case CICN_OWN:
      xtr_cicn_own_palette(e->data, e->length, row.output);
      break;
    case PAGE:
      xtr_pict_to_page(e->data, e->length, palette, row.output, row.x_offset, row.y_offset);
      break;
    case CURSOR:
      xtr_crsr_to_cur(e->data, e->length, row.output);
      break;
    case THANKS:
    case STRINGS: {
      int mark = xtr_mark();
      GrowBuffer text = {};
      xtr_str_list_to_text(e->data, e->length, &text);
      if (row.kind == STRINGS) xtr_buf_format(&text, "1.0.3\n%s\n\n", STATUS_LINE);
      xtr_write_file(row.output, text.data, text.length);
      xtr_release_to(mark);
      break;
    }
    case PACKS_STEP:
      xtr_convert_packs(zip, prefix, &d.palettes[P128]);
      break;
    case SCORES_STEP:
      // A table already there is the player's (their best games, volume and
      // music): a re-made artwork keeps it whole.
      if (xtr_driver.keep_scores) {
        xtr_progress("  %s: the one there is kept", row.output);
        break;
      }
      xtr_scores_to_text(e->data, e->length, row.output);
      break;
  }
}

// The part of the path after its last "/" or "\".
const char* file_name_of(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; p++)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

}  // namespace

// Margins: 7 and 3 for the two shot pictures, 1 and 1 for all others.
const XtrSpriteRow XTR_SPRITE_TABLE[XTR_SPRITE_SHEETS] = {
    {{1000, 52, 16, 16, "shroom"}, 1, 1},
    {{1001, 62, 16, 16, "pede"}, 1, 1},
    {{1002, 33, 16, 16, "shooter"}, 1, 1},
    {{1003, 1, 4, 12, "shot"}, 7, 3},
    {{1004, 8, 16, 16, "flea"}, 1, 1},
    {{1005, 18, 42, 20, "gecko"}, 1, 1},
    {{1006, 20, 24, 24, "scorpion"}, 1, 1},
    {{1007, 12, 4, 4, "scum"}, 1, 1},
    {{1008, 10, 8, 8, "points"}, 1, 1},
    {{1009, 19, 16, 16, "explode_shooter"}, 1, 1},
    {{1010, 102, 8, 8, "flak"}, 1, 1},
    {{1011, 16, 16, 16, "splat"}, 1, 1},
    {{1012, 16, 16, 16, "splat_red"}, 1, 1},
    {{1013, 28, 16, 16, "coin"}, 1, 1},
    {{1014, 9, 32, 32, "scorpsplat"}, 1, 1},
    {{1015, 4, 14, 14, "yummie"}, 1, 1},
    {{1016, 1, 4, 12, "ricochet"}, 7, 3},
    {{1017, 40, 20, 20, "fodder"}, 1, 1},
    {{1018, 10, 8, 8, "bonuspoints"}, 1, 1},
    {{1019, 6, 16, 16, "shield"}, 1, 1},
    {{1020, 9, 32, 32, "geckosplat"}, 1, 1},
    {{1100, 11, 24, 32, "numbers"}, 1, 1},
    {{1101, 1, 16, 16, "life"}, 1, 1},
    {{1102, 1, 16, 16, "wpn_none"}, 1, 1},
    {{1103, 1, 14, 14, "wpn_curve"}, 1, 1},
    {{1104, 1, 14, 14, "wpn_freemove"}, 1, 1},
    {{1105, 1, 14, 14, "wpn_machinegun"}, 1, 1},
    {{1106, 1, 14, 14, "wpn_shield"}, 1, 1},
    {{1107, 1, 14, 14, "wpn_lock"}, 1, 1},
};

const XtrPackSpec XTR_PACK_TABLE[XTR_PACKS] = {
    {"dovetons", "Doveton Vorpane", ".rsrc/Vorpane Sprites", XTR_PACK_SPRITES},
    {"felters", "Vorpane Felters", ".rsrc/Vorpane Felters", XTR_PACK_SPRITES},
    {"voidward", "Void Ward Vorpane", "Equipment/.rsrc/Vorpane Sounds", XTR_PACK_SOUNDS},
};

void xtr_convert_packs(const ZipArchive* zip, const char* prefix, const RgbPalette* p128) {
  for (const XtrPackSpec& pack : XTR_PACK_TABLE) convert_pack(zip, prefix, &pack, p128);
}

void xtr_convert_all(const ZipArchive* zip, const char* prefix) {
  XtrDriver& d = xtr_driver;
  d.entry_bytes = 0;
  // Step 4: every fork is found and read (with its checksum) before any is
  // parsed and before anything is written. The sizes of those there are
  // counted first, so that a zip claiming too much is refused before
  // anything is inflated; a missing fork is reported in its turn below.
  char suffixes[FORK_COUNT][64];
  for (int f = 0; f < FORK_COUNT; f++) {
    plat_format(suffixes[f], sizeof suffixes[f], ".rsrc/%s", FORK_NAMES[f]);
    int index = xtr_zip_find(zip, prefix, suffixes[f]);
    if (index >= 0) count_entry(zip, index);
  }
  uint8_t* bytes[FORK_COUNT];
  uint64_t sizes[FORK_COUNT];
  for (int f = 0; f < FORK_COUNT; f++) {
    int index = xtr_zip_find(zip, prefix, suffixes[f]);
    if (index < 0)
      xtr_fail("the zip has no '%s' - is it the Vorpane 1.0.3 download?", suffixes[f]);
    bytes[f] = xtr_zip_read_entry(zip, index, &sizes[f]);
  }
  for (int f = 0; f < FORK_COUNT; f++) d.forks[f] = xtr_fork_parse(bytes[f], sizes[f]);

  // Step 5.
  for (int p = 0; p < PALETTE_COUNT; p++) {
    const ResourceEntry* clut = required(PALETTE_SOURCES[p].fork, "clut", PALETTE_SOURCES[p].clut);
    d.palettes[p] = xtr_clut_palette(clut->data, clut->length);
  }

  // Steps 6 and 7.
  for (const OutputRow& row : OUTPUT_TABLE) run_row(row, zip, prefix);
}

bool xtr_make_artwork(const char* zip_path, const char* out_folder, XtrProgressFn progress,
                      void* context, char* error, size_t error_size, bool keep_scores) {
  if (error && error_size > 0) error[0] = '\0';
  xtr_driver.keep_scores = keep_scores;
  xtr_output_begin(out_folder, progress, context);
  xtr_set_error("%s", "");
  const int mark = xtr_mark();

  ZipArchive zip = {};
  bool ok = xtr_zip_load(zip_path, &zip);
  if (ok)
    ok = xtr_run_fn([&] {
      xtr_zip_open(&zip);
      char prefix[XTR_PREFIX_SIZE];
      xtr_zip_base_prefix(&zip, prefix);
      xtr_progress("reading %s", file_name_of(zip_path));
      SDL_CreateDirectory(xtr_output_folder());
      xtr_convert_all(&zip, prefix);
      xtr_progress("done: %d files", xtr_files_written());
    });
  if (!ok && error && error_size > 0) plat_copy(error, error_size, xtr_error_text());

  xtr_release_to(mark);
  xtr_zip_unload(&zip);
  std::memset(xtr_driver.forks, 0, sizeof xtr_driver.forks);
  xtr_output_end();
  return ok;
}
