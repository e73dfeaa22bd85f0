#include "settings/make_artwork.h"

#include "extract/artwork.h"
#include "platform/path.h"
#include "platform/text.h"
#include "settings/scores.h"

bool art_make_artwork(const char* zip_path, const char* out_folder, XtrProgressFn progress,
                      void* context, char* error, size_t error_size) {
  // A zip the player picked may be anything: a named pipe would hold the
  // game in its open for good.
  const char* why = PLAT_CANNOT_OPEN;
  if (!plat_is_regular_file(zip_path, &why) && why == PLAT_NOT_REGULAR) {
    plat_format(error, error_size, "Cannot read '%s': %s.", zip_path, why);
    return false;
  }
  return xtr_make_artwork(zip_path, out_folder, progress, context, error, error_size,
                          cfg_scores_file_complete(out_folder));
}
