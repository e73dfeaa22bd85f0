// The creatures: when fleas come, how they fall, plant and bounce, what they
// pay; the scorpion's points and appetite; the gecko's poison; the UFO's
// flight and bonus.
#include "game_fixture.h"

namespace {

class Enemies : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gt::up());
    gt::empty_stage();
  }
};

// The first wave of every cycle of eleven never brings a thin-field flea.
TEST_F(Enemies, NoFleaInTheFirstWaveOfACycle) {
  for (int wave : {1, 12, 23, 2, 13}) {
    gt::empty_stage(wave);
    game.flea_ready_tick = 0;
    game_flea_threshold();
    for (int f = 0; f < 100; f++) {
      game.clock += 2;
      game_flea_check();
    }
    EXPECT_EQ(gt::count(OBJ_FLEA) > 0, game.colour_index != 0) << "wave " << wave;
  }
}

TEST_F(Enemies, AStraightFleaLeavesAtTheBottomADriftingOneBounces) {
  GameObject* straight = gt::object(OBJ_FLEA, 100, 450);
  straight->dy = fx(8);
  straight->value = 29 + 1;
  for (int f = 0; f < 5 && straight->active; f++) game_move_flea(straight);
  EXPECT_FALSE(straight->active);

  const struct {
    int dy;
    bool bounces;
  } cases[] = {{10, true}, {15, true}, {9, false}};
  for (const auto& k : cases) {
    GameObject* drift = gt::object(OBJ_FLEA, 100, 460);
    drift->dx = fx(2);
    drift->dy = fx(k.dy) - FX_ONE / 2;  // +0.5 as it moves
    drift->value = 29 + 1;
    game_move_flea(drift);
    EXPECT_EQ(drift->active != 0, k.bounces) << k.dy;
    if (k.bounces) {
      EXPECT_EQ(fx_px(drift->y), 464);
      EXPECT_EQ(drift->dy, fx(2 - k.dy));
      EXPECT_TRUE(snd_is_playing(158));
    }
  }
  // Off the side walls too.
  GameObject* side = gt::object(OBJ_FLEA, 414, 100);
  side->dx = fx(5);
  side->dy = fx(5);
  side->value = 6 + 1;
  game_move_flea(side);
  EXPECT_EQ(fx_px(side->x), 416);
  EXPECT_LT(side->dx, 0);
}

TEST_F(Enemies, AShotFleaFallsFasterThenPaysDoublingValues) {
  game.score = 0;
  game.multiplier = 2;
  game.flea_value = 200;
  const int32_t paid[] = {400, 800, 1600};
  for (int32_t want : paid) {
    GameObject* f = gt::object(OBJ_FLEA, 50, 50);
    f->dy = fx(5);
    const int32_t before = game.score;
    game_hit_object(f);
    EXPECT_TRUE(f->active);
    EXPECT_EQ(f->dy, fx(8));
    EXPECT_EQ(game.score, before);
    game_hit_object(f);
    EXPECT_FALSE(f->active);
    EXPECT_EQ(game.score - before, want);
  }
  EXPECT_EQ(game.flea_ready_tick, game.clock + 10);
}

TEST_F(Enemies, ScorpionPointsByCloseness) {
  const struct {
    int distance, points;
  } cases[] = {{0, 1500}, {50, 1000}, {120, 300}, {200, 300}};
  for (const auto& k : cases) {
    gt::empty_stage();
    game.multiplier = 3;
    game.score = 0;
    game.shooter_x = fx(100);
    GameObject* s = gt::object(OBJ_SCORPION, 100 + k.distance, 400);
    game_hit_object(s);
    EXPECT_EQ(game.score, 3 * k.points) << k.distance;
    EXPECT_GT(game.scorpion_tick, game.run_clock + 359);
  }
}

TEST_F(Enemies, TheScorpionEatsAndTheGeckoPoisons) {
  GameObject* s = gt::object(OBJ_SCORPION, 100, 300);
  s->dx = fx(3);
  s->dy = 0;
  game_field.cell[7][19] = 6;  // under its middle after one step: (115, 312)
  game.shooter_speed = 18;
  game_move_scorpion(s);
  EXPECT_EQ(game_field.cell[7][19], 0);

  GameObject* g = gt::object(OBJ_GECKO, 120, 32);
  g->dx = fx(3);
  game_field.cell[7][2] = 7;  // a half-eaten mushroom under (117 + 10, 42)
  game_move_gecko(g);
  EXPECT_EQ(game_field.cell[7][2], 1);
  game_field.cell[7][2] = 3;  // poisoned ones stay as they are
  game_move_gecko(g);
  EXPECT_EQ(game_field.cell[7][2], 3);
}

TEST_F(Enemies, AShotUfoPaysIntoTheBonusInBonusDigits) {
  game.score = 0;
  game.bonus = 2000;
  GameObject* u = gt::object(OBJ_UFO, 200, 100);
  game_hit_object(u);
  EXPECT_FALSE(u->active);
  EXPECT_EQ(game.score, 0);
  const int w = game.bonus - 2000;
  EXPECT_TRUE(w >= 500 && w <= 3000 && w % 500 == 0) << w;
  int digits = 0;
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_DIGIT) {
      EXPECT_EQ(o.state, 1);
      digits++;
    }
  EXPECT_EQ(digits, w >= 1000 ? 4 : 3);
}

TEST_F(Enemies, AUfoNeverBlastsTheLastColumn) {
  game_field.cell[26][10] = 5;
  game_field.cell[25][10] = 5;
  GameObject* u = gt::object(OBJ_UFO, 400, 154);
  u->dx = fx(6);  // its middle reaches column 26
  game_move_ufo(u);
  EXPECT_EQ(game_field.cell[26][10], 5);
  GameObject* v = gt::object(OBJ_UFO, 392, 154);
  v->dx = fx(2);  // its middle in column 25
  game_move_ufo(v);
  EXPECT_EQ(game_field.cell[25][10], 0);
}

TEST_F(Enemies, TheScorpionWarnsThenComesOnTheRunClock) {
  game.scorpion_tick = game.run_clock + 40;
  game.scorpion_warned = 0;
  game.run_clock += 12;  // past tick - 30
  game_scorpion_schedule();
  EXPECT_TRUE(game.scorpion_warned);
  EXPECT_EQ(gt::count(OBJ_SCORPION), 0);
  game.run_clock += 30;
  game_scorpion_schedule();
  EXPECT_EQ(gt::count(OBJ_SCORPION), 1);
  EXPECT_FALSE(game.scorpion_warned);
}

// With every slot taken the scorpion waits, warned once, and comes when one
// frees.
TEST_F(Enemies, AScorpionWaitingForASlotWarnsOnce) {
  for (int i = 0; i < OBJECT_SLOTS; i++) gt::object(OBJ_DEBRIS, 0, 0);
  game.scorpion_tick = game.run_clock + 40;
  game.scorpion_warned = 0;
  game.run_clock += 12;
  game_scorpion_schedule();
  EXPECT_TRUE(snd_is_playing(147));
  for (int frame = 0; frame < 40; frame++) {
    snd_stop_all();
    game.run_clock += 2;
    game_scorpion_schedule();
    ASSERT_FALSE(snd_is_playing(147)) << "frame " << frame;
  }
  EXPECT_EQ(gt::count(OBJ_SCORPION), 0);
  game_objects[123].active = 0;
  game_scorpion_schedule();
  EXPECT_EQ(gt::count(OBJ_SCORPION), 1);
  EXPECT_FALSE(snd_is_playing(147));
  EXPECT_FALSE(game.scorpion_warned);
}

// A game's first scorpion waits as long as one after a scorpion left, also
// when an earlier game of the session left its timer long past.
TEST_F(Enemies, AGamesFirstScorpionWaits) {
  for (int32_t left : {0, 1000000}) {
    game.run_clock = left;
    game.scorpion_tick = 0;
    game.scorpion_warned = 1;
    game_reset(1, 3);
    EXPECT_GE(game.scorpion_tick - game.run_clock, 180) << left;
    EXPECT_LT(game.scorpion_tick - game.run_clock, 540) << left;
    EXPECT_FALSE(game.scorpion_warned);
    for (int frame = 0; frame < 70; frame++) EXPECT_EQ(game_play_frame(), 0);
    EXPECT_EQ(gt::count(OBJ_SCORPION), 0) << left;
  }
}

}  // namespace
