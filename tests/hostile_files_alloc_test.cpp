// Pictures and sounds whose headers claim more than their files hold: each
// is refused with "cannot load PATH: REASON", and no block larger than the
// file is ever asked for, by our code (the test is linked with the allocator
// wrapped) or by SDL's loaders inside the library (seen through SDL's memory
// functions).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "artwork_fixture.h"
#include "gfx/bitmap.h"
#include "gfx_fixtures.h"
#include "log_capture.h"
#include "sound/sound.h"
#include "test_support.h"

namespace {
bool watching = false;
size_t largest = 0;
void note(size_t size) {
  if (watching && size > largest) largest = size;
}

SDL_malloc_func sdl_malloc;
SDL_calloc_func sdl_calloc;
SDL_realloc_func sdl_realloc;
SDL_free_func sdl_free;
void* SDLCALL watch_malloc(size_t size) {
  note(size);
  return sdl_malloc(size);
}
void* SDLCALL watch_calloc(size_t n, size_t size) {
  note(n * size);
  return sdl_calloc(n, size);
}
void* SDLCALL watch_realloc(void* p, size_t size) {
  note(size);
  return sdl_realloc(p, size);
}
}  // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t n, size_t size);
void* __real_realloc(void* p, size_t size);
void* __wrap_malloc(size_t size) {
  note(size);
  return __real_malloc(size);
}
void* __wrap_calloc(size_t n, size_t size) {
  note(n * size);
  return __real_calloc(n, size);
}
void* __wrap_realloc(void* p, size_t size) {
  note(size);
  return __real_realloc(p, size);
}
}

namespace {

// The largest block asked for while work runs. SDL's functions pass straight
// on to the ones it had, so blocks made before the watch free as before.
template <typename Work>
size_t largest_during(Work work) {
  if (!sdl_malloc) {
    SDL_GetOriginalMemoryFunctions(&sdl_malloc, &sdl_calloc, &sdl_realloc, &sdl_free);
    SDL_SetMemoryFunctions(watch_malloc, watch_calloc, watch_realloc, sdl_free);
  }
  largest = 0;
  watching = true;
  work();
  watching = false;
  return largest;
}

// What opening any file costs SDL, however short the file (its stream
// record); everything else must stay within the file's own size.
#if defined(_WIN32)
constexpr size_t OPEN_FILE_BYTES = 1024;  // SDL's file stream keeps a read buffer there
#else
constexpr size_t OPEN_FILE_BYTES = 256;
#endif

void set32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; i++) v[at + (size_t)i] = (uint8_t)(x >> (8 * i));
}
void set16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  v[at] = (uint8_t)x;
  v[at + 1] = (uint8_t)(x >> 8);
}

// File header +10 pixel offset; info header +18 width, +22 height,
// +28 depth, +30 compression.
TEST(HostileFiles, PictureHeadersThatClaimTooMuchAreRefusedBeforeAnyAllocation) {
  vt::TempDir dir;
  const std::vector<uint8_t> good = gfxt::bmp(8, 8, std::vector<uint8_t>(64, 1), gfxt::grey_table(256));
  using Patch = void (*)(std::vector<uint8_t>&);
  const struct {
    const char* what;
    Patch patch;
    const char* reason;
  } cases[] = {
      {"width 2^31 - 1", [](std::vector<uint8_t>& v) { set32(v, 18, 0x7FFFFFFF); }, "picture too large"},
      {"height 2^31 - 1", [](std::vector<uint8_t>& v) { set32(v, 22, 0x7FFFFFFF); }, "picture too large"},
      {"height -2^31", [](std::vector<uint8_t>& v) { set32(v, 22, 0x80000000); }, "picture too large"},
      {"top-down past the bound", [](std::vector<uint8_t>& v) { set32(v, 22, (uint32_t)-8193); },
       "picture too large"},
      {"sides within the bound, rows beyond the file",
       [](std::vector<uint8_t>& v) { set32(v, 18, 8192), set32(v, 22, 8192); },
       "picture larger than its file"},
      {"one row too many", [](std::vector<uint8_t>& v) { set32(v, 22, 9); },
       "picture larger than its file"},
      {"offset past the end", [](std::vector<uint8_t>& v) { set32(v, 10, 0xFFFFFFF0); },
       "picture larger than its file"},
      {"24 bits with 8-bit rows", [](std::vector<uint8_t>& v) { set16(v, 28, 24); },
       "picture larger than its file"},
      {"run-length beyond what its bytes can make",
       [](std::vector<uint8_t>& v) { set32(v, 30, 1), set32(v, 18, 8000), set32(v, 22, 8000); },
       "picture larger than its file"},
      {"no width", [](std::vector<uint8_t>& v) { set32(v, 18, 0); }, "picture with no pixels"},
      {"depth 7", [](std::vector<uint8_t>& v) { set16(v, 28, 7); }, "unknown bit depth"},
      {"compression 9", [](std::vector<uint8_t>& v) { set32(v, 30, 9); }, "unknown compression"},
      {"not a BMP", [](std::vector<uint8_t>& v) { v[0] = 'X'; }, "not a BMP picture"},
      {"header cut off", [](std::vector<uint8_t>& v) { v.resize(20); }, "file too short for a picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    c.patch(bytes);
    const std::string path = dir.file("hostile.bmp");
    vt::write_file(path, bytes);
    Bitmap b{};
    vt::LogCapture log;
    bool loaded = true;
    const size_t most = largest_during([&] { loaded = gfx_load_bmp(&b, path.c_str()); });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.has_line("cannot load " + path + ": " + c.reason))
        << (log.lines.empty() ? "(nothing)" : log.lines[0]);
    EXPECT_LE(most, std::max(bytes.size(), OPEN_FILE_BYTES));
    EXPECT_EQ(b.pixels, nullptr);
  }
  // The watch sees the loader's blocks: a good 64 x 64 picture asks for
  // its 4096 pixels at least once.
  const std::string path = dir.file("good.bmp");
  vt::write_file(path, gfxt::bmp(64, 64, std::vector<uint8_t>(4096, 3), gfxt::grey_table(16)));
  Bitmap b{};
  bool loaded = false;
  EXPECT_GE(largest_during([&] { loaded = gfx_load_bmp(&b, path.c_str()); }), 4096u);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(b.width, 64);
  gfx_free_bitmap(&b);
}

// RIFF header 12 bytes, "fmt " chunk at 12 (length at 16), "data" chunk at
// 36 (length at 40).
TEST(HostileFiles, SoundChunksThatClaimTooMuchAreRefusedBeforeAnyAllocation) {
  vt::TempDir dir;
  const std::vector<uint8_t> good = vt::wav_bytes(8000, 1, 8, 400);
  using Patch = void (*)(std::vector<uint8_t>&);
  const struct {
    const char* what;
    Patch patch;
    const char* reason;
  } cases[] = {
      {"data of 4 GB", [](std::vector<uint8_t>& v) { set32(v, 40, 0xFFFFFFF0); },
       "sound longer than its file"},
      {"data one byte longer than the file", [](std::vector<uint8_t>& v) { set32(v, 40, 401); },
       "sound longer than its file"},
      {"format of 2 GB", [](std::vector<uint8_t>& v) { set32(v, 16, 0x7FFFFFFF); },
       "sound longer than its file"},
      {"format too short", [](std::vector<uint8_t>& v) { set32(v, 16, 8); }, "damaged sound format"},
      {"64000 channels", [](std::vector<uint8_t>& v) { set16(v, 22, 64000); }, "damaged sound format"},
      {"no channels", [](std::vector<uint8_t>& v) { set16(v, 22, 0); }, "damaged sound format"},
      {"rate 0", [](std::vector<uint8_t>& v) { set32(v, 24, 0); },
       "a sample rate of 0 Hz, outside the 4000..192000 Hz a sound can have"},
      {"data before its format", [](std::vector<uint8_t>& v) { std::memcpy(&v[12], "junk", 4); },
       "sound without its format"},
      {"no data", [](std::vector<uint8_t>& v) { std::memcpy(&v[36], "tail", 4); },
       "sound without its data"},
      {"not a WAV", [](std::vector<uint8_t>& v) { v[8] = 'X'; }, "not a WAV sound"},
      {"cut to its header", [](std::vector<uint8_t>& v) { v.resize(10); }, "file too short for a sound"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    c.patch(bytes);
    const std::string path = dir.file("hostile.wav");
    vt::write_file(path, bytes);
    SoundClip clip{};
    vt::LogCapture log;
    bool loaded = true;
    const size_t most = largest_during([&] {
      loaded = snd_load_wav_io(&clip, SDL_IOFromFile(path.c_str(), "rb"), path.c_str());
    });
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(clip.loaded);
    EXPECT_TRUE(log.has_line("cannot load " + path + ": " + c.reason))
        << (log.lines.empty() ? "(nothing)" : log.lines[0]);
    EXPECT_LE(most, std::max(bytes.size(), OPEN_FILE_BYTES));
  }
  const std::string path = dir.file("good.wav");
  vt::write_file(path, good);
  SoundClip clip{};
  EXPECT_TRUE(snd_load_wav_io(&clip, SDL_IOFromFile(path.c_str(), "rb"), path.c_str()));
  EXPECT_EQ(clip.length, 400u);
  SDL_free(clip.data);
}

}  // namespace
