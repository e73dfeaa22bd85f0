/*
 * Builds the artwork folder through xtr_make_artwork, also passing whether out_folder already
 * holds a scores.txt that reads complete.
 */
#include "settings/make_artwork.h"

#include "extract/artwork.h"
#include "settings/scores.h"

bool art_make_artwork(const char* zip_path, const char* out_folder, XtrProgressFn progress,
                      void* context, char* error, size_t error_size) {
  // The check runs before extraction begins, so it sees the existing file rather than one the
  // extractor writes.
  return xtr_make_artwork(zip_path, out_folder, progress, context, error, error_size,
                          cfg_scores_file_complete(out_folder));
}
