// A small but complete artwork folder, written by code: tiny 8-bit BMPs
// (through SDL_SaveBMP), sprite descriptions, font tables, the cursor, WAV
// files, strings, scores and page files. Tests write one into a vt::TempDir
// and then break it on purpose; tools/make_fixture_artwork writes one for
// starting the game without the real artwork.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// An 8-bit indexed BMP of w x h. Its palette has `colours` entries, entry i
// being (seed + 3i, seed + 5i + 1, seed + 7i + 2) mod 256; pixel (x, y) is
// (x + y + seed) mod colours. The same arguments always give the same file.
bool write_bmp8(const std::string& path, int w, int h, int seed, int colours = 16);
// The palette entry i of a bitmap written with seed, as 16-bit components
// (the 8-bit value x 257), for comparing with loaded palettes.
void fixture_colour(int seed, int i, int32_t* r, int32_t* g, int32_t* b);

// A PCM WAV of `frames` sample frames filled with a quiet ramp.
std::vector<uint8_t> wav_bytes(int freq, int channels, int bits, uint32_t frames);
void write_wav(const std::string& path, int freq, int channels, int bits, uint32_t frames);

// folder/spr/name.bmp (frames stacked, fw x fh each) and folder/spr/name.spr.
void write_sheet(const std::string& folder, const std::string& name, int frames, int fw, int fh,
                 int transparent, int seed);
// folder/name.bmp (a strip 64 x height) and folder/name.fnt with 256 glyphs.
void write_font(const std::string& folder, const std::string& name, int seed);
// folder/cursor_hand.cur: 4 x 3, two colours, hot spot (1, 1).
void write_cursor(const std::string& folder);
// folder/strings.txt with `lines` lines "string <n>".
void write_strings(const std::string& folder, int lines);
// folder/scores.txt: volume 3, music 1, ten rows "Player <i>".
void write_scores(const std::string& folder);

// The 29 sprite sheets in loading order (the weapon sheets last).
extern const char* const FIXTURE_SHEETS[29];

// Every file a complete artwork folder needs, relative to the folder.
std::vector<std::string> artwork_required_files();
// A complete artwork folder: every required file plus thanks.txt, one page
// image, and the sounds 0, 1, music_start and music_loop.
void write_artwork(const std::string& folder);

// A pack inside folder: packs/<key>/spr/<sheet>.bmp/.spr.
void write_pack_sheet(const std::string& folder, const std::string& key,
                      const std::string& sheet, int seed);
// packs/<key>/snd/<name>.wav.
void write_pack_sound(const std::string& folder, const std::string& key, const std::string& name,
                      int freq);

}  // namespace vt
