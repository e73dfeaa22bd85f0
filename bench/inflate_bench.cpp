// xtr_inflate against zlib's inflate on the same stream: a few MiB of mixed
// text-like and picture-like bytes, compressed by zlib at level 6. Both
// decode into a block of the final size. The SpeedRatio run times both in
// the same process and reports ours / zlib's (the goal: 0.5 or more).
#include <SDL3/SDL.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "extract/inflate.h"
#include "extract/run.h"
#include "wr_zip.h"

namespace {

struct Corpus {
  WrBytes plain;
  WrBytes packed;
};

// Text made of a Zipf-like vocabulary, alternating with 8-bit picture rows
// (flat areas, gradients, dithered shapes), 64 KiB pieces of each.
WrBytes mixed_bytes(size_t n) {
  SDL_srand(2024);
  std::vector<std::string> vocab;
  for (int i = 0; i < 500; i++) {
    std::string w;
    int len = 2 + SDL_rand(9);
    for (int k = 0; k < len; k++) w += (char)('a' + SDL_rand(26));
    vocab.push_back(w);
  }
  WrBytes b;
  int piece = 0;
  while (b.size() < n) {
    size_t end = b.size() + 65536;
    if (piece++ % 2 == 0) {
      while (b.size() < end) {
        int r = SDL_rand(500);
        const std::string& w = vocab[(size_t)(r * r / 500)];
        b.insert(b.end(), w.begin(), w.end());
        b.push_back(SDL_rand(10) == 0 ? '\n' : ' ');
      }
    } else {
      for (int i = 0; b.size() < end; i++) {
        int x = i % 256, y = i / 256 + piece * 7;
        int v = ((x / 32 + y / 16) % 3 == 0) ? 0 : (x + y) / 3 % 48 + 16;
        if ((x - 128) * (x - 128) + (y % 96 - 48) * (y % 96 - 48) < 700) v = 200 + SDL_rand(4);
        b.push_back((uint8_t)v);
      }
    }
  }
  b.resize(n);
  return b;
}

const Corpus& corpus() {
  static Corpus c = [] {
    Corpus k;
    k.plain = mixed_bytes(4 << 20);
    k.packed = wr_deflate(k.plain, 6);
    return k;
  }();
  return c;
}

void ours(const Corpus& c, uint8_t* out) {
  bool ok = xtr_run_fn([&] { xtr_inflate(c.packed.data(), c.packed.size(), out, c.plain.size()); });
  if (!ok) std::abort();
}

void zlibs(const Corpus& c, uint8_t* out) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) std::abort();
  z.next_in = const_cast<Bytef*>(c.packed.data());
  z.avail_in = (uInt)c.packed.size();
  z.next_out = out;
  z.avail_out = (uInt)c.plain.size();
  if (inflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  inflateEnd(&z);
}

void BM_XtrInflate(benchmark::State& state) {
  const Corpus& c = corpus();
  WrBytes out(c.plain.size() + 1);
  for (auto _ : state) {
    ours(c, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  if (std::vector<uint8_t>(out.begin(), out.end() - 1) != c.plain) state.SkipWithError("wrong bytes");
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)c.plain.size());
}

void BM_ZlibInflate(benchmark::State& state) {
  const Corpus& c = corpus();
  WrBytes out(c.plain.size() + 1);
  for (auto _ : state) {
    zlibs(c, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)c.plain.size());
}

// Both decoders in turn on each iteration; the counters give each one's
// speed in MB/s and the ratio ours / zlib (above 1: ours is faster).
void BM_SpeedRatio(benchmark::State& state) {
  const Corpus& c = corpus();
  WrBytes out(c.plain.size() + 1);
  double ours_s = 0, zlib_s = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours(c, out.data());
    auto t1 = Clock::now();
    zlibs(c, out.data());
    auto t2 = Clock::now();
    ours_s += std::chrono::duration<double>(t1 - t0).count();
    zlib_s += std::chrono::duration<double>(t2 - t1).count();
  }
  double mb = (double)c.plain.size() * (double)state.iterations() / 1e6;
  state.counters["xtr_MBps"] = mb / ours_s;
  state.counters["zlib_MBps"] = mb / zlib_s;
  state.counters["ratio"] = zlib_s / ours_s;
}

}  // namespace

BENCHMARK(BM_XtrInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeedRatio)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
