// One complete game frame into the indexed screen.
//
//  1. The field: the wave's pattern, the mushrooms, every object but the
//     flying icons (clipped to the field), then the shooter or its shield.
//  2. The panel: its pattern and picture, the ring frame around the screen,
//     score and bonus, spare shooters, the multiplier and weapon boxes and
//     the wave number.
//  3. The icons flying to the panel, over everything.
#include <algorithm>

#include "game/game.h"
#include "game/recording.h"
#include "gfx/bitmap.h"
#include "gfx/sprite_sheet.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "sound/sound.h"

namespace {

constexpr int PANEL_X = 432;

// The seven rings of the frame around the screen, innermost first.
constexpr PaletteEntry FRAME_COLOURS[7] = {{30000, 30000, 65535}, {30000, 30000, 65535},
                                           {40000, 40000, 65535}, {40000, 40000, 65535},
                                           {50000, 50000, 65535}, {40000, 40000, 65535},
                                           {30000, 30000, 65535}};

void draw_in_field(const SpriteSheet* sheet, int frame, int32_t x, int32_t y) {
  gfx_draw_sprite_clipped(sheet, frame, fx_px(x), fx_px(y), 0, 0, FIELD_W, SCREEN_H);
}

// frame (count mod n) + 1 of a sheet of n frames (1 without frames).
int cycle(const SpriteSheet& sheet, int count) {
  return sheet.frames > 0 ? count % sheet.frames + 1 : 1;
}

void draw_object(const GameObject& o) {
  int frame = 1;
  if (const auto look = game_kind(o.kind).look) draw_in_field(look(o, &frame), frame, o.x, o.y);
}

// A number in "numbers" digits whose right edge is at right.
void draw_number(int32_t value, int right, int top) {
  char text[24];
  const int m = (int)plat_format(text, sizeof text, "%d", (int)value);
  const int w = art.numbers.frame_width;
  for (int k = 0; k < m; k++)
    gfx_draw_sprite(&art.numbers, text[k] - 47, right - w * (m - k), top);
}

void draw_frame_rings() {
  uint8_t rings[7];
  for (int j = 0; j < 7; j++)
    rings[j] = gfx_nearest_colour(FRAME_COLOURS[j].r, FRAME_COLOURS[j].g, FRAME_COLOURS[j].b);
  plat_set_screen_frame(rings, true);
}

void draw_spare_shooters(bool animate) {
  const int shown = game.lives - game_count_icons(ICON_LIFE, -1);
  for (int i = 0; i < 8; i++) {
    const int x = 597 - 20 * i, y = 340;
    if (i >= shown)
      gfx_draw_sprite(&art.wpn_none, 1, x, y);
    else if (animate)
      gfx_draw_sprite(&art.shooter, cycle(art.shooter, game.anim_count / 6), x, y);
    else
      gfx_draw_sprite(&art.life, 1, x, y);
  }
}

void draw_weapon_boxes(bool animate) {
  for (int w = 0; w < WEAPON_COUNT; w++) {
    const int left = game.weapon_frames[w];
    if (left <= 0 || game_count_icons(ICON_WEAPON, w) > 0) continue;
    const SpriteSheet& sheet = art.wpn[w];
    const int x = 507 + 15 * w, y = 382;
    if (!animate) {
      gfx_draw_sprite(&sheet, 1, x, y);
      continue;
    }
    if (left <= 90 && (game.anim_count / 6) % 2 == 1) continue;  // flashes as it ends
    if (w == WEAPON_SHIELD && art.shield.frames > 1)
      gfx_draw_sprite_circle(&art.shield, cycle(art.shield, game.anim_count), 551, 381, 0, 0,
                             SCREEN_W, SCREEN_H);
    else
      gfx_draw_sprite(&sheet, sheet.frames >= 2 ? (game.anim_count / 3) % sheet.frames + 1 : 1, x,
                      y);
  }
}

int black_index() {
  if (game.black_index < 0) {
    game.black_index = 255;
    for (int i = 255; i >= 0; i--) {
      const PaletteEntry& e = game_palette[i];
      if (e.r == 0 && e.g == 0 && e.b == 0) {
        game.black_index = i;
        break;
      }
    }
  }
  return game.black_index;
}

void draw_icon(const GameObject& o) {
  const SpriteSheet* sheet;
  int frame = 1;
  switch (o.state) {
    case ICON_LIFE:
    case ICON_RESPAWN: sheet = &art.shooter, frame = game.shooter_frame; break;
    case ICON_MULTIPLIER: sheet = &art.yummie, frame = o.value - 1; break;
    default:
      if (o.value < 0 || o.value >= WEAPON_COUNT) return;
      sheet = &art.wpn[o.value];
      break;
  }
  gfx_draw_sprite_except(sheet, frame, fx_px(o.x), fx_px(o.y), (uint8_t)black_index());
}

// A watched recording says so beside the panel's wave, white on a black
// strip so that it reads on any pattern.
void draw_replay_label() {
  static const char LABEL[] = "Replay";
  const Font* f = &art.font_chicago12;
  const int w = gfx_text_width(f, LABEL, 0);
  const int x = SCREEN_W - 12 - w, baseline = 452;
  gfx_fill_rect(x - 6, baseline - f->ascent - 2, w + 12, f->height + 4, gfx_nearest_colour(0, 0, 0));
  gfx_draw_text(f, x, baseline, LABEL, gfx_nearest_colour(0xffff, 0xffff, 0xffff), 0);
}

}  // namespace

// How each kind looks (the table of kinds names these): its sheet and the
// frame drawn this time.
const SpriteSheet* game_look_pede(const GameObject& o, int* frame) {
  *frame = game_pede_frame(&o);
  return &art.pede;
}
const SpriteSheet* game_look_shot(const GameObject&, int* frame) {
  *frame = 1;
  return &art.shot;
}
const SpriteSheet* game_look_flea(const GameObject& o, int* frame) {
  *frame = cycle(art.flea, o.age);
  return &art.flea;
}
const SpriteSheet* game_look_scorpion(const GameObject& o, int* frame) {
  *frame = o.age % 20 + 1;
  return &art.scorpion;
}
const SpriteSheet* game_look_gecko(const GameObject& o, int* frame) {
  *frame = o.age % 8 + 1;
  return &art.gecko;
}
const SpriteSheet* game_look_coin(const GameObject& o, int* frame) {
  *frame = cycle(art.coin, o.age);
  return &art.coin;
}
const SpriteSheet* game_look_ufo(const GameObject& o, int* frame) {
  *frame = cycle(art.fodder, o.age);
  return &art.fodder;
}
const SpriteSheet* game_look_tile(const GameObject& o, int* frame) {
  *frame = o.value - 1;
  return &art.yummie;
}
// The psychedelic mushroom cycles through the coloured mushrooms' frames.
const SpriteSheet* game_look_psyche(const GameObject& o, int* frame) {
  *frame = art.shroom.frames > 4 ? (4 * o.age) % (art.shroom.frames - 4) + 5 : 5;
  return &art.shroom;
}
const SpriteSheet* game_look_uprooted(const GameObject& o, int* frame) {
  *frame = o.frame;
  return &art.shroom;
}
const SpriteSheet* game_look_splat(const GameObject& o, int* frame) {
  *frame = o.frame;
  return game_splat_sheet(o.value);
}
const SpriteSheet* game_look_digit(const GameObject& o, int* frame) {
  *frame = o.frame;
  return o.state ? &art.bonuspoints : &art.points;
}
const SpriteSheet* game_look_debris(const GameObject& o, int* frame) {
  *frame = o.frame;
  return o.value ? &art.flak : &art.scum;
}
const SpriteSheet* game_look_ricochet(const GameObject&, int* frame) {
  *frame = 1;
  return &art.ricochet;
}

void game_draw() {
  gfx_fill_pattern(&art.pattern[game.pattern_index], 0, 0, FIELD_W, SCREEN_H);
  for (int c = 0; c < FIELD_COLS; c++)
    for (int r = 0; r < FIELD_ROWS; r++)
      if (int v = game_field.cell[c][r])
        gfx_draw_sprite_clipped(&art.shroom, v, c * CELL_PX, r * CELL_PX, 0, 0, FIELD_W, SCREEN_H);
  for (const GameObject& o : game_objects)
    if (o.active) draw_object(o);
  if (!game.shooter_dead) {
    const int x = fx_px(game.shooter_x), y = fx_px(game.shooter_y);
    if (game.weapon_frames[WEAPON_SHIELD] > 0)
      gfx_draw_sprite_circle(&art.shield, cycle(art.shield, game.anim_count), x, y, 0, 0, FIELD_W,
                             SCREEN_H);
    else
      gfx_draw_sprite_clipped(&art.shooter, game.shooter_frame, x, y, 0, 0, FIELD_W, SCREEN_H);
  }

  gfx_fill_pattern(&art.pattern_401, PANEL_X, 0, SCREEN_W - PANEL_X, SCREEN_H);
  gfx_draw_bitmap(&art.scorematt, PANEL_X, 0);
  draw_frame_rings();
  draw_number(game.score, 618, 133);
  draw_number(std::max(0, game.bonus), 618, 233);
  const bool animate = game_enh(ENH_BOX_ANIMATES);
  draw_spare_shooters(animate);
  if (game.multiplier >= 2 && game.multiplier <= 5 && game_count_icons(ICON_MULTIPLIER, -1) == 0)
    gfx_draw_sprite(&art.yummie, game.multiplier - 1, 492, 382);
  draw_weapon_boxes(animate);
  draw_number(game.wave > 99 ? (game.wave - 1) % 99 + 1 : game.wave, 558, 432);

  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_ICON) draw_icon(o);
  if (game_rec_playing()) draw_replay_label();
}
