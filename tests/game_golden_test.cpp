// The golden replays (tests/golden, made by scripts/record-goldens on the
// stand-in artwork): each plays to every checkpoint and to its recorded last
// state. A change to the rules shows here as the first frame that differs;
// one that means to change gameplay records them again, in a commit that
// says why.
#include <SDL3/SDL.h>

#include <string>

#include "game/recording.h"
#include "game_fixture.h"

namespace {

bool met[OBJ_KINDS];
int highest_wave;

void note_kinds(bool) {
  for (const GameObject& o : game_objects)
    if (o.active && o.kind > 0 && o.kind < OBJ_KINDS) met[o.kind] = true;
  if (game.wave > highest_wave) highest_wave = game.wave;
}

TEST(Golden, EveryGoldenReplaysToEveryCheckpoint) {
  ASSERT_TRUE(gt::up());
  const struct {
    const char* file;
    bool demonstration;
    int reaches_wave;
    bool every_kind;  // every creature and every pickup comes up
    bool lost_above_15;
  } goldens[] = {
      {"demonstration.vprec", true, 1, false, false},
      {"wave-12.vprec", false, 12, true, false},
      {"lost-above-15.vprec", false, 16, false, true},
  };
  for (const auto& g : goldens) {
    SCOPED_TRACE(g.file);
    const std::string path = std::string(VORPANE_SOURCE_DIR "/tests/golden/") + g.file;
    GameRecording rec;
    char error[GAME_REC_ERROR_BYTES];
    ASSERT_TRUE(game_rec_load(path.c_str(), &rec, error, sizeof error)) << error;
    char why[GAME_REC_ERROR_BYTES * 2];
    game_rec_mismatch(&rec.info, why, sizeof why);
    const GameRecInfo info = rec.info;
    EXPECT_EQ(info.demonstration, g.demonstration);
    for (bool& m : met) m = false;
    highest_wave = 0;
    game_hooks = GameHooks{};
    game_hooks.after_frame = note_kinds;
    const GameWatchResult r = game_watch(&rec);
    game_hooks = GameHooks{};
    EXPECT_EQ(r.desync_frame, 0u) << "the game first differs from the recording at frame "
                                  << r.desync_frame << " ("
                                  << (why[0] ? why : "the rules changed since it was recorded") << ")";
    EXPECT_TRUE(r.complete) << "ended at frame " << r.frames << " of " << info.frames;
    EXPECT_TRUE(r.final_matches);
    EXPECT_EQ(r.checks_passed, (info.frames - 1) / GAME_REC_CHECK_EVERY);
    EXPECT_GE(highest_wave, g.reaches_wave);
    if (g.every_kind) {
      for (int k : {OBJ_PEDE, OBJ_FLEA, OBJ_SCORPION, OBJ_GECKO, OBJ_UFO, OBJ_COIN, OBJ_ICON,
                    OBJ_TILE, OBJ_PSYCHE, OBJ_UPROOTED}) {
        EXPECT_TRUE(met[k]) << game_kind(k).name << " never came up";
      }
    }
    if (g.lost_above_15) {
      EXPECT_LT(game.lives, 0);
      EXPECT_GT(game.wave, 15);
    }
  }
}

}  // namespace
