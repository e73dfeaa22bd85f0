// src/extract, on the platform alone: the zip reader, inflate, resource
// forks, the picture decoder and the converters that turn the old game's
// download into an artwork folder. This header is its door; artwork.cpp's
// output table is the place to start reading.
//
// The artwork extraction as the rest of the program sees it: one call that
// reads the old game's download (a zip of its resource forks) and writes a
// complete artwork folder (BMP, WAV, .spr, .fnt, .cur and text files),
// sending progress lines to its caller while it works.
//
// What is converted into which file is a fixed list (artwork.cpp); the
// three optional packs (two sprite packs and a sound pack) are converted
// when the zip holds them.
#pragma once
#include <cstddef>

#include "extract/convert_picture.h"
#include "extract/output.h"
#include "extract/zip.h"

// Makes the artwork folder out_folder from the zip at zip_path. Progress
// lines (and a null line after every fourth file) go to progress(context,
// ...) when progress is set. True when the whole folder was written; on
// false, error (error_size bytes, the setup screen passes 400) holds the
// reason, and whatever was written before the failure stays on disk.
// With keep_scores, the scores.txt already in out_folder is the player's and
// stays as it is (art_make_artwork decides, in the settings).
bool xtr_make_artwork(const char* zip_path, const char* out_folder, XtrProgressFn progress,
                      void* context, char* error, size_t error_size, bool keep_scores = false);

// The steps of a run, inside an armed run with its output state set: the
// whole list, and the packs alone (given the sprites' palette, P128).
void xtr_convert_all(const ZipArchive* zip, const char* prefix);
void xtr_convert_packs(const ZipArchive* zip, const char* prefix, const RgbPalette* p128);

// One row of the sprite table, with the margins around its frames.
struct XtrSpriteRow {
  SpriteSpec sheet;
  int left_margin, top_margin;
};
constexpr int XTR_SPRITE_SHEETS = 29;
extern const XtrSpriteRow XTR_SPRITE_TABLE[XTR_SPRITE_SHEETS];

// The optional packs: key (folder under "packs"), the folder inside the zip
// and the fork's entry name under it.
enum XtrPackKind { XTR_PACK_SPRITES, XTR_PACK_SOUNDS };
struct XtrPackSpec {
  const char* key;
  const char* folder;
  const char* entry;
  XtrPackKind kind;
};
constexpr int XTR_PACKS = 3;
extern const XtrPackSpec XTR_PACK_TABLE[XTR_PACKS];
