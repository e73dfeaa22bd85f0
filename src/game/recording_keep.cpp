// Where recordings are kept: beside scores.txt in the artwork folder.
//
//   last-game.vprec        the last game played (last-demo.vprec: the last
//                          demonstration, so that one never replaces it)
//   score-XXXXXXXX.vprec   a game now in the high-score table; XXXXXXXX is a
//                          hash of its row (name, score, wave), so the file
//                          follows its row as better games push it down,
//                          and goes when the row leaves the table
#include <SDL3/SDL.h>

#include <cstring>

#include "game/game.h"
#include "game/recording.h"
#include "platform/log.h"
#include "platform/path.h"
#include "settings/artwork.h"
#include "settings/scores.h"

namespace {

uint32_t row_key(const HighScore& row) {
  char text[HIGH_SCORE_NAME_BYTES + 32];
  const size_t n = plat_format(text, sizeof text, "%s\t%d\t%d", row.name, (int)row.score, (int)row.wave);
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; i++) h = (h ^ (uint8_t)text[i]) * 16777619u;
  return h;
}

bool kept_path(char (&out)[PLAT_PATH_BYTES], const HighScore& row) {
  return plat_join_path(out, art_folder, "score-%08x.vprec", (unsigned)row_key(row));
}

}  // namespace

void game_rec_keep_files() {
  if (!art_folder[0] || game_rec.rec.info.frames == 0) return;
  char path[PLAT_PATH_BYTES];
  const bool demonstration = game_rec.rec.info.demonstration;
  if (plat_join_path(path, art_folder, demonstration ? "last-demo.vprec" : "last-game.vprec") &&
      !game_rec_save(&game_rec.rec, path))
    plat_log("recording: cannot write %s", path);
  const int row = game_rec.entered_row;
  if (!demonstration && row >= 0 && row < HIGH_SCORE_ROWS && kept_path(path, high_scores[row]) &&
      !game_rec_save(&game_rec.rec, path))
    plat_log("recording: cannot write %s", path);
  game_rec_prune_kept();
}

void game_rec_prune_kept() {
  if (!art_folder[0]) return;
  int count = 0;
  char** names = SDL_GlobDirectory(art_folder, "score-*.vprec", 0, &count);
  if (!names) return;
  for (int i = 0; i < count; i++) {
    bool in_table = false;
    char wanted[PLAT_PATH_BYTES], found[PLAT_PATH_BYTES];
    if (!plat_join_path(found, art_folder, "%s", names[i])) continue;
    for (const HighScore& row : high_scores)
      if (kept_path(wanted, row) && std::strcmp(wanted, found) == 0) in_table = true;
    if (!in_table && !SDL_RemovePath(found)) plat_log("recording: cannot remove %s", found);
  }
  SDL_free(names);
}
