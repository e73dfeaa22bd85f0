// Coins and their prizes, multiplier tiles, the psychedelic and uprooted
// mushrooms, splats and the icons that fly to the panel.
#include "game_fixture.h"
#include "settings/artwork.h"

namespace {

class Pickups : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gt::up());
    gt::empty_stage();
  }
};

// Seeds the generator so that the next SDL_rand(7), the prize draw, gives
// the prize wanted.
void next_prize(int prize) {
  for (uint64_t s = 1;; s++) {
    SDL_srand(s);
    if (SDL_rand(7) == prize) {
      SDL_srand(s);
      return;
    }
  }
}

GameObject* coin_at(int x, int y) {
  GameObject* c = gt::object(OBJ_COIN, x, y);
  c->dy = fx(4);
  c->state = 1;
  return c;
}

TEST_F(Pickups, AStraightCoinNeverBounces) {
  GameObject* c = coin_at(100, 462);
  game_move_coin(c);
  EXPECT_FALSE(c->active);
  EXPECT_TRUE(snd_is_playing(148));

  // A bouncing one bounces while it is fast and goes once it is slow.
  GameObject* b = gt::object(OBJ_COIN, 100, 455);
  b->dx = fx(1);
  b->dy = fx(9);
  game_move_coin(b);
  EXPECT_TRUE(b->active);
  EXPECT_EQ(fx_px(b->y), 464);
  EXPECT_EQ(b->dy, fx(1 - 10));
}

// A bouncing coin with no sideways speed rises, stops at the top of its arc
// and falls again; one made to fall straight keeps its speed.
TEST_F(Pickups, ABouncingCoinFallsAgainFromTheTopOfItsArc) {
  const struct {
    bool bouncing;
    int dy_after_ten;
  } cases[] = {{true, 1}, {false, 4}};
  for (const auto& k : cases) {
    // The first seed whose coin is of the case's kind (a bouncing one
    // leaves upward).
    GameObject* c = nullptr;
    for (uint64_t seed = 1; seed < 200 && !c; seed++) {
      gt::empty_stage();
      SDL_srand(seed * 0x9E3779B97F4A7C15ull);  // small seeds all draw 0 first
      game_spawn_coins(fx(100), fx(200));
      GameObject& o = game_objects[0];
      if (gt::count(OBJ_COIN) == 1 && (o.dy < 0) == k.bouncing) c = &o;
    }
    ASSERT_NE(c, nullptr);
    c->dx = 0;
    c->dy = k.bouncing ? -fx(9) : fx(4);
    int32_t top_y = c->y;
    for (int frame = 0; frame < 10; frame++) {
      game_move_coin(c);
      top_y = std::min(top_y, c->y);
    }
    EXPECT_EQ(c->dy, fx(k.dy_after_ten)) << k.bouncing;
    if (k.bouncing) {
      EXPECT_LT(top_y, fx(200));
    }
  }
}

// A weapon collected while held keeps its box shown (its icon is not
// pending) and starts its 900 frames again.
TEST_F(Pickups, ASecondShieldRestartsItsTime) {
  cfg_options.enh[ENH_WEAPON_FLIES] = true;
  next_prize(4);
  game_collect_coin(coin_at(100, 400));
  EXPECT_EQ(game.weapon_frames[WEAPON_SHIELD], WEAPON_FRAMES);
  EXPECT_EQ(game_count_icons(ICON_WEAPON, WEAPON_SHIELD), 1);

  for (int i = 0; i < 100; i++) game_weapon_timers();
  EXPECT_EQ(game.weapon_frames[WEAPON_SHIELD], WEAPON_FRAMES - 100);
  for (int i = 0; i < 30; i++) game_move_objects();  // the first icon lands
  next_prize(4);
  game_collect_coin(coin_at(100, 400));
  EXPECT_EQ(game.weapon_frames[WEAPON_SHIELD], WEAPON_FRAMES);
  EXPECT_EQ(game_count_icons(ICON_WEAPON, WEAPON_SHIELD), 0);
  int flying = 0;
  for (const GameObject& o : game_objects) flying += o.active && o.kind == OBJ_ICON;
  EXPECT_EQ(flying, 1);
}

TEST_F(Pickups, ALifePrizeIsRefusedAtEightSpareShooters) {
  for (int lives : {7, 8}) {
    gt::empty_stage();
    game.lives = lives;
    next_prize(2);
    game_collect_coin(coin_at(100, 400));
    EXPECT_EQ(game.lives, 8);
    EXPECT_EQ(snd_is_playing(148), lives == 8);
    EXPECT_EQ(snd_is_playing(135), lives == 7);
  }
}

TEST_F(Pickups, PrizeFiveBlastsThePlayersAreaWithoutPoints) {
  for (int c = 0; c < FIELD_COLS; c++)
    for (int r = 15; r < FIELD_ROWS; r++) game_field.cell[c][r] = 5;
  game.score = 0;
  next_prize(5);
  game_collect_coin(coin_at(100, 400));
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(gt::mushrooms(), FIELD_COLS * 4);  // rows 15..18 stay
  for (int c = 0; c < FIELD_COLS; c++) EXPECT_EQ(game_field.cell[c][18], 5);
  EXPECT_EQ(gt::count(OBJ_SPLAT), FIELD_COLS * 11);
}

TEST_F(Pickups, ATileReplacesThePsychedelicTenAndTheModesEndSetsOne) {
  game_hit_object(gt::object(OBJ_PSYCHE, 100, 100));
  EXPECT_EQ(game.multiplier, 10);
  GameObject* tile = gt::object(OBJ_TILE, 200, 100);
  tile->value = 2;
  game_hit_object(tile);
  EXPECT_EQ(game.multiplier, 2);
  EXPECT_EQ(gt::count(OBJ_TILE), 0);
  EXPECT_EQ(game_count_icons(ICON_MULTIPLIER, 2), 1);
  while (game.psyche_end_tick != 0) {
    game.clock += 2;
    game_psyche_step();
  }
  EXPECT_EQ(game.multiplier, 1);
}

TEST_F(Pickups, AnUprootedMushroomTakesThreeShots) {
  game.multiplier = 2;
  game.score = 0;
  game_spawn_uprooted(5, 10);
  GameObject* u = nullptr;
  for (GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_UPROOTED) u = &o;
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->frame, game_whole_mushroom());
  EXPECT_LT(u->dy, 0);
  for (int hit = 1; hit <= 2; hit++) {
    game_hit_object(u);
    EXPECT_TRUE(u->active);
    EXPECT_EQ(u->dy, -fx(5));
    EXPECT_EQ(game.score, 0);
  }
  game_hit_object(u);
  EXPECT_FALSE(u->active);
  EXPECT_EQ(game.score, 6000);
}

TEST_F(Pickups, TilesAndPsychedelicMushroomsExpireAfter300Frames) {
  game_spawn_tile();
  game_spawn_psyche();
  EXPECT_EQ(gt::count(OBJ_TILE), 1);
  EXPECT_EQ(gt::count(OBJ_PSYCHE), 1);
  for (int f = 0; f < 299; f++) game_move_objects();
  EXPECT_EQ(gt::count(OBJ_TILE) + gt::count(OBJ_PSYCHE), 2);
  game_move_objects();
  EXPECT_EQ(gt::count(OBJ_TILE) + gt::count(OBJ_PSYCHE), 0);
}

// With rows 0..19 full, a tile still comes: on the 200th draw's cell.
TEST_F(Pickups, ATileOnAFullFieldSitsOnAMushroom) {
  for (int c = 0; c < FIELD_COLS; c++)
    for (int r = 0; r < 20; r++) game_field.cell[c][r] = 5;
  game_spawn_tile();
  ASSERT_EQ(gt::count(OBJ_TILE), 1);
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_TILE) {
      EXPECT_LT(fx_px(o.y), 20 * 16);
      EXPECT_TRUE(o.value >= 2 && o.value <= 5);
    }
}

// An icon rises on its arc and lands on its box in 21 frames; a life's slot
// shows empty until it lands.
TEST_F(Pickups, IconsFlyToThePanel) {
  game.lives = 3;
  GameObject* icon = game_launch_icon(ICON_MULTIPLIER, 3, fx(200), fx(300), true);
  ASSERT_NE(icon, nullptr);
  int highest = 300;
  for (int f = 1; f <= 20; f++) {
    game_move_icon(icon);
    highest = std::min(highest, fx_px(icon->y));
  }
  EXPECT_EQ(fx_px(icon->x), 492);
  EXPECT_EQ(fx_px(icon->y), 382);
  EXPECT_LT(highest, 300);
  game_move_icon(icon);
  EXPECT_FALSE(icon->active);

  GameObject* respawn = game_launch_icon(ICON_RESPAWN, 0, fx(577), fx(340), false);
  game.shooter_dead = 1;
  game.respawn_pending = 1;
  for (int f = 0; f < 21; f++) game_move_icon(respawn);
  EXPECT_FALSE(game.shooter_dead);
  EXPECT_FALSE(game.respawn_pending);
  EXPECT_EQ(fx_px(game.shooter_x), 208);
  EXPECT_EQ(fx_px(game.shooter_y), 448);
}

TEST_F(Pickups, SplatsPlayTheirSheetOnce) {
  game_spawn_splat(fx(10), fx(10), SPLAT_SCORPION);
  int frames = 0;
  while (gt::count(OBJ_SPLAT) && frames < 100) {
    game_move_objects();
    frames++;
  }
  EXPECT_EQ(frames, art.scorpsplat.frames);
}

}  // namespace
