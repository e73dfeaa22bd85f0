// The centipede: each wave's make-up, the spacing of a chain, splitting,
// heads of two chains meeting, the poisoned dive, unsticking a trapped head
// and the extra heads.
#include <cstdlib>
#include <vector>

#include "game_fixture.h"

namespace {

class Pede : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gt::up()); }
};

struct MakeUp {
  int heads, bodies;
};
MakeUp make_up() {
  MakeUp m{0, 0};
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_PEDE) (o.head ? m.heads : m.bodies)++;
  return m;
}

TEST_F(Pede, EachWavesMakeUpAndSpeed) {
  const struct {
    int wave, heads, bodies, speed;
  } cases[] = {{1, 1, 10, 5}, {2, 2, 9, 3}, {11, 11, 0, 5}, {12, 1, 10, 3}, {13, 2, 9, 5}};
  for (const auto& k : cases) {
    gt::fresh_game(k.wave);
    MakeUp m = make_up();
    EXPECT_EQ(m.heads, k.heads) << "wave " << k.wave;
    EXPECT_EQ(m.bodies, k.bodies) << "wave " << k.wave;
    EXPECT_EQ(game.segments_left, 11);
    EXPECT_EQ(game.pede_speed, k.speed) << "wave " << k.wave;
  }
  // Above 40000 points every wave runs at 5.
  gt::fresh_game(2);
  game.score = 40001;
  game_start_wave();
  EXPECT_EQ(game.pede_speed, 5);
}

// A chain's segments all start on one spot; each follows the one ahead of
// it 16 / speed frames later, in its very footsteps.
TEST_F(Pede, ChainSpacingIsSixteenOverTheSpeedInFrames) {
  for (int speed : {3, 5}) {
    gt::empty_stage(speed == 3 ? 2 : 1);
    game.pede_speed = speed;
    game.colour_index = 0;
    game_build_centipede();
    const int lag = 16 / speed;  // 5 or 3
    std::vector<int> first_x, second_x;
    GameObject* lead = nullptr;
    for (GameObject& o : game_objects)
      if (o.active && o.kind == OBJ_PEDE && o.head) lead = &o;
    ASSERT_NE(lead, nullptr);
    GameObject* next = &game_objects[lead->behind];
    for (int f = 0; f < 30; f++) {
      game_move_objects();
      first_x.push_back(lead->px);
      second_x.push_back(next->px);
    }
    for (int f = lag; f < 30; f++) EXPECT_EQ(second_x[f], first_x[f - lag]) << "speed " << speed;
    EXPECT_EQ(first_x[lag] - second_x[lag], lag * speed);
  }
}

TEST_F(Pede, ShootingTheMiddleSplitsTheChain) {
  gt::empty_stage(2);
  game_build_centipede();
  for (int f = 0; f < 60; f++) game_move_objects();
  // Walk the chain from its head.
  std::vector<GameObject*> chain;
  for (GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_PEDE && o.head && o.behind >= 0) chain.push_back(&o);
  ASSERT_EQ(chain.size(), 1u);
  while (chain.back()->behind >= 0) chain.push_back(&game_objects[chain.back()->behind]);
  ASSERT_EQ(chain.size(), 10u);  // wave 2: a chain of ten and one single head

  GameObject* middle = chain[4];
  const int c = (middle->px + 8) / 16, r = (middle->py + 8) / 16;
  game.score = 0;
  game_hit_object(middle);
  EXPECT_EQ(game.score, 10);
  EXPECT_EQ(game_field.cell[c][r], game_whole_mushroom());
  EXPECT_EQ(game.segments_left, 10);
  EXPECT_TRUE(chain[0]->head);
  EXPECT_EQ(chain[3]->behind, -1);
  EXPECT_TRUE(chain[5]->head);
  EXPECT_EQ(chain[5]->ahead, -1);
  game_hit_object(chain[5]);
  EXPECT_EQ(game.score, 110);
}

// Heads of two chains meeting head-on in free space both turn; segments of
// one chain never turn on each other.
TEST_F(Pede, OncomingHeadsOfTwoChainsBothTurn) {
  gt::empty_stage();
  game.pede_speed = 3;
  GameObject* a = gt::segment(100, 64, PEDE_RIGHT);
  GameObject* b = gt::segment(110, 64, PEDE_LEFT);
  game_pede_update(a);
  EXPECT_EQ(a->dir, PEDE_DOWN);
  EXPECT_EQ(a->next_dir, PEDE_LEFT);
  EXPECT_EQ(a->px, 110 - 16);
  EXPECT_EQ(b->dir, PEDE_DOWN);
  EXPECT_EQ(b->next_dir, PEDE_RIGHT);
  EXPECT_EQ(b->target_y, 80);

  gt::empty_stage();
  game.pede_speed = 3;
  GameObject* head = gt::segment(100, 64, PEDE_RIGHT);
  GameObject* tail = gt::segment(110, 64, PEDE_LEFT);
  tail->head = 0;
  tail->ahead = game_slot(head);
  head->behind = game_slot(tail);
  game_pede_step(head);
  EXPECT_EQ(head->dir, PEDE_RIGHT);
  EXPECT_EQ(head->px, 103);
}

// A poisoned head dives to the bottom through mushrooms, rises one row to
// 448 and goes right; the dive does not bring extra heads.
TEST_F(Pede, APoisonedHeadDivesToTheBottom) {
  gt::empty_stage();
  game.pede_speed = 5;
  GameObject* h = gt::segment(200, 96, PEDE_LEFT);
  game_field.cell[11][6] = 2;   // poisoned, just ahead
  game_field.cell[11][12] = 9;  // in its way down
  game_field.cell[11][20] = 9;
  int bottom = 0;
  for (int f = 0; f < 200 && bottom == 0; f++) {
    game.clock += 2;
    game_pede_update(h);
    if (h->py == 464) {
      bottom = f;
      break;
    }
    ASSERT_TRUE(h->dir == PEDE_LEFT || h->dir == PEDE_DOWN) << "frame " << f;
  }
  ASSERT_GT(bottom, 0);
  EXPECT_EQ(h->dir, PEDE_UP);
  EXPECT_EQ(h->target_y, 448);
  EXPECT_FALSE(h->poisoned);
  for (int f = 0; f < 10 && h->dir == PEDE_UP; f++) game_pede_update(h);
  EXPECT_EQ(h->py, 448);
  EXPECT_EQ(h->dir, PEDE_RIGHT);
  EXPECT_FALSE(game.heads_enabled);
}

// Boxed in so that it can only go up and down at one x, a head clears a
// 5 x 3 block around itself after 240 ticks and turns toward the middle.
TEST_F(Pede, ATrappedHeadClearsItsWayAfter240Ticks) {
  gt::empty_stage();
  game.pede_speed = 3;
  GameObject* h = gt::segment(96, 400, PEDE_UP);
  h->next_dir = PEDE_DOWN;
  h->target_y = 384;
  const int start = game.clock;
  int cleared_at = -1;
  for (int f = 0; f < 400 && cleared_at < 0; f++) {
    // Walls on both sides of column 6 in rows 22..29 push it back to up and
    // down every time it tries to go sideways.
    for (int r = 22; r < 30; r++) game_field.cell[5][r] = game_field.cell[7][r] = 9;
    game.clock += 2;
    game_pede_update(h);
    if (h->px != 96) h->px = 96;  // held at one x
    if (game_field.cell[5][(h->py + 8) / 16] == 0) cleared_at = game.clock;
  }
  ASSERT_GE(cleared_at, 0);
  EXPECT_GE(cleared_at - start, 240);
  EXPECT_LE(cleared_at - start, 250);
  EXPECT_EQ(h->next_dir, PEDE_RIGHT);
}

TEST_F(Pede, ExtraHeadsComeAt352WhileFewerThanThree) {
  gt::empty_stage();
  game.pede_speed = 3;
  GameObject* h = gt::segment(200, 462, PEDE_DOWN);
  h->target_y = 470;
  game.last_head_tick = game.clock;
  game_pede_update(h);  // reaches the bottom
  EXPECT_TRUE(game.heads_enabled);
  const int enabled_at = game.clock;
  int heads = 0;
  for (int t = 0; t < 2000; t += 2) {
    game.clock += 2;
    game_extra_heads();
    int extra = 0;
    for (const GameObject& o : game_objects)
      if (o.active && o.kind == OBJ_PEDE && !o.counted) {
        extra++;
        EXPECT_EQ(o.py, 352);
        EXPECT_TRUE(o.px == 0 || o.px == 416);
      }
    if (extra > heads && heads == 0) {
      EXPECT_EQ(game.clock - enabled_at, 238);
    }
    heads = extra;
  }
  EXPECT_EQ(heads, 3);
  EXPECT_EQ(game.segments_left, 1);
  // They do not count: killing the one counted segment ends the wave.
  game_hit_segment(h);
  EXPECT_EQ(game.segments_left, 0);
}

TEST_F(Pede, FramesByDirectionAndKind) {
  gt::empty_stage();
  GameObject* h = gt::segment(0, 0, PEDE_RIGHT);
  game.pede_anim_count = 15;
  EXPECT_EQ(game_pede_frame(h), 1 + 15 % 14);
  h->dir = PEDE_LEFT;
  EXPECT_EQ(game_pede_frame(h), 15 + 1);
  h->dir = PEDE_UP;
  EXPECT_EQ(game_pede_frame(h), 29 + 0);
  h->head = 0;
  EXPECT_EQ(game_pede_frame(h), 60);
}

}  // namespace
