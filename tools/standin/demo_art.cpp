#include "demo_art.h"

#include "demo_art_draw.h"
#include "demo_art_parts.h"
#include "demo_art_sprites.h"
#include "wr_quickdraw.h"

namespace {

void add_clut(std::vector<WrResource>* fork, int id) {
  wr_add_resource(fork, "clut", id, wr_clut(art_colours(art_palette(id))));
}

// The 29 sprite pictures in a style, each carrying the colour table of the
// palette it was drawn in.
void add_sheets(std::vector<WrResource>* fork, int style, const ArtPalette& pal) {
  for (int i = 0; i < 29; i++) {
    const DemoSpriteLayout& l = DEMO_SPRITES[i];
    ArtCanvas pic = demo_sheet_picture(l, demo_sheet_frames(i, style));
    // The small single pictures carry only the colours they use (a 4-bit
    // picture when that is enough); the rest the whole table.
    WrBytes pict = l.margin_x == 0 ? art_pict_used(pic, pal) : art_pict(pic, pal);
    wr_add_resource(fork, "PICT", l.pict_id, std::move(pict));
  }
}

}  // namespace

void demo_art_add(DemoForks* forks) {
  demo_art_vorpane(&forks->vorpane);
  demo_art_titles(&forks->titles);
  demo_art_sprites(&forks->sprites);
  demo_art_doveton(&forks->dovetons);
  demo_art_felters(&forks->felters);
}

void demo_art_vorpane(std::vector<WrResource>* fork) {
  add_clut(fork, 128);
  add_clut(fork, 129);
  demo_icons(fork);
  demo_pictures_vorpane(fork);
  demo_page_poem(fork);
}

void demo_art_titles(std::vector<WrResource>* fork) {
  add_clut(fork, 999);
  add_clut(fork, 889);
  add_clut(fork, 888);
  demo_pictures_titles(fork);
  demo_pages_titles(fork);
  demo_patterns(fork);
}

void demo_art_sprites(std::vector<WrResource>* fork) { add_sheets(fork, STYLE_SHIPPED, art_palette(128)); }

void demo_art_doveton(std::vector<WrResource>* fork) {
  add_sheets(fork, STYLE_DOVETON, art_palette(ART_DOVETON));
}

void demo_art_felters(std::vector<WrResource>* fork) { demo_felters_sheets(fork); }
