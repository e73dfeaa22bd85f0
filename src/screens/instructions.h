// The three instruction pages: the illustrated help with animated sprites
// beside the text; on the third page coins bounce in the strip at the left.
#pragma once
#include <cstdint>

#include "gfx/sprite_sheet.h"

constexpr int UI_PAGE_SPRITES = 24;
constexpr int UI_INSTRUCTION_PAGES = 3;

struct InstructionSprite {
  const SpriteSheet* sheet;
  int x, y;       // base position, screen pixels
  int frame;      // current frame, from 1
  int first;      // the frame the animation returns to
  int last;       // the last frame before returning; 0: the sheet's count
  int step;       // frames added per pass; 0: still
  bool bouncing;  // moves under the bouncing-coin rule
  int32_t vx, vy;  // 16.16 pixels per pass
  int32_t ox, oy;  // 16.16 offset from (x, y)
};

// Shows the pages in turn; a key press or a click moves on.
void ui_instructions();
// Draws a page and its sprites into plat_screen (does not present).
void ui_draw_instruction_page(int page, const InstructionSprite* sprites, int count);
// Fills the sprite list of a page; returns how many (at most max). The third
// page gets 5 + SDL_rand(10) bouncing coins.
int ui_instruction_sprites(int page, InstructionSprite* sprites, int max);
// One pass of a sprite: the next frame, and the bounce for a bouncing one.
void ui_animate_sprite(InstructionSprite* s);
// Gives a bouncing coin a new random start.
void ui_coin_launch(InstructionSprite* s);
// Moves a bouncing coin once.
void ui_coin_move(InstructionSprite* s);
