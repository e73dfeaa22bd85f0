// Listening without a sound card: writes every sound of the stand-in
// download as a WAV file and a picture (the waveform's envelope above, a
// spectrogram below, time running right), and prints the levels of each.
//   sound_preview OUTDIR
// Columns: the id, the sample rate, the length in seconds, the peak and the
// RMS level in dB below full scale, the samples at the very ends of the
// 8-bit range (clipped), and the DC offset in 8-bit steps.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "demo_sound.h"
#include "files.h"
#include "platform/png.h"

namespace {

WrBytes wav_of(const DemoSound& s, int hz) {
  WrBytes b;
  uint32_t n = (uint32_t)s.sound.samples.size();
  wr_append(&b, std::string("RIFF"));
  wr_le32(&b, n + 36);
  wr_append(&b, std::string("WAVEfmt "));
  wr_le32(&b, 16);
  wr_le16(&b, 1);
  wr_le16(&b, 1);
  wr_le32(&b, (uint32_t)hz);
  wr_le32(&b, (uint32_t)hz);
  wr_le16(&b, 1);
  wr_le16(&b, 8);
  wr_append(&b, std::string("data"));
  wr_le32(&b, n);
  wr_append(&b, s.sound.samples);
  return b;
}

// A grey picture: indices through a palette of the 256 greys.
WrBytes png_of(int w, int h, const std::vector<uint8_t>& grey) {
  uint8_t palette[768];
  for (int i = 0; i < 768; i++) palette[i] = (uint8_t)(i / 3);
  size_t size = 0;
  uint8_t* png = plat_png_encode({w, h, 1, grey.data(), palette}, &size);
  if (!png) return {};
  WrBytes out(png, png + size);
  SDL_free(png);
  return out;
}

WrBytes picture(const WrBytes& samples) {
  const int W = 600, WAVE_H = 80, SPEC_H = 128, H = WAVE_H + SPEC_H;
  std::vector<uint8_t> img((size_t)W * H, 0);
  size_t n = samples.size();
  for (int x = 0; x < W && n > 0; x++) {
    size_t a = n * (size_t)x / W, z = std::max(a + 1, n * (size_t)(x + 1) / W);
    int lo = 255, hi = 0;
    for (size_t i = a; i < z && i < n; i++) lo = std::min(lo, (int)samples[i]), hi = std::max(hi, (int)samples[i]);
    for (int v = lo; v <= hi; v++) img[(size_t)(WAVE_H - 1 - v * (WAVE_H - 1) / 255) * W + x] = 200;
    img[(size_t)(WAVE_H / 2) * W + x] = std::max<uint8_t>(img[(size_t)(WAVE_H / 2) * W + x], 60);
    // A 256-point spectrum around the column's middle, as 128 rows.
    size_t mid = (a + z) / 2;
    for (int k = 0; k < SPEC_H; k++) {
      double re = 0, im = 0;
      for (int j = 0; j < 256; j++) {
        long i = (long)mid - 128 + j;
        if (i < 0 || (size_t)i >= n) continue;
        double win = 0.5 - 0.5 * std::cos(2 * SDL_PI_D * j / 255);
        double v = ((int)samples[(size_t)i] - 128) / 128.0 * win;
        re += v * std::cos(2 * SDL_PI_D * k * j / 256);
        im -= v * std::sin(2 * SDL_PI_D * k * j / 256);
      }
      double db = 20 * std::log10(std::sqrt(re * re + im * im) + 1e-9);
      int g = (int)std::clamp((db + 50) * 4.0, 0.0, 255.0);
      img[(size_t)(H - 1 - k) * W + x] = (uint8_t)g;
    }
  }
  return png_of(W, H, img);
}

void report(const char* group, const DemoSound& s, const std::string& dir, bool pictures) {
  int hz = s.sound.rate == WR_RATE_11K ? 11025 : 22255;
  const WrBytes& v = s.sound.samples;
  double sum = 0, sq = 0;
  int peak = 0, clipped = 0;
  for (uint8_t b : v) {
    int d = (int)b - 128;
    sum += d;
    sq += (double)d * d;
    peak = std::max(peak, std::abs(d));
    clipped += b == 0 || b == 255;
  }
  double n = v.empty() ? 1 : (double)v.size();
  std::printf("%-9s %4d %5d Hz %6.2f s  peak %6.1f dB  rms %6.1f dB  clipped %5d  dc %5.2f  %s\n", group,
              s.id, hz, (double)v.size() / hz, 20 * std::log10(peak / 127.0 + 1e-9),
              10 * std::log10(sq / n / (127.0 * 127.0) + 1e-12), clipped, sum / n, s.what);
  std::string base = dir + "/" + group + "_" + std::to_string(s.id);
  vt::write_file(base + ".wav", wav_of(s, hz));
  if (pictures) vt::write_file(base + ".png", picture(v));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sound_preview OUTDIR [--pictures]\n");
    return 2;
  }
  std::string dir = argv[1];
  bool pictures = argc > 2 && std::string(argv[2]) == "--pictures";
  vt::make_dirs(dir);
  for (const DemoSound& s : demo_effects()) report("effect", s, dir, pictures);
  for (const DemoSound& s : demo_music()) report("music", s, dir, pictures);
  for (const DemoSound& s : demo_voidward_effects()) report("voidward", s, dir, pictures);
  for (const DemoSound& s : demo_voidward_music()) report("voidmusic", s, dir, pictures);
  return 0;
}
