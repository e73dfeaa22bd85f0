// Recorded games: the session that writes a game down or plays it back
// through the seam a frame's inputs pass through, and the state hash of the
// checkpoints. The file's reader and writer are in recording_file.cpp.
#include "game/recording.h"

#include <SDL3/SDL.h>

#include <cstring>

#include "game/game.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "sound/sound.h"

// Written by the build (the title's version line shows it too).
extern const char* const UI_BUILD_TAG;

GameRecSession game_rec;

namespace {

constexpr uint8_t ENTRY_FRAME = 0x80;
constexpr uint8_t ENTRY_WAIT_END = 0xf0;
constexpr uint8_t ENTRY_LEAVE = 0xf1;
constexpr uint8_t ENTRY_PAUSE = 0xf2;
constexpr uint32_t MAX_RUN = 128;

// The player's options and pack while a recording's are in place.
Options kept_options;
int kept_pack;

struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void mix(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
  }
};

bool grow(void** buffer, size_t* capacity, size_t need, size_t item) {
  if (need <= *capacity) return true;
  size_t room = *capacity ? *capacity * 2 : 4096;
  while (room < need) room *= 2;
  void* more = SDL_realloc(*buffer, room * item);
  if (!more) return false;
  *buffer = more;
  *capacity = room;
  return true;
}

// Appends bytes to the body; once the size limit or memory runs out the
// recording is full and ends there.
void put(const void* bytes, size_t n) {
  GameRecording& r = game_rec.rec;
  if (game_rec.full) return;
  void* body = r.body;
  if (r.body_size + n > GAME_REC_MAX_BYTES ||
      !grow(&body, &r.body_capacity, r.body_size + n, 1)) {
    game_rec.full = true;
    plat_log("recording: full at frame %u, the rest of the game is not recorded",
             (unsigned)game_rec.frame);
    return;
  }
  r.body = static_cast<uint8_t*>(body);
  std::memcpy(r.body + r.body_size, bytes, n);
  r.body_size += n;
}
void put_byte(uint8_t b) { put(&b, 1); }

void flush_run() {
  while (game_rec.same_run > 0) {
    const uint32_t n = game_rec.same_run > MAX_RUN ? MAX_RUN : game_rec.same_run;
    put_byte((uint8_t)(n - 1));
    game_rec.same_run -= n;
  }
}

uint8_t keys_byte(const GameInputs& in) {
  return (uint8_t)((in.key_x + 1) | (in.key_y + 1) << 2 | in.fire << 4 | in.key_m << 5 |
                   in.key_n << 6 | in.pad << 7);
}

bool same_floats(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The open frame's entry: nothing new when its inputs are those of the
// frame before (it joins the run), else the groups that changed.
void close_frame() {
  if (!game_rec.frame_open) return;
  game_rec.frame_open = false;
  if (game_rec.full) return;
  game_rec.frames_written++;
  const GameInputs& c = game_rec.cur;
  const GameInputs& p = game_rec.prev;
  uint8_t mask = 0;
  if (keys_byte(c) != keys_byte(p)) mask |= 1;
  if (!same_floats(c.pad_x, p.pad_x) || !same_floats(c.pad_y, p.pad_y)) mask |= 2;
  if (!same_floats(c.motion_x, p.motion_x) || !same_floats(c.motion_y, p.motion_y)) mask |= 4;
  if (c.spawn_key != p.spawn_key) mask |= 8;
  if (mask == 0) {
    game_rec.same_run++;
    return;
  }
  flush_run();
  put_byte(ENTRY_FRAME | mask);
  if (mask & 1) put_byte(keys_byte(c));
  if (mask & 2) {
    put(&c.pad_x, 4);
    put(&c.pad_y, 4);
  }
  if (mask & 4) {
    put(&c.motion_x, 4);
    put(&c.motion_y, 4);
  }
  if (mask & 8) put_byte(c.spawn_key);
  game_rec.prev = c;
}

void write_event(uint8_t entry) {
  close_frame();
  flush_run();
  put_byte(entry);
}

// Recording: a game left by anything (Escape, the pause screen, a tool's
// limit) is written down the first time a seam sees it.
void note_quit() {
  if (game.quit && !game_rec.left) {
    game_rec.left = true;
    write_event(ENTRY_LEAVE);
  }
}

// --- Playing back --------------------------------------------------------

// The next entry that matters (pauses are passed over); -1 at the end.
int peek() {
  if (game_rec.run_left > 0) return 0;
  const GameRecording& r = game_rec.rec;
  while (game_rec.read_at < r.body_size && r.body[game_rec.read_at] == ENTRY_PAUSE)
    game_rec.read_at++;
  return game_rec.read_at < r.body_size ? r.body[game_rec.read_at] : -1;
}

float read_f32(const uint8_t* p) {
  float f;
  std::memcpy(&f, p, 4);
  return f;
}

// The recording ran out (or went another way than this game): the game is
// left there.
void run_out() {
  game_rec.ran_out = true;
  game.quit = 1;
}

// A leave written at this point of the game.
bool take_leave() {
  if (game_rec.left) return true;
  if (peek() != ENTRY_LEAVE) return false;
  game_rec.read_at++;
  game_rec.left = true;
  game.quit = 1;
  return true;
}

// The decoder has checked every entry, so the bytes are all there.
void read_frame() {
  game_rec.cur = game_rec.prev;
  const int e = peek();
  if (e >= (int)ENTRY_WAIT_END && game_rec.desync_frame == 0) game_rec.desync_frame = game_rec.frame;
  if (e < 0 || e >= (int)ENTRY_WAIT_END) return run_out();
  const GameRecording& r = game_rec.rec;
  if (game_rec.run_left > 0) {
    game_rec.run_left--;
    return;
  }
  const uint8_t* b = r.body + game_rec.read_at++;
  if (e < (int)ENTRY_FRAME) {
    game_rec.run_left = (uint32_t)e;
    return;
  }
  GameInputs& c = game_rec.cur;
  const int mask = e & 0x0f;
  b++;
  if (mask & 1) {
    c.key_x = (int8_t)((*b & 3) - 1);
    c.key_y = (int8_t)((*b >> 2 & 3) - 1);
    c.fire = *b >> 4 & 1;
    c.key_m = *b >> 5 & 1;
    c.key_n = *b >> 6 & 1;
    c.pad = *b >> 7 & 1;
    b++;
  }
  if (mask & 2) {
    c.pad_x = read_f32(b);
    c.pad_y = read_f32(b + 4);
    b += 8;
  }
  if (mask & 4) {
    c.motion_x = read_f32(b);
    c.motion_y = read_f32(b + 4);
    b += 8;
  }
  if (mask & 8) c.spawn_key = *b++;
  game_rec.read_at = (size_t)(b - r.body);
  game_rec.prev = c;
}

void checkpoint() {
  GameRecording& r = game_rec.rec;
  const uint64_t h = game_state_hash();
  if (game_rec.mode == GAME_REC_RECORD) {
    void* checks = r.checks;
    size_t capacity = r.check_capacity;
    if (game_rec.full || !grow(&checks, &capacity, (size_t)r.check_count + 1, sizeof(uint64_t))) {
      game_rec.full = true;
      return;
    }
    r.checks = static_cast<uint64_t*>(checks);
    r.check_capacity = (uint32_t)capacity;
    r.checks[r.check_count++] = h;
    return;
  }
  const uint32_t index = game_rec.frame / GAME_REC_CHECK_EVERY - 1;
  if (index >= r.check_count) return;
  if (r.checks[index] == h) {
    game_rec.checks_passed++;
  } else if (game_rec.desync_frame == 0) {
    game_rec.desync_frame = game_rec.frame;
    plat_log("replay: the game differs from the recording at frame %u", (unsigned)game_rec.frame);
  }
}

void put_options_in_place(const GameRecInfo& info) {
  kept_options = cfg_options;
  kept_pack = art_pack;
  for (int i = 0; i < CFG_CHEATS; i++) cfg_options.cheat[i] = info.cheat[i];
  for (int i = 0; i < CFG_ENHANCEMENTS; i++) cfg_options.enh[i] = info.enh[i];
  cfg_options.startwave = info.start_wave;
  cfg_options.debug = info.debug_keys;
  if (info.pack != art_pack) art_set_pack(info.pack);
}

void write_down_options(GameRecInfo* info, bool demonstration) {
  *info = GameRecInfo{};
  plat_copy(info->build, sizeof info->build, UI_BUILD_TAG);
  info->demonstration = demonstration;
  info->debug_keys = cfg_options.debug;
  info->start_wave = demonstration ? 1 : cfg_options.startwave;
  for (int i = 0; i < CFG_CHEATS; i++) info->cheat[i] = cfg_options.cheat[i];
  for (int i = 0; i < CFG_ENHANCEMENTS; i++) info->enh[i] = cfg_options.enh[i];
  info->pack = art_pack;
  info->art_fingerprint = game_art_fingerprint();
}

}  // namespace

uint64_t game_state_hash() {
  // The raw records: the table is zeroed before every use and the record
  // starts from zeroed bytes, so padding is always zero. The program
  // clock's moments differ from run to run and are left out.
  GameState g;
  std::memcpy(&g, &game, sizeof g);
  g.attract_start_ms = 0;
  g.frame_deadline_ns = 0;
  Hasher h;
  h.mix(&g, sizeof g);
  h.mix(game_objects, sizeof game_objects);
  h.mix(&game_field, sizeof game_field);
  return h.h;
}

uint64_t game_art_fingerprint() {
  static const SpriteSheet* const SHEETS[] = {
      &art.shroom,     &art.pede,     &art.shooter,         &art.shot,   &art.flea,
      &art.gecko,      &art.scorpion, &art.scum,            &art.points, &art.explode_shooter,
      &art.flak,       &art.splat,    &art.splat_red,       &art.coin,   &art.scorpsplat,
      &art.yummie,     &art.ricochet, &art.life,            &art.fodder, &art.bonuspoints,
      &art.shield,     &art.geckosplat, &art.numbers,       &art.wpn_none, &art.wpn[0],
      &art.wpn[1],     &art.wpn[2],   &art.wpn[3],          &art.wpn[4]};
  Hasher h;
  for (const SpriteSheet* s : SHEETS) {
    const int32_t v[3] = {s->frames, s->frame_width, s->frame_height};
    h.mix(v, sizeof v);
  }
  return h.h;
}

bool game_rec_playing() { return game_rec.mode == GAME_REC_PLAY; }
bool game_rec_recording() { return game_rec.mode == GAME_REC_RECORD; }

void game_rec_start(bool demonstration) {
  game = game_fresh_state();
  if (game_rec.mode == GAME_REC_PLAY) {
    GameRecording rec = game_rec.rec;
    game_rec = GameRecSession{};
    game_rec.mode = GAME_REC_PLAY;
    game_rec.rec = rec;
    game_rec.entered_row = -1;
    put_options_in_place(rec.info);
    SDL_srand(rec.info.seed);
    return;
  }
  game_rec_free(&game_rec.rec);
  game_rec = GameRecSession{};
  game_rec.mode = GAME_REC_RECORD;
  game_rec.entered_row = -1;
  write_down_options(&game_rec.rec.info, demonstration);
  // The seed comes from the stream the program has used so far: seeded by
  // SDL from the time at its first use, and by a tool that wants the same
  // games again.
  const uint64_t seed = (uint64_t)SDL_rand_bits() << 32 | SDL_rand_bits();
  game_rec.rec.info.seed = seed;
  SDL_srand(seed);
}

void game_rec_finish() {
  GameRecording& r = game_rec.rec;
  if (game_rec.mode == GAME_REC_RECORD) {
    close_frame();
    flush_run();
    // A recording that filled up ends where it filled.
    r.info.frames = game_rec.frames_written;
    const uint32_t checks = r.info.frames > 0 ? (r.info.frames - 1) / GAME_REC_CHECK_EVERY : 0;
    if (r.check_count > checks) r.check_count = checks;
    r.info.final_hash = game_state_hash();
  } else if (game_rec.mode == GAME_REC_PLAY) {
    if (!game_rec.ran_out && game_rec.frame == r.info.frames && game_state_hash() != r.info.final_hash &&
        game_rec.desync_frame == 0)
      game_rec.desync_frame = game_rec.frame;
    cfg_options = kept_options;
    if (art_pack != kept_pack) art_set_pack(kept_pack);
  }
  game_rec.mode = GAME_REC_OFF;
}

const GameRecording* game_rec_last() { return &game_rec.rec; }

void game_rec_begin_playback(GameRecording* rec) {
  game_rec_free(&game_rec.rec);
  game_rec = GameRecSession{};
  game_rec.mode = GAME_REC_PLAY;
  game_rec.rec = *rec;
  *rec = GameRecording{};
}

void game_rec_frame_begin() {
  if (game_rec.mode == GAME_REC_OFF) return;
  if (game_rec.mode == GAME_REC_RECORD) {
    note_quit();
    close_frame();
    if (game_rec.frame > 0 && game_rec.frame % GAME_REC_CHECK_EVERY == 0) checkpoint();
    game_rec.frame++;
    game_rec.cur = game_rec.prev;
    game_rec.frame_open = true;
    return;
  }
  if (game_rec.frame > 0 && game_rec.frame % GAME_REC_CHECK_EVERY == 0) checkpoint();
  game_rec.frame++;
  take_leave();
  read_frame();
}

void game_rec_frame_end() {
  if (game_rec.mode == GAME_REC_RECORD)
    note_quit();
  else if (game_rec.mode == GAME_REC_PLAY)
    take_leave();
}

void game_rec_move(GameInputs* in) {
  GameInputs& c = game_rec.cur;
  if (game_rec.mode == GAME_REC_PLAY) {
    in->key_x = c.key_x;
    in->key_y = c.key_y;
    in->pad = c.pad;
    in->pad_x = c.pad_x;
    in->pad_y = c.pad_y;
    in->motion_x = c.motion_x;
    in->motion_y = c.motion_y;
    return;
  }
  if (!in->pad) in->pad_x = in->pad_y = 0;
  c.key_x = in->key_x;
  c.key_y = in->key_y;
  c.pad = in->pad;
  c.pad_x = in->pad_x;
  c.pad_y = in->pad_y;
  c.motion_x = in->motion_x;
  c.motion_y = in->motion_y;
}

namespace {
bool through(bool* field, bool live) {
  if (game_rec.mode == GAME_REC_PLAY) return *field;
  *field = live;
  return live;
}
}  // namespace

bool game_rec_fire(bool live) { return through(&game_rec.cur.fire, live); }
bool game_rec_key_m(bool live) { return through(&game_rec.cur.key_m, live); }
bool game_rec_key_n(bool live) { return through(&game_rec.cur.key_n, live); }

uint8_t game_rec_spawn_key(uint8_t live) {
  if (game_rec.mode == GAME_REC_PLAY) return game_rec.cur.spawn_key;
  game_rec.cur.spawn_key = live;
  return live;
}

bool game_rec_sound_playing(bool live) {
  if (game_rec.mode == GAME_REC_PLAY) {
    if (take_leave()) return false;
    const int e = peek();
    if (e == ENTRY_WAIT_END) {
      game_rec.read_at++;
      return false;
    }
    if (e < 0) {
      run_out();
      return false;
    }
    return true;
  }
  if (game_rec.mode == GAME_REC_RECORD) {
    note_quit();
    if (!live) write_event(ENTRY_WAIT_END);
  }
  return live;
}

bool game_rec_quit(bool live) {
  if (game_rec.mode == GAME_REC_PLAY)
    // The watcher leaves with Escape, in play or on the pause screen.
    return take_leave() || game_rec.ran_out || game.quit || plat_key_held(SDL_SCANCODE_ESCAPE);
  if (game_rec.mode == GAME_REC_RECORD && live && !game_rec.left) {
    game_rec.left = true;
    write_event(ENTRY_LEAVE);
  }
  return live;
}

void game_rec_paused() {
  if (game_rec.mode == GAME_REC_RECORD) write_event(ENTRY_PAUSE);
}

void game_rec_mismatch(const GameRecInfo* info, char* out, size_t size) {
  char build[GAME_REC_TAG_BYTES * 2 + 48] = "";
  if (std::strcmp(info->build, UI_BUILD_TAG) != 0)
    plat_format(build, sizeof build, "it was recorded by build %s, this is %s", info->build,
                UI_BUILD_TAG);
  const char* art_differs =
      info->art_fingerprint != game_art_fingerprint() ? "the artwork's sheets are not the recording's" : "";
  plat_format(out, size, "%s%s%s", build, build[0] && art_differs[0] ? "; " : "", art_differs);
}
