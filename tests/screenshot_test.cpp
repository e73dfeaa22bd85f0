// The PNG writer and the screenshot key: checksums and deflate streams
// checked against zlib, files read back and compared pixel by pixel.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/screenshot.h"
#include "test_support.h"

namespace {

std::vector<uint8_t> bytes_of(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Noise that does not compress, from a generator of the test's own.
std::vector<uint8_t> noise(size_t n, uint32_t seed) {
  std::vector<uint8_t> v(n);
  for (uint8_t& b : v) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    b = (uint8_t)seed;
  }
  return v;
}

// A block of 32768 bytes, then the same block again: the longest distance
// a match may reach.
std::vector<uint8_t> repeated_at_window(size_t extra) {
  std::vector<uint8_t> v = noise(32768, 7);
  v.insert(v.end(), v.begin(), v.begin() + 32768);
  v.resize(v.size() + extra, 'z');
  return v;
}

std::vector<uint8_t> deflated(const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out(plat_deflate_bound(in.size()));
  const size_t n = plat_deflate(in.data(), in.size(), out.data(), out.size());
  out.resize(n);
  return out;
}

// zlib's inflate of a raw stream; false when zlib finds it bad or it does
// not end where it should.
bool inflate_raw(const std::vector<uint8_t>& in, size_t expected, std::vector<uint8_t>* out) {
  out->assign(expected + 1, 0);
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = (uInt)in.size();
  z.next_out = out->data();
  z.avail_out = (uInt)out->size();
  const int r = inflate(&z, Z_FINISH);
  const bool ok = r == Z_STREAM_END && z.avail_in == 0;
  out->resize(z.total_out);
  inflateEnd(&z);
  return ok;
}

// A PNG read back with zlib: every chunk's CRC checked, the IDAT data
// inflated and unfiltered (the writer uses filter 0 only).
struct ReadPng {
  bool ok = false;
  std::string error;
  uint32_t width = 0, height = 0;
  int colour_type = -1;
  std::vector<uint8_t> palette, pixels;
};

uint32_t be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

ReadPng read_png(const std::vector<uint8_t>& file) {
  ReadPng r;
  static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (file.size() < 8 || std::memcmp(file.data(), SIGNATURE, 8) != 0) {
    r.error = "no signature";
    return r;
  }
  std::vector<uint8_t> idat;
  bool ended = false;
  for (size_t at = 8; at + 12 <= file.size() && !ended;) {
    const uint32_t len = be32(&file[at]);
    if (at + 12 + len > file.size()) {
      r.error = "chunk past the end";
      return r;
    }
    const std::string type(file.begin() + (long)at + 4, file.begin() + (long)at + 8);
    const uint8_t* data = &file[at + 8];
    if (crc32(0, &file[at + 4], len + 4) != be32(data + len)) {
      r.error = "bad CRC in " + type;
      return r;
    }
    if (type == "IHDR") {
      r.width = be32(data);
      r.height = be32(data + 4);
      if (data[8] != 8 || data[10] || data[11] || data[12]) r.error = "unexpected IHDR";
      r.colour_type = data[9];
    } else if (type == "PLTE") {
      r.palette.assign(data, data + len);
    } else if (type == "IDAT") {
      idat.insert(idat.end(), data, data + len);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + len;
  }
  const int channels = r.colour_type == 3 ? 1 : r.colour_type == 2 ? 3 : r.colour_type == 6 ? 4 : 0;
  if (!ended || !channels || !r.error.empty()) {
    if (r.error.empty()) r.error = "no IEND or an unknown colour type";
    return r;
  }
  const size_t row = (size_t)r.width * (size_t)channels;
  uLongf raw_size = (uLongf)((row + 1) * r.height);
  std::vector<uint8_t> raw(raw_size);
  if (uncompress(raw.data(), &raw_size, idat.data(), (uLong)idat.size()) != Z_OK ||
      raw_size != raw.size()) {
    r.error = "IDAT does not inflate to the image";
    return r;
  }
  for (uint32_t y = 0; y < r.height; y++) {
    if (raw[(row + 1) * y] != 0) {
      r.error = "a filter other than none";
      return r;
    }
    r.pixels.insert(r.pixels.end(), raw.begin() + (long)((row + 1) * y + 1),
                    raw.begin() + (long)((row + 1) * (y + 1)));
  }
  r.ok = true;
  return r;
}

std::vector<uint8_t> encode(const PlatPngImage& image) {
  size_t size = 0;
  uint8_t* png = plat_png_encode(image, &size);
  if (!png) return {};
  std::vector<uint8_t> v(png, png + size);
  SDL_free(png);
  return v;
}

TEST(Png, ChecksumsAgreeWithZlibAndCarryOver) {
  const std::vector<std::vector<uint8_t>> inputs = {
      {}, bytes_of("a"), bytes_of("123456789"), noise(100000, 3), std::vector<uint8_t>(20000, 0xFF)};
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.size());
    EXPECT_EQ(plat_crc32(0, in.data(), in.size()), (uint32_t)crc32(0, in.data(), (uInt)in.size()));
    EXPECT_EQ(plat_adler32(1, in.data(), in.size()), (uint32_t)adler32(1, in.data(), (uInt)in.size()));
    const size_t half = in.size() / 2;
    EXPECT_EQ(plat_crc32(plat_crc32(0, in.data(), half), in.data() + half, in.size() - half),
              plat_crc32(0, in.data(), in.size()));
    EXPECT_EQ(plat_adler32(plat_adler32(1, in.data(), half), in.data() + half, in.size() - half),
              plat_adler32(1, in.data(), in.size()));
  }
  EXPECT_EQ(plat_crc32(0, "123456789", 9), 0xCBF43926u);
}

// Every stream inflates with zlib to its input; what repeats shrinks, what
// does not goes out stored, never past the bound.
TEST(Png, DeflateStreamsInflateWithZlib) {
  std::vector<uint8_t> text;
  for (int i = 0; i < 2000; i++) {
    const std::string line = "wave " + std::to_string(i % 37) + ": the centipede winds down\n";
    text.insert(text.end(), line.begin(), line.end());
  }
  const struct {
    const char* what;
    std::vector<uint8_t> in;
    double most;  // the largest size allowed, as a part of the input's
  } cases[] = {
      {"nothing", {}, 100},
      {"one byte", {42}, 100},
      {"two bytes", {1, 2}, 100},
      {"a run of 3", {9, 9, 9}, 100},
      {"a run of 259", std::vector<uint8_t>(259, 5), 0.1},
      {"a megabyte of zeros", std::vector<uint8_t>(1 << 20, 0), 0.01},
      {"text", text, 0.2},
      {"noise", noise(200000, 11), 1.001},
      {"a copy 32768 back", repeated_at_window(1000), 0.6},
      {"a copy 32768 back, at the end", repeated_at_window(0), 0.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> z = deflated(c.in);
    ASSERT_FALSE(z.empty());
    EXPECT_LE(z.size(), plat_deflate_bound(c.in.size()));
    EXPECT_LE((double)z.size(), c.most * (double)c.in.size() + 8);
    std::vector<uint8_t> back;
    ASSERT_TRUE(inflate_raw(z, c.in.size(), &back));
    EXPECT_EQ(back, c.in);
  }
  // Too small an output is refused, not overrun.
  std::vector<uint8_t> small(8, 0xEE);
  const std::vector<uint8_t> in = noise(100, 1);
  EXPECT_EQ(plat_deflate(in.data(), in.size(), small.data(), small.size()), 0u);
}

TEST(Png, ImagesOfEachKindReadBackPixelForPixel) {
  const int w = 37, h = 23;
  std::vector<uint8_t> palette(768);
  for (int i = 0; i < 768; i++) palette[(size_t)i] = (uint8_t)(i * 7 + 3);
  for (int channels : {1, 3, 4}) {
    SCOPED_TRACE(channels);
    std::vector<uint8_t> pixels = noise((size_t)w * h * channels, (uint32_t)channels);
    // Runs too, so that matches and literals both occur.
    std::fill(pixels.begin(), pixels.begin() + 300, 0);
    const ReadPng r = read_png(encode({w, h, channels, pixels.data(), palette.data()}));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.width, (uint32_t)w);
    EXPECT_EQ(r.height, (uint32_t)h);
    EXPECT_EQ(r.colour_type, channels == 1 ? 3 : channels == 3 ? 2 : 6);
    EXPECT_EQ(r.pixels, pixels);
    if (channels == 1) EXPECT_EQ(r.palette, palette);
    else EXPECT_TRUE(r.palette.empty());
  }
}

TEST(Png, ImagesItCannotWriteAreRefused) {
  const std::vector<uint8_t> pixels(64, 1), palette(768, 0);
  const PlatPngImage bad[] = {
      {0, 4, 3, pixels.data(), nullptr},  {4, 0, 3, pixels.data(), nullptr},
      {-4, 4, 3, pixels.data(), nullptr}, {PLAT_PNG_SIDE_MAX + 1, 1, 1, pixels.data(), palette.data()},
      {4, 4, 2, pixels.data(), nullptr},  {4, 4, 1, pixels.data(), nullptr},
      {4, 4, 3, nullptr, nullptr},
  };
  for (const PlatPngImage& image : bad) {
    size_t size = 12345;
    EXPECT_EQ(plat_png_encode(image, &size), nullptr) << image.width << "x" << image.height;
  }
}

// --- The screenshot key -----------------------------------------------------

void push_key(SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_EVENT_KEY_DOWN;
  e.key.scancode = sc;
  e.key.down = true;
  e.key.repeat = repeat;
  ASSERT_TRUE(SDL_PushEvent(&e));
}

std::vector<std::string> screenshots_in(const std::string& folder) {
  std::vector<std::string> names;
  int count = 0;
  char** found = SDL_GlobDirectory((folder + "/screenshots").c_str(), "*", 0, &count);
  for (int i = 0; found && i < count; i++) names.push_back(found[i]);
  SDL_free(found);
  std::sort(names.begin(), names.end());
  return names;
}

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vt::platform_up());
    // Each test later than the last, so that no note of one shows in the next.
    static uint64_t start = 50000;
    plat_use_simulated_clock(start += 100000);
    for (int i = 0; i < 256; i++) plat_palette[i] = {i * 257, (i * 3 % 256) * 257, (255 - i) * 257};
    for (int i = 0; i < SCREEN_PIXELS; i++) plat_screen[i] = (uint8_t)((i / 640 + i % 640 / 7) % 256);
    plat_show();
    plat_clear_input();
    plat_set_screenshot_folder(dir.path.c_str());
  }
  void TearDown() override {
    plat_set_screenshot_folder(nullptr);
    plat_use_real_clock();
  }
  vt::TempDir dir;
};

// F12 writes the screen through the palette on show (a later change of the
// working palette, not yet shown, is not in it), and is no key press.
TEST_F(Screenshot, F12WritesTheScreenAsShownAndSaysWhere) {
  plat_fill_palette({0, 0, 0}, false);  // drawn-on, not shown
  push_key(SDL_SCANCODE_F12);
  EXPECT_FALSE(plat_take_keypress());
  const std::vector<std::string> names = screenshots_in(dir.path);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], plat_last_screenshot());
  EXPECT_EQ(names[0].rfind("vorpane-", 0), 0u);
  EXPECT_EQ(names[0].size(), std::string("vorpane-YYYYMMDD-HHMMSS.png").size()) << names[0];
  ASSERT_NE(plat_screen_note(), nullptr);
  EXPECT_EQ(std::string(plat_screen_note()), "Saved screenshots/" + names[0]);

  const ReadPng r = read_png(bytes_of(vt::read_file(dir.file("screenshots/" + names[0]))));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.width, 640u);
  EXPECT_EQ(r.height, 480u);
  EXPECT_EQ(r.colour_type, 3);
  ASSERT_EQ(r.palette.size(), 768u);
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(r.palette[(size_t)i * 3], plat_shown_palette[i].r >> 8) << i;
    EXPECT_EQ(r.palette[(size_t)i * 3 + 1], plat_shown_palette[i].g >> 8) << i;
    EXPECT_EQ(r.palette[(size_t)i * 3 + 2], plat_shown_palette[i].b >> 8) << i;
  }
  EXPECT_EQ(r.palette[3 * 200], 200) << "the working palette's black is not shown yet";
  ASSERT_EQ(r.pixels.size(), (size_t)SCREEN_PIXELS);
  EXPECT_EQ(std::memcmp(r.pixels.data(), plat_screen, SCREEN_PIXELS), 0);

  // The note goes after its moment.
  plat_delay_ms(PLAT_NOTE_MS);
  EXPECT_EQ(plat_screen_note(), nullptr);
}

// Another press (within the same second too) makes another file; the
// first is left as it was. A held key's repeats take none.
TEST_F(Screenshot, EveryPressMakesANewFileAndKeepsTheOldOnes) {
  push_key(SDL_SCANCODE_F12);
  plat_pump_events();
  const std::vector<std::string> first = screenshots_in(dir.path);
  ASSERT_EQ(first.size(), 1u);
  const std::string before = vt::read_file(dir.file("screenshots/" + first[0]));
  std::memset(plat_screen, 3, SCREEN_PIXELS);
  push_key(SDL_SCANCODE_F12);
  push_key(SDL_SCANCODE_F12, true);
  push_key(SDL_SCANCODE_F12, true);
  push_key(SDL_SCANCODE_F12);
  plat_pump_events();
  const std::vector<std::string> all = screenshots_in(dir.path);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(vt::read_file(dir.file("screenshots/" + first[0])), before);
  // Names in one second count up: NAME.png, NAME-2.png, NAME-3.png.
  for (const std::string& n : all) {
    const size_t stamp = std::string("vorpane-YYYYMMDD-HHMMSS").size();
    const std::string rest = n.substr(stamp);
    EXPECT_TRUE(rest == ".png" || rest == "-2.png" || rest == "-3.png") << n;
    if (rest == "-2.png") {
      EXPECT_NE(std::find(all.begin(), all.end(), n.substr(0, stamp) + ".png"), all.end()) << n;
    }
  }
  for (const std::string& n : all) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

TEST_F(Screenshot, WithoutTheArtworkFolderNothingIsWrittenAndTheNoteSaysSo) {
  plat_set_screenshot_folder("");
  EXPECT_FALSE(plat_take_screenshot());
  ASSERT_NE(plat_screen_note(), nullptr);
  EXPECT_STREQ(plat_screen_note(), "No screenshot: no artwork folder yet");
  EXPECT_TRUE(screenshots_in(dir.path).empty());

  // A folder that cannot be made (a file stands in its place).
  plat_set_screenshot_folder(dir.path.c_str());
  vt::write_file(dir.file("screenshots"), "not a folder");
  EXPECT_FALSE(plat_take_screenshot());
  EXPECT_STREQ(plat_screen_note(), "No screenshot: cannot write its folder");
}

// The note is drawn over the window's top left for its moment and is not
// part of the screen: the frame after it equals the frame before the key.
TEST_F(Screenshot, TheNoteShowsInTheWindowsCornerForAMoment) {
  auto frame = [] {
    plat_present_frame();
    SDL_Surface* raw = SDL_RenderReadPixels(plat_video.renderer, nullptr);
    SDL_Surface* s = raw ? SDL_ConvertSurface(raw, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_DestroySurface(raw);
    std::vector<uint32_t> px;
    int w = 0;
    if (s) {
      w = s->w;
      for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) px.push_back(((const uint32_t*)((const uint8_t*)s->pixels + y * s->pitch))[x]);
    }
    SDL_DestroySurface(s);
    return std::make_pair(w, px);
  };
  const auto plain = frame();
  ASSERT_GT(plain.first, 0);
  ASSERT_TRUE(plat_take_screenshot());
  const auto noted = frame();
  ASSERT_EQ(noted.second.size(), plain.second.size());
  const int w = plain.first, h = (int)(plain.second.size() / (size_t)w);
  int changed = 0, outside = 0, white = 0;
  for (size_t i = 0; i < plain.second.size(); i++) {
    if (plain.second[i] == noted.second[i]) continue;
    changed++;
    const int x = (int)(i % (size_t)w), y = (int)(i / (size_t)w);
    outside += y > h / 4 || x > w * 3 / 4;
    white += noted.second[i] == 0xFFFFFFFFu;
  }
  EXPECT_GT(changed, 1000);
  EXPECT_GT(white, 100) << "no text in the note";
  EXPECT_EQ(outside, 0) << "the note strays from the window's top";
  plat_delay_ms(PLAT_NOTE_MS);
  EXPECT_EQ(frame().second, plain.second);
}

}  // namespace
