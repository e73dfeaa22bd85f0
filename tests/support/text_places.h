// Whether the texts a screen draws keep to their places, measured from
// what was drawn (the draw log of gfx/draw_log.h) with the artwork's fonts:
// a label that grows runs into its neighbour, off its page or out of its
// button, and the check says which.
#pragma once
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/draw_log.h"

namespace vt {

// Everything drawn while the function runs.
std::vector<GfxDrawn> drawn_by(const std::function<void()>& draw);

struct TextPlaces {
  // Every text lies wholly inside this.
  SDL_Rect page;
  // Each of these holds a text wholly or keeps clear of it by `gap` (a
  // button's face, a tab, a column on one side of a rule).
  std::vector<SDL_Rect> boxes;
  // Columns kept free between two texts on the same rows, and between a
  // text and a sprite.
  int gap;
};

::testing::AssertionResult texts_keep_to(const std::vector<GfxDrawn>& drawn, const TextPlaces& p);

// Whether a text was drawn whole (a description not cut to fit).
bool drew_text(const std::vector<GfxDrawn>& drawn, const std::string& text);

}  // namespace vt
