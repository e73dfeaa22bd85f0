/*
 * Builds a throwaway artwork folder from fixed placeholder content. artwork_required_files lists
 * every path relative to the folder. write_artwork walks that list for the plain top-level
 * bitmaps, then writes the fonts, sprite sheets, texts, scores, pages, cursor and sounds with
 * their own writers. One running seed goes to each bitmap in turn, so the files differ from one
 * another yet every run gives the same bytes. The pack writers put sheets and sounds under
 * packs/<key> in the same formats.
 */
#include "artwork_fixture.h"

#include <SDL3/SDL.h>

#include <cstdio>

#include "files.h"

namespace vt {

namespace {

// Little-endian, low byte first, as RIFF headers need; only the low 16 bits of x are written.
void put_u16(std::vector<uint8_t>* v, uint32_t x) {
  v->push_back((uint8_t)x);
  v->push_back((uint8_t)(x >> 8));
}
// The low half goes first, so all four bytes come out little-endian.
void put_u32(std::vector<uint8_t>* v, uint32_t x) {
  put_u16(v, x & 0xFFFF);
  put_u16(v, x >> 16);
}
void put_tag(std::vector<uint8_t>* v, const char* tag) { v->insert(v->end(), tag, tag + 4); }

// n appears twice in the first line, so each page's text differs; the other lines are the same on
// every page.
std::string page_text(int n) {
  char line[200];
  std::string text;
  std::snprintf(line, sizeof line, "T 10 %d 3 12 1 255 Page %d, line one\n", 20 + n, n);
  text += line;
  text += "R 5 5 50 40 7\nL 0 0 30 30 9\nB 100 100 0 8 8\n";
  return text;
}

}  // namespace

const char* const FIXTURE_SHEETS[29] = {
    "shroom",   "pede",      "shooter",      "shot",           "flea",       "gecko",
    "scorpion", "scum",      "points",       "explode_shooter", "flak",      "splat",
    "splat_red", "coin",     "scorpsplat",   "yummie",         "ricochet",   "life",
    "fodder",   "bonuspoints", "shield",     "geckosplat",     "numbers",    "wpn_none",
    "wpn_curve", "wpn_freemove", "wpn_machinegun", "wpn_shield", "wpn_lock"};

// Each component is an 8-bit value widened to 16 bits by ×257, so 0xAB becomes 0xABAB. With seed 1
// and entry 2, red is (1 + 6) = 7, which becomes 1799.
void fixture_colour(int seed, int i, int32_t* r, int32_t* g, int32_t* b) {
  *r = ((seed + 3 * i) & 255) * 257;
  *g = ((seed + 5 * i + 1) & 255) * 257;
  *b = ((seed + 7 * i + 2) & 255) * 257;
}

bool write_bmp8(const std::string& path, int w, int h, int seed, int colours) {
  SDL_Surface* s = SDL_CreateSurface(w, h, SDL_PIXELFORMAT_INDEX8);
  if (!s) return false;
  SDL_Palette* pal = SDL_CreateSurfacePalette(s);
  std::vector<SDL_Color> c(colours);
  for (int i = 0; i < colours; i++) {
    int32_t r, g, b;
    fixture_colour(seed, i, &r, &g, &b);
    c[i] = SDL_Color{(Uint8)(r / 257), (Uint8)(g / 257), (Uint8)(b / 257), 255};
  }
  // Failures fold into ok, so the surface is still destroyed before returning whatever went wrong.
  bool ok = pal && SDL_SetPaletteColors(pal, c.data(), 0, colours);
  Uint8* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) px[y * s->pitch + x] = (Uint8)((x + y + seed) % colours);
  ok = ok && SDL_SaveBMP(s, path.c_str());
  SDL_DestroySurface(s);
  return ok;
}

std::vector<uint8_t> wav_bytes(int freq, int channels, int bits, uint32_t frames) {
  // Bytes per frame: mono 16-bit gives 2. The RIFF size below counts the 36 header bytes after it
  // plus the data.
  uint32_t block = (uint32_t)(channels * bits / 8);
  uint32_t data_len = frames * block;
  std::vector<uint8_t> v;
  put_tag(&v, "RIFF");
  put_u32(&v, 36 + data_len);
  put_tag(&v, "WAVE");
  put_tag(&v, "fmt ");
  put_u32(&v, 16);
  put_u16(&v, 1);  // PCM
  put_u16(&v, (uint32_t)channels);
  put_u32(&v, (uint32_t)freq);
  // Byte rate: 11025 Hz mono 16-bit gives 22050.
  put_u32(&v, (uint32_t)freq * block);
  put_u16(&v, block);
  put_u16(&v, (uint32_t)bits);
  put_tag(&v, "data");
  put_u32(&v, data_len);
  // 8-bit data cycles through 128..135, just above silence at 128. Other depths get the bytes
  // 0..7, so each 16-bit sample is a small positive value.
  for (uint32_t i = 0; i < data_len; i++) v.push_back(bits == 8 ? (uint8_t)(128 + (i & 7)) : (uint8_t)(i & 7));
  return v;
}

void write_wav(const std::string& path, int freq, int channels, int bits, uint32_t frames) {
  write_file(path, wav_bytes(freq, channels, bits, frames));
}

void write_sheet(const std::string& folder, const std::string& name, int frames, int fw, int fh,
                 int transparent, int seed) {
  make_dirs(folder + "/spr");
  // Frames are stacked vertically, so the bitmap is fh × frames tall, with the default 16 colours.
  write_bmp8(folder + "/spr/" + name + ".bmp", fw, fh * frames, seed);
  char line[100];
  // The .spr line holds the frame count, the frame size and the transparent index, in the order of
  // the arguments.
  std::snprintf(line, sizeof line, "SPRITE %d %d %d %d\n", frames, fw, fh, transparent);
  write_file(folder + "/spr/" + name + ".spr", std::string(line));
}

void write_font(const std::string& folder, const std::string& name, int seed) {
  write_bmp8(folder + "/" + name + ".bmp", 64, 8, seed, 2);
  std::string t = "FONT 6 2 8\n";
  char line[100];
  for (int c = 0; c < 256; c++) {
    // One line for each character code 0..255. The first field steps by 4 across 16 columns, so
    // 'A' (65) gives 4. The second field is 0 for codes below 32 and 3 otherwise.
    std::snprintf(line, sizeof line, "%d %d 0 %d\n", (c % 16) * 4, c >= 32 ? 3 : 0, 4);
    t += line;
  }
  write_file(folder + "/" + name + ".fnt", t);
}

void write_cursor(const std::string& folder) {
  write_file(folder + "/cursor_hand.cur",
             std::string("CURSOR 4 3 1 1\nCOLORS 2\n0 0 0\n255 255 255\n.ab.\nabba\n.ab.\n"));
}

void write_strings(const std::string& folder, int lines) {
  std::string t;
  char line[64];
  for (int n = 1; n <= lines; n++) {
    std::snprintf(line, sizeof line, "string %d\n", n);
    t += line;
  }
  write_file(folder + "/strings.txt", t);
}

void write_scores(const std::string& folder) {
  std::string t = "volume 3\nmusic 1\n";
  char line[100];
  for (int i = 0; i < 10; i++) {
    // Tab-separated rows: Player 0 with 5000 and 10, down to Player 9 with 4100 and 1.
    std::snprintf(line, sizeof line, "Player %d\t%d\t%d\n", i, 5000 - 100 * i, 10 - i);
    t += line;
  }
  write_file(folder + "/scores.txt", t);
}

std::vector<std::string> artwork_required_files() {
  std::vector<std::string> f = {
      "brindlex_logo.bmp", "vorpane_intro.bmp", "title_logo.bmp",   "title_quandler.bmp",
      "pattern_400.bmp",   "scorematt.bmp",     "btn_up.bmp",       "btn_up_hit.bmp",
      "btn_down.bmp",      "btn_down_hit.bmp",  "gameover_logo.bmp", "ending.bmp",
      "paused.bmp"};
  // Eight game-over animation frames, numbered 0 to 7.
  for (int i = 0; i < 8; i++) f.push_back("gameover_anim" + std::to_string(i) + ".bmp");
  f.push_back("pattern_401.bmp");
  // Eleven patterns, 128 to 138 inclusive.
  for (int i = 128; i <= 138; i++) f.push_back("pattern_" + std::to_string(i) + ".bmp");
  for (const char* font :
       {"font_geneva9", "font_newyork14", "font_newyork18", "font_newyork24", "font_chicago12"}) {
    f.push_back(std::string(font) + ".bmp");
    f.push_back(std::string(font) + ".fnt");
  }
  // Each sheet needs both its bitmap and its .spr description.
  for (const char* sheet : FIXTURE_SHEETS) {
    f.push_back(std::string("spr/") + sheet + ".bmp");
    f.push_back(std::string("spr/") + sheet + ".spr");
  }
  f.push_back("strings.txt");
  f.push_back("scores.txt");
  for (const char* page : {"about_0", "about_1", "about_2", "poem"})
    f.push_back(std::string(page) + ".txt");
  for (const char* pic : {"about_logo.bmp", "about_credits.bmp", "about_strip.bmp", "dialog_icon.bmp"})
    f.push_back(pic);
  f.push_back("cursor_hand.cur");
  return f;
}

void write_artwork(const std::string& folder) {
  make_dirs(folder + "/spr");
  make_dirs(folder + "/snd");
  // Starts at 1 and rises with each bitmap written, so the list's order fixes which seed each file
  // gets.
  int seed = 1;
  for (const std::string& name : artwork_required_files()) {
    // Only top-level .bmp names are written here. The spr/ sheets and the font_ strips come from
    // write_sheet and write_font below, which also write their companion files.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0 &&
        name.compare(0, 4, "spr/") != 0 && name.compare(0, 5, "font_") != 0)
      write_bmp8(folder + "/" + name, 8, 6, seed++);
  }
  // These must be the same five names as in artwork_required_files, or the folder would lack files
  // the list demands.
  const char* fonts[] = {"font_geneva9", "font_newyork14", "font_newyork18", "font_newyork24",
                         "font_chicago12"};
  for (const char* font : fonts) write_font(folder, font, seed++);
  // Two 8×8 frames each, with transparent index 0.
  for (const char* sheet : FIXTURE_SHEETS) write_sheet(folder, sheet, 2, 8, 8, 0, seed++);
  // 34 lines, one per string.
  write_strings(folder, 34);
  write_file(folder + "/thanks.txt", std::string("Thanks to\n\nthe testers\n"));
  write_scores(folder);
  for (int n = 0; n < 3; n++) write_file(folder + "/about_" + std::to_string(n) + ".txt", page_text(n));
  write_file(folder + "/poem.txt", std::string("T 20 40 4 18 0 1 A short poem\n"));
  // This page image and thanks.txt are extras beyond the required list.
  write_bmp8(folder + "/about_0_img0.bmp", 8, 8, seed++);
  write_cursor(folder);
  // Sounds in different formats: 0.1 s of 8-bit at 8000 Hz, about 0.1 s of 16-bit at 11025 Hz,
  // then 2 s and 10 s music files.
  write_wav(folder + "/snd/0.wav", 8000, 1, 8, 800);
  write_wav(folder + "/snd/1.wav", 11025, 1, 16, 1100);
  write_wav(folder + "/snd/music_start.wav", 8000, 1, 8, 16000);
  write_wav(folder + "/snd/music_loop.wav", 8000, 1, 8, 80000);
}

void write_pack_sheet(const std::string& folder, const std::string& key,
                      const std::string& sheet, int seed) {
  // Three 8×8 frames under the pack's own folder.
  write_sheet(folder + "/packs/" + key, sheet, 3, 8, 8, 0, seed);
}

void write_pack_sound(const std::string& folder, const std::string& key, const std::string& name,
                      int freq) {
  make_dirs(folder + "/packs/" + key + "/snd");
  // freq/10 frames is a tenth of a second at any rate: 22050 Hz gives 2205 frames.
  write_wav(folder + "/packs/" + key + "/snd/" + name + ".wav", freq, 1, 8, (uint32_t)freq / 10);
}

}  // namespace vt
