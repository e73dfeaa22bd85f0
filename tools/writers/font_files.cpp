// Font files for tests and tools (see font_files.h).
#include "font_files.h"

#include <SDL3/SDL.h>

#include <cstdio>
#include <cstring>

bool font_files_save_bmp(const std::string& path, int width, int height, const uint8_t* pixels,
                         const std::vector<uint32_t>& colours) {
  SDL_Surface* s = SDL_CreateSurface(width, height, SDL_PIXELFORMAT_INDEX8);
  if (!s) return false;
  SDL_Palette* palette = SDL_CreateSurfacePalette(s);
  bool ok = palette != nullptr;
  if (ok) {
    // All 256 entries are set. Entries past the given list are black, and each 0xRRGGBB is split
    // into components by shifting.
    SDL_Color c[256] = {};
    for (size_t i = 0; i < 256; i++) {
      const uint32_t rgb = i < colours.size() ? colours[i] : 0;
      c[i] = SDL_Color{(uint8_t)(rgb >> 16), (uint8_t)(rgb >> 8), (uint8_t)rgb, 255};
    }
    ok = SDL_SetPaletteColors(palette, c, 0, 256);
  }
  // Copies row by row because the surface's pitch can be wider than width. The loop stops as soon
  // as ok is false.
  for (int y = 0; ok && y < height; y++)
    std::memcpy((uint8_t*)s->pixels + (size_t)y * s->pitch, pixels + (size_t)y * width, (size_t)width);
  ok = ok && SDL_SaveBMP(s, path.c_str());
  SDL_DestroySurface(s);
  return ok;
}

bool font_files_write(const std::string& folder, const std::string& name, int width, int height,
                      const std::vector<uint8_t>& pixels, const std::string& fnt_text) {
  // pixels must hold exactly width × height index bytes, or nothing is written.
  if (pixels.size() != (size_t)width * height) return false;
  if (!font_files_save_bmp(folder + "/" + name + ".bmp", width, height, pixels.data(),
                           {0x000000, 0xFFFFFF}))
    return false;
  FILE* f = std::fopen((folder + "/" + name + ".fnt").c_str(), "wb");
  if (!f) return false;
  // Binary mode writes the text byte for byte. A short write or a failing fclose returns false,
  // and the .bmp already written stays on disk.
  const bool wrote = std::fwrite(fnt_text.data(), 1, fnt_text.size(), f) == fnt_text.size();
  return std::fclose(f) == 0 && wrote;
}

std::vector<uint8_t> font_files_expand(const XtrBuiltinFont& font) {
  // Each strike row is packed most significant bit first and rounded up to whole bytes. For width
  // 10 the stride is 2, and x = 9 reads byte 1 of its row shifted right by 6.
  const int stride = (font.width + 7) / 8;
  std::vector<uint8_t> pixels((size_t)font.width * font.height);
  for (int y = 0; y < font.height; y++)
    for (int x = 0; x < font.width; x++)
      pixels[(size_t)y * font.width + x] = (font.bits[y * stride + x / 8] >> (7 - x % 8)) & 1;
  return pixels;
}

bool font_files_write_builtin(const std::string& folder, const XtrBuiltinFont& font) {
  // The .fnt text is copied by its stored length, so it need not end in a null byte.
  return font_files_write(folder, font.name, font.width, font.height, font_files_expand(font),
                          std::string(font.fnt_text, font.fnt_length));
}
