// Plays the part of a game that enters high scores, for the checks of two
// games that share one artwork folder:
//
//   score_writer FOLDER NAME COUNT FIRST STEP
//
// reads FOLDER's scores.txt as a game does when its artwork loads, then
// enters COUNT rows one after another ("NAME 1", "NAME 2", ..., scoring
// FIRST, FIRST + STEP, ..., all at wave 3), each at the place the game's
// high-score entry gives it, and writes the table after each one as the
// game does. Exits with 0, or 2 on bad arguments.
#include <SDL3/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text.h"
#include "settings/scores.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: score_writer FOLDER NAME COUNT FIRST STEP\n");
    return 2;
  }
  const char* folder = argv[1];
  const char* name = argv[2];
  const long count = std::strtol(argv[3], nullptr, 10);
  const long first = std::strtol(argv[4], nullptr, 10);
  const long step = std::strtol(argv[5], nullptr, 10);
  if (count < 0 || count > 100000) return 2;
  cfg_read_scores(folder);
  for (long k = 0; k < count; k++) {
    HighScore entered{};
    plat_format(entered.name, sizeof entered.name, "%s %ld", name, k + 1);
    entered.score = (int32_t)(first + k * step);
    entered.wave = 3;
    int row = -1;
    for (int i = 0; i < HIGH_SCORE_ROWS && row < 0; i++)
      if (high_scores[i].score < entered.score) row = i;
    if (row < 0) continue;
    for (int i = HIGH_SCORE_ROWS - 2; i >= row; i--) high_scores[i + 1] = high_scores[i];
    high_scores[row] = entered;
    cfg_write_scores(folder);
  }
  return 0;
}
