/*
 * Keeps the capture folder and a failure count in file-level state. preview_start sets the folder
 * and must come before preview_capture, which writes the platform's current screen through its
 * shown palette and counts each capture whose file is not there afterwards.
 */
#include "preview.h"

#include <SDL3/SDL.h>

#include <cstdio>

#include "files.h"
#include "platform/platform.h"
#include "png.h"

namespace vt {

namespace {
std::string capture_dir;
int failures = 0;
}  // namespace

bool preview_start(const std::string& out_dir, const char* title) {
  capture_dir = out_dir;
  // The last argument 0 keeps any driver already named in the environment.
  SDL_setenv_unsafe("SDL_VIDEO_DRIVER", "offscreen", 0);
  SDL_setenv_unsafe("SDL_AUDIO_DRIVER", "dummy", 0);
  SDL_setenv_unsafe(SDL_HINT_RENDER_DRIVER, "software", 0);
  make_dirs(out_dir);
  if (plat_init(title)) return true;
  std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
  return false;
}

void preview_capture(const std::string& name, int x, int y, int w, int h, int scale) {
  const std::string path = capture_dir + "/" + name + ".png";
  // Any old file is removed first, so the existence check below reflects only this write.
  std::remove(path.c_str());
  write_screen_part_png(path, plat_screen, plat_shown_palette, x, y, w, h, scale);
  if (file_exists(path)) {
    std::printf("%s\n", path.c_str());
  } else {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    failures++;
  }
}

int preview_failures() { return failures; }

std::string preview_demo_artwork() {
  const char* base = SDL_GetBasePath();
  return std::string(base ? base : "./") + "demo/artwork";
}

}  // namespace vt
