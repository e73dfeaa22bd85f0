// Making the artwork folder from the old game's download, keeping what in it
// is the player's: a scores.txt that reads complete (their best games,
// volume and music) stays, and options.txt is never touched.
#pragma once
#include <cstddef>

#include "extract/output.h"

// xtr_make_artwork into out_folder, keeping the player's scores.txt there.
bool art_make_artwork(const char* zip_path, const char* out_folder, XtrProgressFn progress,
                      void* context, char* error, size_t error_size);
