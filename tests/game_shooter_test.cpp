// The shooter: movement and blocking, firing and the shots' flight, the
// weapons, the shield, death and the way back, scoring and extra lives;
// the hit boxes at their edges (touching is no hit, one pixel shared is).
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

class Shooter : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gt::up());
    gt::empty_stage();
    game.shooter_x = fx(100);
    game.shooter_y = fx(400);
  }
  void TearDown() override { gt::release_keys(); }

  // The firing slice of a play frame: clocks, weapon timers, trigger, movers.
  static int fire_frame() {
    game.clock += 2;
    game_weapon_timers();
    const int before = game.shots_in_flight;
    gt::fire();
    const int fired = game.shots_in_flight > before;
    game_move_objects();
    return fired;
  }
};

TEST_F(Shooter, KeysMoveHalfTheSpeedAndAMushroomBlocksOnlyItsAxis) {
  // The shooter's inner 10 x 10 at (96, 400) lies in column 6; a step of 9
  // to the right would reach into column 7.
  game.shooter_x = fx(96);
  game_field.cell[7][25] = 9;
  plat_input_seam_hold_key(SDL_SCANCODE_RIGHT, true);
  plat_input_seam_hold_key(SDL_SCANCODE_UP, true);
  gt::move_shooter();
  EXPECT_EQ(fx_px(game.shooter_x), 96);
  EXPECT_EQ(fx_px(game.shooter_y), 391);

  gt::release_keys();
  plat_input_seam_hold_key(SDL_SCANCODE_RIGHT, true);
  plat_input_seam_hold_key(SDL_SCANCODE_LEFT, true);
  gt::move_shooter();
  EXPECT_EQ(fx_px(game.shooter_x), 96);

  // Free move goes through, but never out of the player's area.
  gt::release_keys();
  game.weapon_frames[WEAPON_FREEMOVE] = 900;
  plat_input_seam_hold_key(SDL_SCANCODE_RIGHT, true);
  gt::move_shooter();
  EXPECT_EQ(fx_px(game.shooter_x), 105);
  gt::release_keys();
  plat_input_seam_hold_key(SDL_SCANCODE_UP, true);
  for (int i = 0; i < 20; i++) gt::move_shooter();
  EXPECT_EQ(fx_px(game.shooter_y), 368);
}

// A mouse stroke past the right wall meets the mushrooms of the last column
// like any other: the shooter goes neither up nor down through them.
TEST_F(Shooter, TheLastColumnBlocksAStrokePastTheRightWall) {
  const struct {
    int y, rel_y, mushroom_row;
  } cases[] = {{448, -1000, 27}, {400, 1000, 26}};
  for (const auto& k : cases) {
    gt::empty_stage();
    cfg_options.keyboard = false;
    cfg_options.mouse = true;
    game.shooter_x = fx(416);
    game.shooter_y = fx(k.y);
    game_field.cell[26][k.mushroom_row] = 9;
    plat_input.abs_tracking = false;
    plat_input.rel_x = 1000;
    plat_input.rel_y = (float)k.rel_y;
    gt::move_shooter();
    EXPECT_EQ(fx_px(game.shooter_x), 416) << k.y;
    EXPECT_EQ(fx_px(game.shooter_y), k.y);
    EXPECT_FALSE(game_shooter_blocked(fx_px(game.shooter_x), fx_px(game.shooter_y))) << k.y;
  }
}

TEST_F(Shooter, TheShooterSpeedFollowsTheScore) {
  const struct {
    int score, speed;
  } cases[] = {{0, 18}, {79999, 18}, {80000, 19}, {100000, 20}, {160000, 23}, {179999, 23}, {180000, 18}};
  for (const auto& k : cases) {
    game.score = k.score;
    game_shooter_speed();
    EXPECT_EQ(game.shooter_speed, k.speed) << k.score;
  }
}

// Row 0 reaches above the screen: a shot at y -1..-12 still hits it, one
// below -12 is gone without touching anything.
TEST_F(Shooter, ShotsHitRowZeroFromAboveTheScreen) {
  game_field.cell[6][0] = 9;
  GameObject* s = gt::object(OBJ_SHOT, 96, 0);
  s->dy = -fx(16);
  game.shots_in_flight = 1;
  game_move_shot(s);
  EXPECT_FALSE(s->active);
  EXPECT_EQ(game_field.cell[6][0], 10);
  EXPECT_EQ(game.shots_in_flight, 0);

  GameObject* t = gt::object(OBJ_SHOT, 96, -12);
  t->dy = -fx(16);
  game.shots_in_flight = 1;
  game_move_shot(t);
  EXPECT_FALSE(t->active);
  EXPECT_EQ(game_field.cell[6][0], 10);
}

TEST_F(Shooter, AShotHitsTheFirstObjectInItsPathAndNothingBeyond) {
  GameObject* far = gt::object(OBJ_FLEA, 96, 100);
  GameObject* near = gt::object(OBJ_FLEA, 96, 250);
  GameObject* s = gt::object(OBJ_SHOT, 98, 282);
  s->dy = -fx(16);
  game.shots_in_flight = 1;
  game_move_shot(s);
  EXPECT_TRUE(s->active);  // 16 steps to y 266, where the flea's box ends
  EXPECT_EQ(near->state, 0);
  game_move_shot(s);
  EXPECT_FALSE(s->active);
  EXPECT_EQ(near->state, 1);
  EXPECT_EQ(far->state, 0);
}

// Where a box b of w x h stands against the shooter's 16 x 16 box at
// (100, 400): on one side, apart by gap pixels (1 apart, 0 touching, -1
// sharing one row or column), the other axis lined up with it.
enum Side { LEFT, RIGHT, ABOVE, BELOW };
const char* const SIDE_NAMES[] = {"on the left", "on the right", "above", "below"};
constexpr int AX = 100, AY = 400, AW = 16, AH = 16;

void place_beside(Side side, int gap, int w, int h, int* x, int* y) {
  *x = AX;
  *y = AY;
  switch (side) {
    case LEFT: *x = AX - w - gap; break;
    case RIGHT: *x = AX + AW + gap; break;
    case ABOVE: *y = AY - h - gap; break;
    case BELOW: *y = AY + AH + gap; break;
  }
}

struct Creature {
  int kind;
  const char* name;
};

std::string edge_case(Side side, int gap, int w, int h) {
  const char* how = gap > 0 ? "one pixel apart" : gap == 0 ? "touching" : "one pixel over";
  return std::to_string(w) + "x" + std::to_string(h) + " " + how + " " + SIDE_NAMES[side];
}

// Boxes overlap only where they share a pixel: touching edges and corners
// are no hit, on any side, whichever box is asked about first.
TEST(Overlap, BoxesMeetOnlyWhereTheyShareAPixel) {
  const struct {
    int w, h;
  } sizes[] = {{4, 12}, {14, 14}, {16, 16}, {24, 24}, {42, 20}};  // a shot, a coin, most, scorpion, gecko
  for (const auto& b : sizes)
    for (Side side : {LEFT, RIGHT, ABOVE, BELOW})
      for (int gap : {1, 0, -1}) {
        int x, y;
        place_beside(side, gap, b.w, b.h, &x, &y);
        const bool hit = gap < 0;
        EXPECT_EQ(game_boxes_overlap(AX, AY, AW, AH, x, y, b.w, b.h), hit)
            << edge_case(side, gap, b.w, b.h);
        EXPECT_EQ(game_boxes_overlap(x, y, b.w, b.h, AX, AY, AW, AH), hit)
            << edge_case(side, gap, b.w, b.h) << ", asked the other way round";
      }
  // Corner to corner: touching diagonally is apart, one pixel in is a hit.
  const struct {
    int x, y;
    bool hit;
    const char* what;
  } corners[] = {
      {AX + AW, AY + AH, false, "touching the lower right corner"},
      {AX - 16, AY - 16, false, "touching the upper left corner"},
      {AX + AW, AY - 16, false, "touching the upper right corner"},
      {AX - 16, AY + AH, false, "touching the lower left corner"},
      {AX + AW - 1, AY + AH - 1, true, "one pixel into the lower right corner"},
      {AX - 15, AY - 15, true, "one pixel into the upper left corner"},
  };
  for (const auto& c : corners)
    EXPECT_EQ(game_boxes_overlap(AX, AY, AW, AH, c.x, c.y, 16, 16), c.hit) << c.what;
}

// The same edges as the game meets them: a creature beside the shooter
// kills it only when their bodies share a pixel.
TEST_F(Shooter, ACreatureKillsTheShooterOnlyWhenTheirBodiesShareAPixel) {
  const Creature creatures[] = {{OBJ_PEDE, "segment"}, {OBJ_FLEA, "flea"},
                                 {OBJ_SCORPION, "scorpion"}, {OBJ_GECKO, "gecko"}, {OBJ_UFO, "UFO"}};
  for (const Creature& c : creatures)
    for (Side side : {LEFT, RIGHT, ABOVE, BELOW})
      for (int gap : {1, 0, -1}) {
        gt::empty_stage();
        game.shooter_x = fx(AX);
        game.shooter_y = fx(AY);
        int w, h, x, y;
        game_body_box(c.kind, &w, &h);
        place_beside(side, gap, w, h, &x, &y);
        gt::object(c.kind, x, y);
        const bool hit = gap < 0;
        const std::string what = std::string(c.name) + " " + edge_case(side, gap, w, h);
        EXPECT_EQ(game_shooter_collisions(), !hit) << what;
        EXPECT_EQ(game.shooter_dead != 0, hit) << what;
      }
}

// A shot flying up past a creature's side hits it only when their boxes
// share a column; the shot's 4-pixel box is the one placed beside.
TEST_F(Shooter, AShotPassingBesideACreatureHitsOnlyWhereTheyShareAColumn) {
  const Creature targets[] = {{OBJ_PEDE, "segment"}, {OBJ_FLEA, "flea"},
                               {OBJ_SCORPION, "scorpion"}, {OBJ_GECKO, "gecko"},
                               {OBJ_UFO, "UFO"}, {OBJ_TILE, "tile"}};
  for (const Creature& c : targets)
    for (Side side : {LEFT, RIGHT})
      for (int gap : {1, 0, -1}) {
        gt::empty_stage();
        int w, h;
        game_shot_box(c.kind, &w, &h);
        GameObject* target = gt::object(c.kind, AX, 200);
        // The shot beside the target's box: its x from the target's side.
        const int sx = side == LEFT ? AX - 4 - gap : AX + w + gap;
        GameObject* s = gt::object(OBJ_SHOT, sx, 200 + h + 4);
        s->dy = -fx(16);  // 16 steps of a pixel: through the target's lowest rows
        game.shots_in_flight = 1;
        game_move_shot(s);
        const bool hit = gap < 0;
        const std::string what = std::string("a shot ") + edge_case(side, gap, 4, 12) + " of a " +
                                 c.name + " (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        EXPECT_EQ(!s->active, hit) << what;
        EXPECT_EQ(target->active && target->state == 0, !hit) << what << ": the target";
      }
}

TEST_F(Shooter, OneShotAtATimeWithoutTheMachineGunTenWithIt) {
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  int fired = 0, most = 0;
  for (int f = 0; f < 60; f++) {
    fired += fire_frame();
    most = std::max(most, (int)game.shots_in_flight);
  }
  EXPECT_EQ(most, 1);
  EXPECT_GE(fired, 2);

  gt::empty_stage();
  game.shooter_x = fx(100);
  game.shooter_y = fx(400);
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  game.weapon_frames[WEAPON_MACHINEGUN] = 900;
  std::vector<int> fired_at;
  for (int f = 0; f < 40; f++) {
    if (fire_frame()) fired_at.push_back(f);
    most = std::max(most, (int)game.shots_in_flight);
  }
  ASSERT_GE(fired_at.size(), 6u);
  for (size_t i = 1; i < fired_at.size(); i++) EXPECT_EQ(fired_at[i] - fired_at[i - 1], 5);
  EXPECT_EQ(game.max_shots, 10);
  // Ten in flight: the eleventh waits.
  game.shots_in_flight = 10;
  game.clock += 20;
  gt::fire();
  EXPECT_EQ(game.shots_in_flight, 10);
}

// A curving shot follows the shooter sideways even after the curve gun has
// run out; one fired after that does not.
TEST_F(Shooter, CurveShotsFollowTheShooter) {
  game.weapon_frames[WEAPON_CURVE] = 2;
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  game.clock += 2;
  gt::fire();
  GameObject* curving = nullptr;
  for (GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_SHOT) curving = &o;
  ASSERT_NE(curving, nullptr);
  EXPECT_EQ(curving->value, 1);
  game_weapon_timers();
  game_weapon_timers();
  EXPECT_EQ(game.weapon_frames[WEAPON_CURVE], 0);
  game.shooter_x = fx(200);
  game_move_shot(curving);
  EXPECT_EQ(fx_px(curving->x), 208);

  gt::empty_stage();
  game.shooter_x = fx(100);
  game.shooter_y = fx(400);
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  game.clock += 2;
  gt::fire();
  GameObject* straight = nullptr;
  for (GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_SHOT) straight = &o;
  ASSERT_NE(straight, nullptr);
  game.shooter_x = fx(200);
  game_move_shot(straight);
  EXPECT_EQ(fx_px(straight->x), 106);
}

// With the shield a flea touching the shooter takes a hit and the shooter
// lives; without it the shooter dies.
TEST_F(Shooter, TheShieldHitsWhatTouchesIt) {
  game.weapon_frames[WEAPON_SHIELD] = 900;
  GameObject* flea = gt::object(OBJ_FLEA, 104, 396);
  flea->dy = fx(5);
  game_shield_step();
  EXPECT_EQ(flea->state, 1);
  EXPECT_EQ(flea->dy, fx(8));
  EXPECT_FALSE(game_shooter_collisions());  // touched: the rules step ends
  EXPECT_FALSE(game.shooter_dead);

  game.weapon_frames[WEAPON_SHIELD] = 0;
  EXPECT_FALSE(game_shooter_collisions());
  EXPECT_TRUE(game.shooter_dead);
  EXPECT_EQ(gt::count(OBJ_DEBRIS), 12);
  EXPECT_EQ(gt::count(OBJ_SPLAT), 1);
}

TEST_F(Shooter, TheShieldEatsMushroomsAStagePerFrame) {
  game.weapon_frames[WEAPON_SHIELD] = 900;
  game_field.cell[6][24] = 9;  // under the shield's box at (100, 395)
  game_shield_step();
  EXPECT_EQ(game_field.cell[6][24], 10);
  for (int i = 0; i < 3; i++) game_shield_step();
  EXPECT_EQ(game_field.cell[6][24], 0);
}

// Dying with the padlock keeps the other weapons; the field is restored,
// the wave begins again and the respawn icon brings the shooter back.
TEST_F(Shooter, DeathAndTheWayBack) {
  for (bool lock : {true, false}) {
    gt::fresh_game(3);
    game.weapon_frames[WEAPON_LOCK] = lock ? 900 : 0;
    game.weapon_frames[WEAPON_CURVE] = 500;
    game.multiplier = 3;
    game_field.cell[2][2] = 3;  // poisoned: healed by the restore
    const int lives = game.lives;
    game_kill_shooter();
    EXPECT_TRUE(game.shooter_dead);
    EXPECT_NE(game.flash_end_tick, 0);
    int frames = 0;
    while (game.shooter_dead && frames < 400) {
      game.clock += 2;
      game_death_step();
      if (game.shooter_dead && !game.respawn_pending && game.lives == lives) {
        EXPECT_EQ(game.multiplier, 3);
      }
      game_move_objects();
      frames++;
    }
    EXPECT_FALSE(game.shooter_dead);
    EXPECT_EQ(game.lives, lives - 1);
    EXPECT_EQ(game.multiplier, 1);
    EXPECT_EQ(game.weapon_frames[WEAPON_CURVE], lock ? 500 : 0);
    EXPECT_EQ(game_field.cell[2][2], game_whole_mushroom());
    EXPECT_EQ(fx_px(game.shooter_x), 208);
    EXPECT_EQ(fx_px(game.shooter_y), 448);
    EXPECT_EQ(game.segments_left, 11);
    EXPECT_EQ(game.clock, 2 * 20);  // the wave began again as the icon left
    EXPECT_EQ(frames, 91 + 20);     // 180 ticks, then the icon's flight
  }
}

TEST_F(Shooter, TheLastDeathEndsTheGameWithoutARespawn) {
  gt::fresh_game(1);
  game.lives = 0;
  game_kill_shooter();
  for (int f = 0; f < 200 && game.shooter_dead; f++) {
    game.clock += 2;
    game_death_step();
  }
  EXPECT_FALSE(game.shooter_dead);
  EXPECT_EQ(game.lives, -1);
  EXPECT_EQ(game_count_icons(ICON_RESPAWN, -1), 0);
  for (const GameObject& o : game_objects) EXPECT_FALSE(o.active && o.kind == OBJ_ICON);
}

TEST_F(Shooter, ALifeEveryTwentyThousandPointsOneACall) {
  gt::fresh_game(1);
  cfg_options.enh[ENH_WEAPON_FLIES] = true;
  game_add_score(19999);
  EXPECT_EQ(game.lives, 3);
  game_add_score(1);
  EXPECT_EQ(game.lives, 4);
  EXPECT_EQ(game.next_life_score, 40000);
  EXPECT_EQ(game_count_icons(ICON_LIFE, -1), 1);
  game_add_score(50000);  // past two thresholds: still one life
  EXPECT_EQ(game.lives, 5);
  EXPECT_EQ(game.next_life_score, 60000);
  game_add_score(1);
  EXPECT_EQ(game.lives, 6);
}

// At the 32-bit limit: a flea worth 419,430,400 times 10 fills the score
// up to the limit and no further, the last life comes at the limit, and
// points after it earn none.
TEST_F(Shooter, TheScoreAndItsLivesStopAtTheLimit) {
  gt::fresh_game(1);
  game.score = INT32_MAX - 30000;
  game.next_life_score = INT32_MAX - 10000;
  game.multiplier = 10;
  game.flea_value = 419430400;
  GameObject* flea = gt::object(OBJ_FLEA, 100, 100);
  flea->state = 1;  // hit once already
  game_hit_object(flea);
  EXPECT_EQ(game.score, INT32_MAX);
  EXPECT_EQ(game.lives, 4);
  EXPECT_EQ(game.next_life_score, INT32_MAX);
  for (int32_t points : {1, 90, 1000000}) {
    game_add_score(points);
    EXPECT_EQ(game.score, INT32_MAX);
    EXPECT_EQ(game.lives, 4) << points;
  }
}

// Every kind's row is whole: a name, a mover and a body; a hit exactly
// when shots meet it (with a box to meet it by); a look unless it is drawn
// on its own (the icons, over the panel); a debug key exactly with a spawn.
TEST_F(Shooter, EveryKindsRowIsWhole) {
  for (int kind = 1; kind < OBJ_KINDS; kind++) {
    const GameKind& r = game_kind(kind);
    EXPECT_EQ(r.kind, kind);
    EXPECT_STRNE(r.name, "") << kind;
    EXPECT_NE(r.move, nullptr) << r.name;
    EXPECT_GT(r.body_w, 0) << r.name;
    EXPECT_GT(r.body_h, 0) << r.name;
    EXPECT_EQ(r.hit != nullptr, r.shot_w > 0 && r.shot_h > 0) << r.name;
    EXPECT_EQ(r.look == nullptr, kind == OBJ_ICON) << r.name;
    EXPECT_EQ(r.spawn_key != 0, r.spawn != nullptr) << r.name;
    // What the shield does not hit, the shots do not either.
    if (r.flags & GAME_KIND_PASSES_SHIELD) {
      EXPECT_EQ(r.hit, nullptr) << r.name;
    }
  }
  // Each of F1..F8 spawns one kind.
  for (int key = 1; key <= 8; key++) {
    int kinds = 0;
    for (int kind = 1; kind < OBJ_KINDS; kind++) kinds += game_kind(kind).spawn_key == key;
    EXPECT_EQ(kinds, 1) << "F" << key;
  }
}

// A slot holding a number that is no kind (a damaged table) is the empty
// row's: nothing moves it, shots and the shield pass, it harms nobody and
// nothing draws it, however far out of range the number is.
TEST_F(Shooter, AnObjectOfNoKindIsLeftAloneEverywhere) {
  for (int kind : {(int)OBJ_NONE, -1, (int)OBJ_KINDS, 1 << 30}) {
    gt::empty_stage();
    game.shooter_x = fx(100);
    game.shooter_y = fx(400);
    GameObject* stray = gt::object(OBJ_FLEA, 100, 400);
    stray->kind = kind;
    GameObject* shot = gt::object(OBJ_SHOT, 102, 410);
    shot->dy = -fx(16);
    game.shots_in_flight = 1;
    game.weapon_frames[WEAPON_SHIELD] = 900;
    game_shield_step();
    game.weapon_frames[WEAPON_SHIELD] = 0;
    EXPECT_TRUE(game_shooter_collisions()) << kind;
    game_move_objects();
    game_draw();
    EXPECT_FALSE(game.shooter_dead) << kind;
    EXPECT_TRUE(stray->active) << kind;
    EXPECT_EQ(stray->age, 0) << kind;
    EXPECT_EQ(stray->state, 0) << kind;
    EXPECT_EQ(game_kind(kind).name, game_kind(OBJ_NONE).name) << kind;
    EXPECT_EQ(fx_px(shot->y), 410 - 16) << kind << ": the shot flew through";
  }
}

// A frame gathers what the devices say once, before any part runs: an
// interlude frame reads the movement alone, a play frame the trigger and
// the keys of the cheats that are on too, and a dead shooter's frame reads
// nothing and forgets the mouse's motion. The shooter moves by the record
// alone, whatever is held when it moves.
TEST_F(Shooter, AFramesInputsAreGatheredOnceBeforeThePartsRun) {
  const struct {
    bool play, dead, cheat_m;
    int key_x;
    bool fire, key_m, key_n;
  } cases[] = {
      {false, false, false, 1, false, false, false},
      {true, false, false, 1, true, false, false},
      {true, false, true, 1, true, true, false},
      {true, true, true, 0, false, false, false},
      {false, true, false, 0, false, false, false},
  };
  for (const auto& k : cases) {
    gt::empty_stage();
    cfg_options.mouse = true;
    cfg_options.cheat[CHEAT_M_ENDS_WAVE] = k.cheat_m;
    game.shooter_x = fx(100);
    game.shooter_y = fx(400);
    game.shooter_dead = k.dead;
    for (int sc : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE, SDL_SCANCODE_M, SDL_SCANCODE_N})
      plat_input_seam_hold_key(sc, true);
    plat_input.abs_tracking = false;
    plat_input.rel_x = 3;
    game_read_inputs(k.play);
    const std::string what = std::string(k.play ? "play" : "interlude") + (k.dead ? ", dead" : "") +
                             (k.cheat_m ? ", M on" : "");
    EXPECT_EQ(game_input.key_x, k.key_x) << what;
    EXPECT_EQ(game_input.fire, k.fire) << what;
    EXPECT_EQ(game_input.key_m, k.key_m) << what;
    EXPECT_EQ(game_input.key_n, k.key_n) << what;
    EXPECT_EQ(plat_input.rel_x, 0.0f) << what << ": the motion was taken";
    EXPECT_EQ(game_input.motion_x != 0, !k.dead) << what;

    // Held keys that the record does not hold move nothing.
    game.shooter_dead = 0;
    game_input = GameInputs{};
    game_move_shooter();
    EXPECT_EQ(fx_px(game.shooter_x), 100) << what;
    gt::release_keys();
  }
}

TEST_F(Shooter, AFullTableQuietlyRefusesShotsAndPopups) {
  for (int i = 0; i < OBJECT_SLOTS; i++) gt::object(OBJ_SPLAT, 0, 0)->value = 99;
  plat_input_seam_hold_key(SDL_SCANCODE_SPACE, true);
  game.clock += 2;
  gt::fire();
  EXPECT_EQ(game.shots_in_flight, 0);
  EXPECT_EQ(game.last_shot_tick, 0);
  game_show_points(0, 0, 1234, false);
  game_spawn_coins(0, 0);
  EXPECT_EQ(gt::count(OBJ_SPLAT), OBJECT_SLOTS);
}

}  // namespace
