// The indexed screen, its two palettes and presentation.
//
// The game draws like the 8-bit machine it comes from: into one 640 x 480
// array of palette indices with a 256-entry palette of 16-bit components.
// plat_palette is the working palette that drawing code changes and searches;
// plat_shown_palette is what presenting converts with. plat_show copies the
// first into the second and presents.
#pragma once
#include <cstdint>

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int SCREEN_PIXELS = SCREEN_W * SCREEN_H;

// One tick of the old machine, the unit of the paced waits.
constexpr double TICK_MS = 1000.0 / 60.15;
// The frame moments of the waits: a wait presents what changed at most this
// often (30 times a second), and wakes at least this often.
constexpr uint64_t PLAT_MOMENT_NS = 1000000000 / 30;

struct PaletteEntry {
  int32_t r, g, b;  // 16-bit components, 0..65535
};

struct Palette {
  PaletteEntry entry[256];
  PaletteEntry& operator[](int i) { return entry[i]; }
  const PaletteEntry& operator[](int i) const { return entry[i]; }
};

struct Bitmap;

extern uint8_t plat_screen[SCREEN_PIXELS];
extern Palette plat_palette;
extern Palette plat_shown_palette;

// The artwork cursor, composited into presented frames while the cursor mode
// is 1. Pixels are ARGB, 0 transparent; width 0 while none is loaded.
constexpr int PLAT_CURSOR_MAX = 32;
struct PlatCursor {
  int width, height, hot_x, hot_y;
  uint32_t pixels[PLAT_CURSOR_MAX * PLAT_CURSOR_MAX];  // stride = width
};
extern PlatCursor plat_cursor;

// Puts plat_screen through plat_shown_palette on the window, unless the
// window shows that very frame already (then it only lays out again).
void plat_present_frame();
void plat_show();
// The next present shows its frame even if it is the one shown: the window
// was uncovered, or the renderer lost its textures.
void plat_present_invalidate();
// How many frames have been put on the window.
uint64_t plat_presents();
void plat_set_palette(const Palette& palette, bool show_now);
void plat_fill_palette(PaletteEntry colour, bool show_now);
void plat_fade_to_palette(const Palette& target, int steps);
void plat_fade_to_colour(int steps, PaletteEntry colour);
void plat_tint_palette(PaletteEntry tint, bool show_now);
void plat_grey_palette();

void plat_set_backdrop(const Bitmap* bitmap);
void plat_set_screen_frame(const uint8_t* indices, bool on);  // seven indices or null
void plat_show_cursor(int mode);

// The waits. Each keeps the window alive while it waits: it takes events as
// they come and presents what changed on the screen at frame moments
// (never the same frame twice); in between it sleeps.
//
// One pass of a loop that waits for the player: presents what changed if a
// frame moment has come, then sleeps until an event is queued, the next
// frame moment or `until` (ns on the program clock), whichever is first.
// Passes come at least 8 ms apart. The events stay queued for the caller,
// whose input queries take them (each pumps). True while `until` is ahead.
bool plat_idle_until_ns(uint64_t until);
// The same with nothing to wait for but an event or a frame moment.
void plat_idle();
// How many passes the waits have made (each wakes the program once).
uint64_t plat_wait_passes();
// Waits until the moment, n ticks or ms milliseconds, pumping the events as
// they come (at least once).
void plat_wait_until_ns(uint64_t moment);
void plat_wait_ticks(int n);
void plat_wait_ms(int ms);

// Pure helpers of the present path, exposed for tests and benchmarks.
// Builds the 256-entry ARGB lookup table of a palette.
void plat_palette_lut(const Palette& palette, uint32_t lut[256]);
// Converts count indices through the table, in the form chosen (by default
// the processor's fastest); every form gives the same bytes.
void plat_convert_pixels(const uint8_t* src, uint32_t* dst, int count, const uint32_t lut[256]);
void plat_convert_pixels_plain(const uint8_t* src, uint32_t* dst, int count,
                               const uint32_t lut[256]);
// The forms of the conversion: plain C++ everywhere, and 64 pixels at a time
// with AVX-512 VBMI where the processor has it.
enum PlatConvertForm { PLAT_CONVERT_FASTEST, PLAT_CONVERT_PLAIN, PLAT_CONVERT_VBMI };
// Whether this build and this processor can run a form.
bool plat_convert_form_available(PlatConvertForm form);
// Makes plat_convert_pixels use a form (PLAT_CONVERT_FASTEST: the fastest
// available); false, and nothing changed, when the form cannot run here.
bool plat_force_convert_form(PlatConvertForm form);
// One step of a fade: start + i * (target - start) / steps, in 64 bits,
// truncated toward zero.
void plat_fade_step(const Palette& start, const Palette& target, int i, int steps, Palette* out);
// The lightness tint of one palette.
void plat_tint(const Palette& in, PaletteEntry tint, Palette* out);
// One pixel of the last presented frame (cursor included) as ARGB, whatever
// the textures' byte order; 0 outside the screen.
uint32_t plat_frame_argb(int index);
