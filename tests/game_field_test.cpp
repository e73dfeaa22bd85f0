// The mushroom field: seeding, hits by shots and by the shield, uprooting
// and ricochets by wave, the restore, and the psychedelic palette.
#include "game_fixture.h"
#include "settings/artwork.h"

namespace {

class Field : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gt::up()); }
};

TEST_F(Field, SeedingPlantsThirtyAndNeverInTheBottomRow) {
  for (uint64_t seed = 1; seed <= 200; seed++) {
    SDL_srand(seed);
    game_seed_field();
    ASSERT_EQ(gt::mushrooms(), 30) << "seed " << seed;
    for (int c = 0; c < FIELD_COLS; c++) ASSERT_EQ(game_field.cell[c][29], 0) << "seed " << seed;
  }
}

TEST_F(Field, TheStartAreaIsTheThreeByThreeAroundTheShooter) {
  gt::empty_stage();
  std::memset(&game_field, 9, sizeof game_field);
  game.shooter_x = fx(208);
  game.shooter_y = fx(448);
  game_clear_start_area();
  EXPECT_EQ(gt::mushrooms(), FIELD_COLS * FIELD_ROWS - 9);
  for (int c = 12; c <= 14; c++)
    for (int r = 27; r <= 29; r++) EXPECT_EQ(game_field.cell[c][r], 0) << c << "," << r;
}

// Four hits destroy a mushroom; the last one pays 1 x multiplier, or 5 for a
// poisoned one; the shield eats the same stages but never drops a coin.
TEST_F(Field, FourHitsAndWhatTheLastOnePays) {
  const struct {
    uint8_t whole;
    int multiplier;
    bool by_shot;
    int points;
  } cases[] = {{5, 1, true, 1}, {1, 1, true, 5}, {5, 3, true, 3}, {1, 2, false, 10}, {9, 1, false, 1}};
  for (const auto& k : cases) {
    gt::empty_stage(2);
    game.multiplier = k.multiplier;
    game.score = 0;
    game_field.cell[4][6] = k.whole;
    for (int hit = 1; hit <= 3; hit++) {
      game_damage_cell(4, 6, k.by_shot, fx(70), fx(100));
      EXPECT_EQ(game_field.cell[4][6], k.whole + hit);
    }
    game_damage_cell(4, 6, k.by_shot, fx(70), fx(100));
    EXPECT_EQ(game_field.cell[4][6], 0);
    EXPECT_EQ(game.score, k.points);
    EXPECT_EQ(gt::count(OBJ_DEBRIS), 12);
    if (!k.by_shot) {
      EXPECT_EQ(gt::count(OBJ_COIN), 0);
    }
  }
}

// Whole mushrooms are uprooted only from wave 12, damaged ones glance shots
// off only from wave 23 and only in rows 0..18; the shield never does either.
TEST_F(Field, UprootingAndRicochetsByWave) {
  const struct {
    int wave, row;
    uint8_t value;
    bool by_shot;
    int kind;
    bool expected;
  } cases[] = {
      {11, 5, 5, true, OBJ_UPROOTED, false},  {12, 5, 45, true, OBJ_UPROOTED, true},
      {40, 5, 1, false, OBJ_UPROOTED, false}, {22, 5, 6, true, OBJ_RICOCHET, false},
      {23, 5, 6, true, OBJ_RICOCHET, true},   {60, 19, 6, true, OBJ_RICOCHET, false},
      {60, 18, 6, true, OBJ_RICOCHET, true},  {60, 5, 6, false, OBJ_RICOCHET, false},
  };
  for (const auto& k : cases) {
    gt::empty_stage(k.wave);
    int seen = 0;
    for (int i = 0; i < 2000 && seen == 0; i++) {
      game_field.cell[3][k.row] = k.value;
      game_damage_cell(3, k.row, k.by_shot, fx(50), fx(k.row * 16 + 4));
      seen = gt::count(k.kind);
      std::memset(game_objects, 0, sizeof game_objects);
      // Uprooting empties the cell; a ricochet leaves it as it was.
      if (seen) {
        EXPECT_EQ(game_field.cell[3][k.row], k.kind == OBJ_UPROOTED ? 0 : k.value);
      }
    }
    EXPECT_EQ(seen > 0, k.expected) << "wave " << k.wave << " row " << k.row;
  }
}

TEST_F(Field, ARicochetFallsFromTheShotAndGoesAt468) {
  gt::empty_stage(30);
  GameObject* r = gt::object(OBJ_RICOCHET, 50, 60);
  r->dy = fx(8);
  int frames = 0;
  while (r->active && frames < 100) {
    game_move_ricochet(r);
    frames++;
  }
  EXPECT_EQ(frames, (468 - 60 + 7) / 8);
}

TEST_F(Field, TheRestoreHealsEveryDamagedOrPoisonedCellForFivePoints) {
  gt::empty_stage(3);
  game.multiplier = 2;
  game.score = 0;
  const uint8_t whole = (uint8_t)game_whole_mushroom();  // 13 at wave 3
  game_field.cell[0][0] = whole;
  game_field.cell[1][2] = whole + 2;
  game_field.cell[5][9] = 3;
  game_field.cell[26][29] = 1;
  game_restore_field(145);
  EXPECT_EQ(game.score, 3 * 10);
  EXPECT_EQ(game_field.cell[0][0], whole);
  EXPECT_EQ(game_field.cell[1][2], whole);
  EXPECT_EQ(game_field.cell[5][9], whole);
  EXPECT_EQ(game_field.cell[26][29], whole);
  EXPECT_EQ(gt::mushrooms(), 4);
}

TEST_F(Field, ARestoreLeftWithEscapeLeavesTheRestDamaged) {
  gt::empty_stage(3);
  game_field.cell[0][0] = 2;
  game_field.cell[20][20] = 2;
  game.quit = 1;
  game_restore_field(145);
  EXPECT_EQ(game_field.cell[0][0], 2);
  EXPECT_EQ(game_field.cell[20][20], 2);
  game.quit = 0;
}

// The psychedelic palette turns (r, g, b) to (g, b, r) in phase 0 and to
// (b, r, g) in phase 1; with the grey tint, greys lose 45 % of one part.
TEST_F(Field, PsychedelicPhasesRotateTheGamePalette) {
  gt::empty_stage();
  const Palette saved = game_palette;
  game_palette[7] = {1000, 2000, 3000};
  game_palette[8] = {40000, 40000, 46000};  // a grey (spread 6000)
  game_palette[9] = {0, 0, 0};
  cfg_options.enh[ENH_PSYCHE_GREY] = false;
  game.psyche_phase = 0;
  game_psyche_palette();
  EXPECT_EQ(plat_palette[7].r, 2000);
  EXPECT_EQ(plat_palette[7].g, 3000);
  EXPECT_EQ(plat_palette[7].b, 1000);
  game.psyche_phase = 1;
  game_psyche_palette();
  EXPECT_EQ(plat_palette[7].r, 3000);
  EXPECT_EQ(plat_palette[7].g, 1000);
  EXPECT_EQ(plat_palette[7].b, 2000);

  cfg_options.enh[ENH_PSYCHE_GREY] = true;
  game.psyche_phase = 0;  // (40000, 46000, 40000): red cut
  game_psyche_palette();
  EXPECT_EQ(plat_palette[8].r, 22000);
  EXPECT_EQ(plat_palette[9].r, 0);
  game.psyche_phase = 1;  // (46000, 40000, 40000): green cut
  game_psyche_palette();
  EXPECT_EQ(plat_palette[8].g, 22000);
  EXPECT_EQ(plat_palette[7].r, 3000);  // not a grey: untouched
  game.psyche_phase = 2;
  game_psyche_palette();
  EXPECT_EQ(plat_palette[8].r, 40000);
  game_palette = saved;
}

// The mode steps every 6 ticks and ends after 900 with the multiplier back
// at 1; without flashing the palette never changes, the 10 still counts.
TEST_F(Field, ThePsychedelicModeRunsNineHundredTicks) {
  for (bool calm : {false, true}) {
    gt::empty_stage();
    cfg_options.enh[ENH_NO_FLASHING] = calm;
    GameObject* p = gt::object(OBJ_PSYCHE, 100, 100);
    game_hit_object(p);
    EXPECT_EQ(game.multiplier, 10);
    const Palette before = plat_palette;
    int steps = 0, changes = 0;
    while (game.psyche_end_tick != 0 && steps < 1000) {
      game.clock += 2;
      const int phase = game.psyche_phase;
      game_psyche_step();
      changes += game.psyche_phase != phase;
      steps++;
    }
    EXPECT_EQ(game.multiplier, 1);
    EXPECT_EQ(game.psyche_phase, 2);
    EXPECT_NEAR(steps * 2, 900, 6);
    if (calm) {
      EXPECT_EQ(std::memcmp(&before, &plat_palette, sizeof before), 0);
    } else {
      EXPECT_NEAR(changes, 900 / 6, 3);
    }
  }
}

}  // namespace
