// Writes the small test artwork folder (drawn by code, nothing from the old
// game) into OUTDIR, so that the game can start without the real artwork.
//   make_fixture_artwork OUTDIR
#include <cstdio>

#include "artwork_fixture.h"
#include "files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fixture_artwork OUTDIR\n");
    return 2;
  }
  vt::make_dirs(argv[1]);
  vt::write_artwork(argv[1]);
  return vt::file_exists(std::string(argv[1]) + "/spr/shooter.bmp") ? 0 : 1;
}
