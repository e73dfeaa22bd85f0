// Recorded games: a game recorded as it is played replays to every
// checkpoint; a change shows as a desync at a named frame; the reader
// refuses damaged and hostile files with one line; kept recordings follow
// the high-score table.
#include <SDL3/SDL.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "game/recording.h"
#include "game_fixture.h"
#include "platform/clock.h"
#include "platform/path.h"
#include "settings/artwork.h"
#include "settings/scores.h"

namespace {

// The fixture's TearDown undoes what record() and watch() leave in the globals (hooks, held keys,
// options), so each test starts from the defaults with the keyboard on.
class Recording : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gt::up()); }
  void TearDown() override {
    game_hooks = GameHooks{};
    gt::release_keys();
    cfg_options = cfg_default_options();
    cfg_options.keyboard = true;
  }
};

// One game to record: who drives it (the scripted player, the attract-mode pilot, or nobody), its
// starting wave, the cheats to switch on, and how many frames it runs before after() sets
// game.quit.
struct Play {
  enum Who { SCRIPT, PILOT, IDLE } who;
  int start_wave;
  std::vector<int> cheats;
  long frames;
};

// These are shared between record() and the two hook functions, which take no context of their
// own, so record() must set who and frames_left before the game starts.
vt::ScriptedPlayer player;
Play::Who who;
long frames_left;

// Runs before each frame: the scripted player takes its next step, and for the pilot
// attract_start_ms is set to the current time again every frame.
void before() {
  if (who == Play::SCRIPT) vt::script_step(&player);
  if (who == Play::PILOT) game.attract_start_ms = plat_now_ms();
}
// Counts down once per frame; with frames 2500, game.quit is set at the end of the 2500th frame.
// The bool is ignored.
void after(bool) {
  if (--frames_left <= 0) game.quit = 1;
}

// Plays one game (or demonstration) while it is recorded; the bytes of its
// recording.
std::vector<uint8_t> record(const Play& p, uint64_t seed) {
  // Options go back to the defaults first, so cheats switched on for an earlier Play do not carry
  // into this one.
  cfg_options = cfg_default_options();
  cfg_options.keyboard = true;
  cfg_options.startwave = p.start_wave;
  for (int c : p.cheats) cfg_options.cheat[c] = true;
  snd_stop_all();
  // One seed feeds both SDL's generator and the script, so the same Play and seed record the same
  // game.
  SDL_srand(seed);
  vt::script_start(&player, (uint32_t)seed);
  who = p.who;
  frames_left = p.frames;
  game_hooks = GameHooks{};
  game_hooks.before_frame = before;
  game_hooks.after_frame = after;
  // A PILOT Play runs the demonstration; the others run an ordinary game.
  if (p.who == Play::PILOT)
    game_attract();
  else
    game_run();
  game_hooks = GameHooks{};
  gt::release_keys();
  size_t size = 0;
  // The encoded bytes are allocated by the recorder; they are copied into the vector and then
  // released with SDL_free.
  uint8_t* bytes = game_rec_encode(game_rec_last(), &size);
  std::vector<uint8_t> out(bytes, bytes + size);
  SDL_free(bytes);
  return out;
}

// Decodes, then replays. When decoding fails, the reason goes to *error if one is asked for, and a
// value-initialised result is returned, so desync_frame is 0.
GameWatchResult watch(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
  GameRecording rec;
  char why[GAME_REC_ERROR_BYTES];
  if (!game_rec_decode(bytes.data(), bytes.size(), &rec, why, sizeof why)) {
    if (error) *error = why;
    return GameWatchResult{};
  }
  // The watcher's own keys and options must not matter.
  cfg_options.keyboard = false;
  // The invincible cheat and a held left key on the watcher's side must not change the replay; if
  // either leaked into it, the hashes would part and a desync would show.
  cfg_options.cheat[CHEAT_INVINCIBLE] = true;
  plat_input_seam_hold_key(SDL_SCANCODE_LEFT, true);
  const GameWatchResult r = game_watch(&rec);
  gt::release_keys();
  return r;
}

// Returns the header of a recording; a failed decode fails the calling test with the reason.
GameRecInfo info_of(const std::vector<uint8_t>& bytes) {
  GameRecording rec;
  char why[GAME_REC_ERROR_BYTES];
  EXPECT_TRUE(game_rec_decode(bytes.data(), bytes.size(), &rec, why, sizeof why)) << why;
  const GameRecInfo info = rec.info;
  game_rec_free(&rec);
  return info;
}

TEST_F(Recording, EveryKindOfGameReplaysToEveryCheckpoint) {
  const Play plays[] = {
      {Play::SCRIPT, 1, {}, 2500},
      {Play::PILOT, 1, {}, 2500},
      {Play::SCRIPT, 9, {CHEAT_INVINCIBLE, CHEAT_MACHINEGUN, CHEAT_CURVE}, 3000},
  };
  for (const Play& p : plays) {
    SCOPED_TRACE(testing::Message() << "player " << p.who << ", wave " << p.start_wave);
    const std::vector<uint8_t> bytes = record(p, 11);
    const GameRecInfo info = info_of(bytes);
    const uint64_t recorded_hash = info.final_hash;
    EXPECT_EQ(info.demonstration, p.who == Play::PILOT);
    EXPECT_EQ(info.start_wave, p.start_wave);
    for (int c : p.cheats) EXPECT_TRUE(info.cheat[c]);
    // At least three checkpoint intervals, so that several checkpoints are compared and not only
    // the final hash.
    ASSERT_GT(info.frames, 3u * GAME_REC_CHECK_EVERY);
    const GameWatchResult r = watch(bytes);
    EXPECT_EQ(r.desync_frame, 0u);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.frames, info.frames);
    // A checkpoint on the last frame itself is not counted here: frames equal to 3 ×
    // GAME_REC_CHECK_EVERY gives (3C − 1) / C = 2.
    EXPECT_EQ(r.checks_passed, (info.frames - 1) / GAME_REC_CHECK_EVERY);
    EXPECT_TRUE(r.final_matches);
    EXPECT_EQ(r.final_hash, recorded_hash);
    // The player's options are back.
    EXPECT_FALSE(cfg_options.keyboard);
    EXPECT_TRUE(cfg_options.cheat[CHEAT_INVINCIBLE]);
  }
}

// Byte offsets in the file of the fields the cases below change.
size_t tag_end(const std::vector<uint8_t>& b) { return 11 + b[10]; }
// Header layout as these offsets read it: a tag whose length is byte 10, starting at byte 11; the
// 8-byte seed; the start wave at seed + 9; cheat bits at seed + 11; then more fields up to the
// counts block, whose frame count is at +0, body size at +12 and checkpoint count at +16; the body
// follows 20 bytes after the counts.
size_t seed_at(const std::vector<uint8_t>& b) { return tag_end(b); }
size_t counts_at(const std::vector<uint8_t>& b) { return tag_end(b) + 8 + 1 + 2 + 2 + 1 + 1 + 8; }
size_t body_at(const std::vector<uint8_t>& b) { return counts_at(b) + 4 + 8 + 4 + 4; }
// Little-endian; the top byte is cast first so that shifting it by 24 stays unsigned.
uint32_t u32_at(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}
void put_u32(std::vector<uint8_t>* b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) (*b)[at + i] = (uint8_t)(v >> (8 * i));
}

// The checkpoints are 8-byte hashes that follow the body, which is how checks_at is found.
TEST_F(Recording, AChangeShowsAsADesyncAtANamedFrame) {
  const std::vector<uint8_t> bytes = record({Play::SCRIPT, 1, {}, 2000}, 21);
  const uint32_t body_size = u32_at(bytes, counts_at(bytes) + 12);
  const size_t checks_at = body_at(bytes) + body_size;
  struct Case {
    const char* what;
    void (*change)(std::vector<uint8_t>*, size_t checks_at);
    uint32_t first_bad;  // 0: any frame up to the first checkpoint
  } cases[] = {
      {"the fifth checkpoint", [](std::vector<uint8_t>* b, size_t at) { (*b)[at + 4 * 8] ^= 1; },
       5 * GAME_REC_CHECK_EVERY},
      {"another seed", [](std::vector<uint8_t>* b, size_t) { (*b)[seed_at(*b)] ^= 0x40; }, 0},
      {"invincible", [](std::vector<uint8_t>* b, size_t) { (*b)[seed_at(*b) + 8 + 1 + 2] |= 1 << CHEAT_INVINCIBLE; },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> changed = bytes;
    c.change(&changed, checks_at);
    const GameWatchResult r = watch(changed);
    // Flipping a bit of the entry at offset 4 × 8, the fifth checkpoint, must be reported at
    // exactly frame 5 × CHECK_EVERY. A changed seed or cheat alters play from the first frame, so
    // only a desync and a final mismatch are required.
    if (c.first_bad) {
      EXPECT_EQ(r.desync_frame, c.first_bad);
    } else {
      EXPECT_GT(r.desync_frame, 0u);
      EXPECT_FALSE(r.final_matches);
    }
  }
}

// Counts the watched frames; Escape is held after the 100th, so the watcher stops with 100 frames
// and an incomplete result.
long watched;
void escape_at_100(bool) {
  if (++watched == 100) plat_input_seam_hold_key(SDL_SCANCODE_ESCAPE, true);
}

TEST_F(Recording, TheWatcherLeavesWithEscape) {
  const std::vector<uint8_t> bytes = record({Play::SCRIPT, 1, {}, 600}, 8);
  GameRecording rec;
  char why[GAME_REC_ERROR_BYTES];
  ASSERT_TRUE(game_rec_decode(bytes.data(), bytes.size(), &rec, why, sizeof why)) << why;
  watched = 0;
  game_hooks.after_frame = escape_at_100;
  const GameWatchResult r = game_watch(&rec);
  game_hooks = GameHooks{};
  gt::release_keys();
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.frames, 100u);
  EXPECT_EQ(r.desync_frame, 0u);
  EXPECT_EQ(r.checks_passed, 2u);
}

// Nothing is held, so nearly every frame repeats the one before: 3000 frames must fit in at most
// 3000 / 100 + 8 = 38 body bytes, and must still replay without a desync.
TEST_F(Recording, FramesWithTheSameInputsCostNextToNothing) {
  // An idle game: a minute and a half with nothing held.
  const std::vector<uint8_t> bytes = record({Play::IDLE, 1, {}, 3000}, 3);
  const GameRecInfo info = info_of(bytes);
  const uint32_t body = u32_at(bytes, counts_at(bytes) + 12);
  EXPECT_LE(body, info.frames / 100 + 8) << info.frames << " frames";
  EXPECT_EQ(watch(bytes).desync_frame, 0u);
}

// Each damaged copy of a good file must be refused with exactly its own one-line message.
TEST_F(Recording, DamagedAndHostileFilesGetOneLine) {
  const std::vector<uint8_t> good = record({Play::SCRIPT, 1, {}, 400}, 5);
  struct Case {
    const char* what;
    void (*change)(std::vector<uint8_t>*);
    const char* says;
  } cases[] = {
      {"magic", [](std::vector<uint8_t>* b) { (*b)[0] = 'X'; }, "not a Vorpane recording"},
      {"version", [](std::vector<uint8_t>* b) { (*b)[8] = 2; },
       "a recording of format version 2; this build reads version 1"},
      {"huge body", [](std::vector<uint8_t>* b) { put_u32(b, counts_at(*b) + 12, 0xfffffff0u); },
       "the recording is cut short"},
      {"huge checkpoint count",
       [](std::vector<uint8_t>* b) { put_u32(b, counts_at(*b) + 16, 0x7fffffffu); },
       "the recording is cut short"},
      {"frames do not match checkpoints",
       [](std::vector<uint8_t>* b) { put_u32(b, counts_at(*b), u32_at(*b, counts_at(*b)) + 400); },
       "the recording's checkpoints do not match its frames"},
      {"an unknown entry", [](std::vector<uint8_t>* b) { (*b)[body_at(*b)] = 0xa0; },
       "the recording has a broken entry at byte 0 of its frames"},
      {"bytes past the end", [](std::vector<uint8_t>* b) { b->push_back(0); },
       "the recording has bytes past its end"},
      {"wave 0", [](std::vector<uint8_t>* b) { (*b)[seed_at(*b) + 9] = 0; },
       "the recording's settings are out of range"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.change(&bad);
    GameRecording rec;
    char why[GAME_REC_ERROR_BYTES];
    EXPECT_FALSE(game_rec_decode(bad.data(), bad.size(), &rec, why, sizeof why)) << c.what;
    EXPECT_STREQ(why, c.says) << c.what;
  }
  // A frame whose motion is not a number, or a pad past its reach, is no
  // frame any device gave.
  for (const float bad : {std::nanf(""), 1e30f, -3.0f}) {
    // A one-frame body built by hand: a tag byte, then two floats. NaN, 1e30 and −3 must each be
    // refused as a broken entry at byte 0.
    uint8_t body[9] = {(uint8_t)(bad == -3.0f ? 0x82 : 0x84)};
    std::memcpy(body + 1, &bad, 4);
    std::memcpy(body + 5, &bad, 4);
    GameRecording made{};
    made.info.start_wave = 1;
    made.info.frames = 1;
    made.body = body;
    made.body_size = sizeof body;
    size_t size = 0;
    uint8_t* bytes = game_rec_encode(&made, &size);
    GameRecording rec;
    char why[GAME_REC_ERROR_BYTES];
    EXPECT_FALSE(game_rec_decode(bytes, size, &rec, why, sizeof why)) << bad;
    EXPECT_STREQ(why, "the recording has a broken entry at byte 0 of its frames");
    SDL_free(bytes);
  }
  // Every shorter file is refused, and nothing is left to free.
  for (size_t n = 0; n < good.size(); n++) {
    GameRecording rec;
    char why[GAME_REC_ERROR_BYTES];
    ASSERT_FALSE(game_rec_decode(good.data(), n, &rec, why, sizeof why)) << n;
    EXPECT_EQ(std::strchr(why, '\n'), nullptr);
    EXPECT_EQ(rec.body, nullptr);
  }
}

// Starts from an empty score table, so the invincible game's score is certain to enter it and get
// a kept recording.
TEST_F(Recording, KeptRecordingsFollowTheHighScoreTable) {
  cfg_reset_scores();
  std::vector<uint8_t> bytes;
  // An invincible game with the cheat that keeps its score enters the
  // table (the soak player types "Soak player").
  game_hooks.entry_pass = nullptr;
  bytes = record({Play::SCRIPT, 1, {CHEAT_INVINCIBLE, CHEAT_KEEP_HIGH_SCORE}, 3000}, 9);
  ASSERT_GE(game_rec.entered_row, 0) << "score " << game.score;
  const std::string folder = art_folder;
  // Counts the kept recordings in the artwork folder that match the glob; the name list SDL
  // returns is freed with SDL_free.
  auto kept = [&] {
    int n = 0;
    char** names = SDL_GlobDirectory(folder.c_str(), "score-*.vprec", 0, &n);
    SDL_free(names);
    return n;
  };
  GameRecording rec;
  char why[GAME_REC_ERROR_BYTES];
  ASSERT_TRUE(game_rec_load((folder + "/last-game.vprec").c_str(), &rec, why, sizeof why)) << why;
  game_rec_free(&rec);
  // One entry in the table means one kept file. Once the table is reset, pruning deletes it, while
  // last-game.vprec stays.
  EXPECT_EQ(kept(), 1);
  cfg_reset_scores();
  game_rec_prune_kept();
  EXPECT_EQ(kept(), 0);
  EXPECT_TRUE(plat_file_exists((folder + "/last-game.vprec").c_str()));
}

}  // namespace
