/*
 * Records what a drawing function draws and checks the text entries against a page, boxes and
 * every other drawn entry. drawn_by installs a draw log over an 8192-entry buffer for that one
 * call only. texts_keep_to collects every fault into one message, and drew_text looks for an exact
 * text.
 */
#include "text_places.h"

namespace vt {

namespace {

// Edges are inclusive: a text whose right equals r.x + r.w is still inside.
bool inside(const GfxDrawn& d, const SDL_Rect& r) {
  return d.left >= r.x && d.right <= r.x + r.w && d.top >= r.y && d.bottom <= r.y + r.h;
}

// Whether two rectangles come closer than gap columns on shared rows.
bool near(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2, int gap) {
  // Rows must overlap strictly. For a text at columns 100..150 and a box starting at 153, a gap of
  // 4 gives 153 < 154, so they are near; a gap of 3 does not.
  const bool rows = t1 < b2 && t2 < b1;
  return rows && l1 < r2 + gap && l2 < r1 + gap;
}

std::string name(const GfxDrawn& d) {
  return "\"" + std::string(d.what) + "\" (" + std::to_string(d.left) + ".." +
         std::to_string(d.right) + ", " + std::to_string(d.top) + ".." + std::to_string(d.bottom) + ")";
}

}  // namespace

std::vector<GfxDrawn> drawn_by(const std::function<void()>& draw) {
  std::vector<GfxDrawn> entries(8192);
  GfxDrawLog log{entries.data(), (int)entries.size(), 0};
  gfx_set_draw_log(&log);
  draw();
  gfx_set_draw_log(nullptr);
  // The size is clamped to capacity, so a count beyond the buffer never grows the vector past what
  // was logged.
  entries.resize((size_t)std::min(log.count, log.capacity));
  return entries;
}

::testing::AssertionResult texts_keep_to(const std::vector<GfxDrawn>& drawn, const TextPlaces& p) {
  std::string faults;
  int texts = 0;
  for (size_t i = 0; i < drawn.size(); i++) {
    const GfxDrawn& a = drawn[i];
    if (!a.text) continue;
    texts++;
    // A text wholly inside a box passes; one partly inside it, or outside but within gap, is a
    // fault.
    if (!inside(a, p.page)) faults += name(a) + " leaves the page\n";
    for (const SDL_Rect& b : p.boxes)
      if (!inside(a, b) && near(a.left, a.top, a.right, a.bottom, b.x, b.y, b.x + b.w, b.y + b.h, p.gap))
        faults += name(a) + " runs into the box at " + std::to_string(b.x) + ", " + std::to_string(b.y) + "\n";
    for (size_t j = 0; j < drawn.size(); j++) {
      const GfxDrawn& b = drawn[j];
      // A pair of texts is checked once, from the later index; sprites are never the outer entry,
      // so every text is checked against each of them.
      if (j == i || (b.text && j < i)) continue;
      // The same text drawn again in its place (a button pressed) is no neighbour.
      const bool again = b.text && std::string(a.what) == b.what && a.left == b.left && a.top == b.top;
      if (again) continue;
      if (near(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom, p.gap))
        faults += name(a) + " runs into " + (b.text ? name(b) : "a sprite at " + std::to_string(b.left)) + "\n";
    }
  }
  // A screen that draws no text fails instead of passing with nothing checked.
  if (texts == 0) return ::testing::AssertionFailure() << "no text was drawn";
  if (!faults.empty()) return ::testing::AssertionFailure() << faults;
  return ::testing::AssertionSuccess();
}

bool drew_text(const std::vector<GfxDrawn>& drawn, const std::string& text) {
  for (const GfxDrawn& d : drawn)
    if (d.text && text == d.what) return true;
  return false;
}

}  // namespace vt
