// font_preview OUTDIR
//
// Writes every font the project draws itself into OUTDIR the way the artwork
// folder holds fonts (NAME.bmp + NAME.fnt: the two built-in fonts, and the
// three serif fonts of the stand-in download after a trip through their
// 'NFNT' bytes), loads each back with the game's font loader and draws a
// sample sheet of it, OUTDIR/preview_NAME.bmp: the whole printable set, the
// other characters it has, and some text plain, bold and underlined.
#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "extract/builtin_fonts.h"
#include "font_files.h"
#include "gfx/font.h"
#include "nfnt_reader.h"
#include "platform/screen.h"

namespace {

constexpr int MARGIN = 4;

struct Pen {
  const Font* font;
  int x, y;
  int line;  // line spacing
};

void new_line(Pen* p) {
  p->x = MARGIN;
  p->y += p->line;
}

// Draws text, wrapping at the right edge between characters.
void draw_wrapped(Pen* p, const char* text, int flags) {
  char one[2] = {0, 0};
  for (const char* c = text; *c; c++) {
    one[0] = *c;
    const int w = gfx_text_width(p->font, one, flags);
    if (p->x + w > SCREEN_W - MARGIN) new_line(p);
    p->x += gfx_draw_text(p->font, p->x, p->y, one, 1, flags);
  }
}

void draw_line(Pen* p, const char* text, int flags) {
  draw_wrapped(p, text, flags);
  new_line(p);
}

// Returns the height used.
int draw_sheet(const Font* font, const char* name) {
  std::memset(plat_screen, 0, sizeof plat_screen);
  Pen p{font, MARGIN, MARGIN + font->ascent, font->height + 3};
  draw_line(&p, name, TEXT_UNDERLINE);
  std::string ascii, extra;
  for (int c = 33; c < 127; c++) ascii += (char)c;
  // Codes that draw the font's missing glyph (as code 0 does in a font
  // converted from 'NFNT') are left out.
  const GlyphTable& g = font->glyphs;
  for (int c = 128; c < 256; c++)
    if (g.width[c] > 0 && !(g.strip_x[c] == g.strip_x[0] && g.width[c] == g.width[0])) extra += (char)c;
  draw_line(&p, ascii.c_str(), 0);
  if (!extra.empty()) draw_line(&p, extra.c_str(), 0);
  const char* samples[] = {
      "The quick brown fox jumps over the lazy dog.",
      "SPHINX OF BLACK QUARTZ, JUDGE MY VOW! 0123456789",
      "Wave 12 \xD1 Score 1,234,567 \xD2Play again?\xD3 Eat a mushroom\xC9",
      "Centipede, flea & scorpion: 50% off (today) [only] {maybe} <yes> #1 @home ~ok",
  };
  for (const char* s : samples) draw_line(&p, s, 0);
  draw_line(&p, "Bold: The quick brown fox jumps over the lazy dog.", TEXT_BOLD);
  draw_line(&p, "Underlined: Options... High Scores, Quit", TEXT_UNDERLINE);
  const int used = p.y - font->ascent + MARGIN;
  return used < SCREEN_H ? used : SCREEN_H;
}

bool preview(const std::string& folder, const std::string& name) {
  Font font;
  if (!gfx_load_font(&font, folder.c_str(), name.c_str())) return false;
  const int height = draw_sheet(&font, name.c_str());
  gfx_free_bitmap(&font.bitmap);
  const std::string path = folder + "/preview_" + name + ".bmp";
  if (!font_files_save_bmp(path, SCREEN_W, height, plat_screen, {0xFFFFFF, 0x000000})) return false;
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_preview OUTDIR\n");
    return 2;
  }
  const std::string folder = argv[1];
  SDL_CreateDirectory(folder.c_str());
  bool ok = true;
  for (const XtrBuiltinFont* f : {&xtr_builtin_font_geneva9(), &xtr_builtin_font_chicago12()}) {
    ok = font_files_write_builtin(folder, *f) && preview(folder, f->name) && ok;
  }
  for (const DemoFontDesign& d : demo_font_designs) {
    const std::vector<uint8_t> bytes = demo_font_nfnt(d.points);
    NfntParsed parsed;
    std::string error;
    const std::string name = "font_newyork" + std::to_string(d.points);
    if (!nfnt_read(bytes.data(), bytes.size(), &parsed, &error)) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
      ok = false;
      continue;
    }
    ok = font_files_write(folder, name, parsed.strike_width, parsed.height, parsed.strike,
                          nfnt_fnt_text(parsed)) &&
         preview(folder, name) && ok;
  }
  if (!ok) std::fprintf(stderr, "font_preview: some fonts could not be written\n");
  return ok ? 0 : 1;
}
