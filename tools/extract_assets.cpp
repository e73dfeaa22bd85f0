// Makes the game's artwork folder from the old game's Macintosh download,
// on the command line, with the same extraction the game runs itself:
//
//   extract_assets ZIP OUTDIR
//
// Every progress line goes to standard output as it comes. Exit status: 0
// when the whole folder was written; 1 when the extraction failed, with its
// message as the last line of standard error; 2 for wrong arguments, after
// a usage line. Other tools and the game's own messages rely on exactly this.
#include <SDL3/SDL.h>

#include <cstdio>

#include "extract/run.h"
#include "settings/make_artwork.h"

namespace {

void print_progress(void*, const char* text) {
  if (!text) return;  // "work goes on" ticks have nothing to print here
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: extract_assets ZIP OUTDIR\n");
    return 2;
  }
  // The extraction also logs each progress line ("convert: ..."); here they
  // already go to standard output, so the log stays quiet and standard error
  // holds nothing but a failure's message.
  SDL_SetLogPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_WARN);
  char error[XTR_ERROR_TEXT_SIZE];
  bool ok = art_make_artwork(argv[1], argv[2], print_progress, nullptr, error, sizeof error);
  std::fflush(stdout);
  if (!ok) {
    std::fprintf(stderr, "%s\n", error);
    return 1;
  }
  return 0;
}
