// Converting the whole indexed screen through the palette, beside a plain
// copy of an ARGB frame of the same size (1,228,800 bytes) in the same run.
// The conversion should cost at most about twice the copy.
//
// And a present of the frame the window already shows, which a waiting
// screen makes at every frame moment: it compares what it would draw with
// what it drew and stops there, at a small part of the conversion alone
// (a fifth of the plain form's at most), let alone the upload and the
// present it saves.
#include <benchmark/benchmark.h>

#include <SDL3/SDL.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/screen.h"

namespace {

struct Frames {
  std::vector<uint8_t> screen = std::vector<uint8_t>(SCREEN_PIXELS);
  std::vector<uint32_t> src = std::vector<uint32_t>(SCREEN_PIXELS);
  std::vector<uint32_t> dst = std::vector<uint32_t>(SCREEN_PIXELS);
  Palette palette;
  Frames() {
    uint32_t x = 12345;
    for (int i = 0; i < SCREEN_PIXELS; i++) {
      x = x * 1103515245u + 12345u;
      screen[i] = (uint8_t)(x >> 24);
      src[i] = x;
    }
    for (int i = 0; i < 256; i++) palette[i] = {i * 257, (255 - i) * 257, (i * 7 % 256) * 257};
  }
};
Frames& frames() {
  static Frames f;
  return f;
}

void BM_CopyArgbFrame(benchmark::State& state) {
  Frames& f = frames();
  for (auto _ : state) {
    std::memcpy(f.dst.data(), f.src.data(), SCREEN_PIXELS * 4);
    benchmark::DoNotOptimize(f.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * SCREEN_PIXELS * 4);
}
BENCHMARK(BM_CopyArgbFrame);

// Steps 1 and 2 of a present: the table, then the whole screen through it.
void convert_screen(benchmark::State& state,
                    void (*convert)(const uint8_t*, uint32_t*, int, const uint32_t*)) {
  Frames& f = frames();
  uint32_t lut[256];
  for (auto _ : state) {
    plat_palette_lut(f.palette, lut);
    convert(f.screen.data(), f.dst.data(), SCREEN_PIXELS, lut);
    benchmark::DoNotOptimize(f.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * SCREEN_PIXELS * 4);
}
// The processor's fastest form, and the plain form that runs anywhere.
BENCHMARK_CAPTURE(convert_screen, through_palette, plat_convert_pixels);
BENCHMARK_CAPTURE(convert_screen, plain, plat_convert_pixels_plain);

bool window_up() {
  static int state = 0;
  if (state == 0) {
    if (!SDL_getenv("SDL_VIDEO_DRIVER")) SDL_setenv_unsafe("SDL_VIDEO_DRIVER", "offscreen", 1);
    if (!SDL_getenv("SDL_AUDIO_DRIVER")) SDL_setenv_unsafe("SDL_AUDIO_DRIVER", "dummy", 1);
    state = plat_init("Vorpane bench") ? 1 : 2;
  }
  return state == 1;
}

void BM_PresentTheFrameShown(benchmark::State& state) {
  if (!window_up()) {
    state.SkipWithError("no window");
    return;
  }
  Frames& f = frames();
  std::memcpy(plat_screen, f.screen.data(), SCREEN_PIXELS);
  plat_palette = f.palette;
  plat_show();
  const uint64_t presents = plat_presents();
  for (auto _ : state) plat_present_frame();
  if (plat_presents() != presents) state.SkipWithError("the frame shown was presented again");
  state.SetBytesProcessed(state.iterations() * SCREEN_PIXELS * 4);
}
BENCHMARK(BM_PresentTheFrameShown);

}  // namespace

BENCHMARK_MAIN();
