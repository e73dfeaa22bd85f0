// The instruction pages.
#include "screens/instructions.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pointer_keys.h"
#include "screens/page_draw.h"
#include "screens/ui_common.h"
#include "settings/artwork.h"
#include "sound/sound.h"

namespace {

constexpr int SOUND_OPEN = 163;
constexpr int SOUND_NEXT_PAGE = 165;
constexpr int SOUND_FLASH = 128;
constexpr int32_t ONE = 0x10000;  // one pixel in 16.16
constexpr int STRIP_RIGHT = 48;   // the coins stay in the strip 0..48
// About 33 ms per animation pass.
constexpr uint64_t PASS_NS = 33000000;

// The still and animated sprites of the first two pages.
struct FixedSprite {
  int page;
  // A member pointer keeps the table constexpr; it is resolved against art only when the list is
  // filled.
  SpriteSheet Artwork::*sheet;
  int x, y, frame, first, last, step;
};
// The page-1 shroom starts at frame 1 and steps by 4 (5, 9, ...); after passing the sheet's frame
// count it returns to frame 5, not 1.
constexpr FixedSprite FIXED[] = {
    {0, &Artwork::shooter, 24, 54, 1, 1, 0, 1},   {0, &Artwork::shot, 30, 106, 1, 1, 0, 1},
    {0, &Artwork::shroom, 24, 163, 5, 0, 0, 0},   {0, &Artwork::pede, 6, 225, 38, 32, 45, 1},
    {0, &Artwork::pede, 22, 225, 33, 32, 45, 1},  {0, &Artwork::pede, 38, 225, 1, 1, 14, 1},
    {0, &Artwork::flea, 24, 285, 1, 1, 0, 1},     {0, &Artwork::scorpion, 20, 330, 1, 1, 0, 1},
    {0, &Artwork::gecko, 12, 380, 1, 1, 8, 1},    {0, &Artwork::fodder, 22, 440, 1, 1, 0, 1},
    {1, &Artwork::yummie, 24, 54, 1, 0, 0, 0},    {1, &Artwork::shroom, 24, 112, 1, 5, 0, 4},
    {1, &Artwork::coin, 24, 163, 1, 1, 0, 1},
};

// A sprite without a sheet has no height, so it lands on the floor line itself.
int frame_height(const InstructionSprite& s) { return s.sheet ? s.sheet->frame_height : 0; }

// The flash between pages, then the page drawn and faded in from black.
void open_page(int page, InstructionSprite* sprites, int count) {
  // The page-turn sound plays only for the second and later pages.
  if (page > 0) snd_play(SOUND_NEXT_PAGE);
  snd_play(SOUND_FLASH);
  plat_grey_palette();
  plat_wait_ticks(5);
  plat_fade_to_colour(20, UI_WHITE);
  plat_fade_to_colour(20, UI_BLACK);
  // The page is drawn in the game palette, so black is looked up there
  // rather than in the all-black palette the flash ends on.
  plat_set_palette(game_palette, false);
  ui_draw_instruction_page(page, sprites, count);
  // The page is already drawn; the palette is set to all black without showing, then faded up to
  // the game palette.
  plat_fill_palette(UI_BLACK, false);
  plat_fade_to_palette(game_palette, 20);
  // A press made during the flash is taken and dropped, so it cannot skip the new page at once.
  plat_take_press();
}

}  // namespace

// Page 2 gets 5 to 14 coins (SDL_rand(10) is 0..9), capped by max, with x and y left at zero so
// their place is the offset alone. Other pages copy their FIXED rows: 10 for page 0, 3 for page 1,
// none for any other page.
int ui_instruction_sprites(int page, InstructionSprite* sprites, int max) {
  int n = 0;
  if (page == 2) {
    const int coins = 5 + SDL_rand(10);
    for (; n < coins && n < max; n++) {
      sprites[n] = InstructionSprite{};
      sprites[n].sheet = &art.coin;
      sprites[n].first = 1;
      sprites[n].step = 1;
      sprites[n].bouncing = true;
      ui_coin_launch(&sprites[n]);
    }
    return n;
  }
  for (const FixedSprite& f : FIXED) {
    if (f.page != page || n >= max) continue;
    sprites[n] = InstructionSprite{};
    sprites[n].sheet = &(art.*f.sheet);
    sprites[n].x = f.x;
    sprites[n].y = f.y;
    sprites[n].frame = f.frame;
    sprites[n].first = f.first;
    sprites[n].last = f.last;
    sprites[n].step = f.step;
    n++;
  }
  return n;
}

void ui_coin_launch(InstructionSprite* s) {
  // The horizontal speed is up to 69/16 of a pixel per pass either way. The upward speed is 5
  // pixels plus 0 to 19 half-pixels. The start is 0..47 pixels across and 0..299 pixels down. A
  // zero vx becomes 1/16 pixel so the coin always drifts.
  const int d = SDL_rand(2), speed = SDL_rand(70);
  s->vx = (d ? speed : -speed) * (1 << 12);
  s->vy = -0x50000 - SDL_rand(20) * (1 << 15);
  s->ox = SDL_rand(48) * ONE;
  s->oy = SDL_rand(300) * ONE;
  const int frames = art.coin.frames > 0 ? art.coin.frames : 1;
  s->frame = SDL_rand(frames) + 1;
  if (s->vx == 0) s->vx = 0x1000;
}

// Gravity adds one pixel per pass to vy before the move.
void ui_coin_move(InstructionSprite* s) {
  s->ox += s->vx;
  s->vy += ONE;
  s->oy += s->vy;
  const int h = frame_height(*s);
  if ((s->oy >> 16) + h > SCREEN_H - 1) {
    s->oy = (SCREEN_H - h) * ONE;
    // Masking keeps vy's whole-pixel part, so a bounce drops the fraction and a pixel: vy 6.5
    // gives ONE - 6.0 = -5 pixels per pass. A coin landing slower than 4 pixels per pass is
    // relaunched instead.
    if ((s->vy >> 16) >= 4 || s->vy < 0)
      s->vy = ONE - (int32_t)(s->vy & ~0xFFFF);
    else
      ui_coin_launch(s);
  }
  // The top only clamps the position; vy is left, so gravity brings the coin back down.
  if (s->oy < 0) s->oy = 0;
  // The side walls at 0 and STRIP_RIGHT reverse vx, which keeps the coins in the strip.
  if (s->ox < 0) {
    s->ox = 0;
    s->vx = -s->vx;
  } else if ((s->ox >> 16) > STRIP_RIGHT) {
    s->ox = STRIP_RIGHT * ONE;
    s->vx = -s->vx;
  }
}

void ui_animate_sprite(InstructionSprite* s) {
  if (s->step != 0) {
    s->frame += s->step;
    // last 0 means the sheet's own frame count, so the animation wraps to first after the sheet's
    // final frame.
    const int last = s->last ? s->last : (s->sheet ? s->sheet->frames : 0);
    if (s->frame > last) s->frame = s->first;
  }
  if (s->bouncing) ui_coin_move(s);
}

void ui_draw_instruction_page(int page, const InstructionSprite* sprites, int count) {
  // The whole screen is cleared to black first, so a pass leaves no trail of the sprites' earlier
  // places.
  std::memset(plat_screen, ui_index(UI_BLACK), sizeof plat_screen);
  if (page >= 0 && page < ART_ABOUT_PAGES) {
    const Page& p = art.about[page];
    for (int i = 0; i < p.item_count; i++) ui_draw_page_item(p, p.items[i], 0, 0);
  }
  for (int i = 0; i < count; i++) {
    const InstructionSprite& s = sprites[i];
    // Each sprite is drawn at its base plus the whole-pixel part of its 16.16 offset.
    if (s.sheet) gfx_draw_sprite(s.sheet, s.frame, s.x + (s.ox >> 16), s.y + (s.oy >> 16));
  }
}

void ui_instructions() {
  plat_set_backdrop(nullptr);
  plat_set_screen_frame(nullptr, false);
  plat_show_cursor(1);
  plat_set_focus_targets(nullptr, 0, 0);
  snd_play(SOUND_OPEN);
  InstructionSprite sprites[UI_PAGE_SPRITES];
  for (int page = 0; page < UI_INSTRUCTION_PAGES; page++) {
    const int count = ui_instruction_sprites(page, sprites, UI_PAGE_SPRITES);
    open_page(page, sprites, count);
    // The sprites move on every PASS_NS, on moments that keep their pace
    // whatever a present costs; in between the page waits for a press.
    uint64_t moment = plat_now_ns();
    bool pressed = false;
    while (!pressed) {
      for (int i = 0; i < count; i++) ui_animate_sprite(&sprites[i]);
      ui_draw_instruction_page(page, sprites, count);
      plat_show();
      // The next moment follows from the last one rather than from now, so a slow present does not
      // slow the pace.
      moment += PASS_NS;
      // After a stall the moments start again from now, not in a hurry.
      if (moment < plat_now_ns()) moment = plat_now_ns();
      // A press is taken at least once each pass; the wait ends on a press or when
      // plat_idle_until_ns returns false.
      do pressed = plat_take_press();
      while (!pressed && plat_idle_until_ns(moment));
    }
  }
  // After the last page the screen fades to black, and the title palette is set without showing so
  // that the menu's own fade-in reveals it.
  snd_play(SOUND_FLASH);
  plat_fade_to_colour(20, UI_BLACK);
  plat_set_palette(title_palette, false);
  // The press that closed the last page must be released before the menu, which acts on held keys,
  // takes control.
  ui_wait_keys_released();
  plat_clear_input();
}
