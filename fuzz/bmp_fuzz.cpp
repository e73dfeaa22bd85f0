// The picture loader on any bytes, header check included: it may refuse,
// but never asks for more than the bytes can hold, and a picture it takes is
// drawn (plain, remapped and as a pattern) at the screen's edges.
#include <SDL3/SDL.h>

#include <cstdint>
#include <cstdlib>

#include "alloc_watch.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_check.h"

namespace {
void quiet(void*, int, SDL_LogPriority, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetLogOutputFunction(quiet, nullptr);
  fuzz_alloc::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDL_IOStream* io = SDL_IOFromConstMem(data, size);
  if (!io) return 0;
  Bitmap b{};
  fuzz_alloc::watch(size);
  const bool loaded = gfx_load_bmp_io(&b, io, "fuzz.bmp");
  fuzz_alloc::stop();
  if (!loaded) return 0;
  if (b.width < 1 || b.height < 1 || b.width > GFX_BMP_MAX_SIDE || b.height > GFX_BMP_MAX_SIDE ||
      !b.pixels)
    std::abort();
  const int places[][2] = {{0, 0}, {-5, -3}, {635, 475}, {-2000000000, 2000000000}};
  for (const auto& p : places) {
    gfx_draw_bitmap(&b, p[0], p[1]);
    gfx_draw_bitmap_remapped(&b, p[0], p[1], true);
  }
  gfx_fill_pattern(&b, -3, 470, 700, 20);
  gfx_free_bitmap(&b);
  return 0;
}
