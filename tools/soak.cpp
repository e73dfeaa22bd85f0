// Plays games back to back without a player and checks after every frame
// that the game is sound.
//
//   soak [--games N] [--frames N] [--seed S] [--start-wave W] [--cheat C]...
//        [--vary] [--pilot] [--artwork DIR] [--trace FILE] [--png DIR --every N]
//        [--spawn-every N] [--record FILE] [--pack P]
//
// Headless (offscreen video without a window, no audio), on the demo
// artwork unless --artwork names another folder, on a simulated clock: a
// game of thousands of frames plays in a moment. A scripted player sweeps
// the player's area and fires; at the end of each game it types a name if
// the score earns one, into a temporary copy of the scores. --frames ends
// each game after that many frames (play and interlude frames alike).
// --cheat switches a cheat on (0..10, repeatable); --vary gives each game
// its own starting wave (1..30) and makes every third game invincible with
// the machine gun, so that high waves come up. After a name entry the scores
// file is read back and must hold the table as the game left it.
// --pilot plays demonstration games instead: the attract mode's pilot steers
// and fires, the truest automatic player the game has; the soak lets it
// play on past the demonstration's 75 seconds until it loses its last
// shooter (or --frames ends the game), and prints the median and best wave
// and score, the share of live play frames (the shooter alive) with a shot
// in flight, the longest run of live play frames without one, and the share
// of live frames in which the shooter moved more than a twitch (2 pixels).
// --spawn-every N presses the debug spawn keys F1..F8 in turn, one every N
// frames, so that every kind of creature and pickup comes up. --record FILE
// writes the recording of the last game played. --pack P chooses the sprite
// and sound pack P (1..3) after the artwork has loaded, as the options do.
//
//   soak --replay FILE [--artwork DIR] [--png DIR --every N]
//
// plays a recording as fast as it goes and prints its frames, frames per
// second and final state hash; when a checkpoint differs it names the frame
// where the game first went another way and why it may have (exit status
// 1); a file that is no recording gets one line saying why (status 1).
// --trace writes one JSON object per frame; --png writes the screen through
// its shown palette every N frames. Prints games, frames and frames per
// second, and last the state hash: every frame's objects, score, wave and
// lives and every game's final field, folded together, so that two builds
// (two compilers, two systems) can show that they played the same games
// from the same seed. Exits with status 1 on the first broken check, naming
// it with the game, frame and seed, and 2 on bad arguments.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files.h"
#include "game/game.h"
#include "game/recording.h"
#include "game_harness.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "png.h"
#include "settings/options.h"
#include "settings/scores.h"

namespace {

struct Soak {
  int games = 1;
  long frames_per_game = 0;  // 0: until the game ends
  uint32_t seed = 1;
  int start_wave = 1;
  int pack = 0;
  std::string artwork, trace_path, png_dir, record_path, replay_path;
  int png_every = 0;
  bool cheats[CFG_CHEATS] = {};
  bool vary = false;
  bool pilot = false;
  long spawn_every = 0;
  bool entry_ran = false;
  long met[OBJ_KINDS] = {};
  // The pilot's firing: live play frames, those with a shot in flight, and
  // the longest run of live frames without a shot (frames of death waits
  // and interludes neither count nor break a run).
  long live_frames = 0, shot_frames = 0, dry_run = 0, longest_dry = 0, moving_frames = 0;
  int last_x = 0, last_y = 0;

  FILE* trace = nullptr;
  vt::ScriptedPlayer player;
  vt::GameChecks checks;
  int game_number = 0;
  long game_frames = 0;
  long total_frames = 0;
  uint32_t game_seed = 0;
  uint64_t state_hash = 14695981039346656037ull;  // FNV-1a, 64 bits
};
Soak soak;

// Folds a value into the state hash byte by byte from the lowest, so that
// the hash does not depend on the machine's byte order or on padding.
void fold(int64_t v) {
  for (int i = 0; i < 8; i++) {
    soak.state_hash ^= (uint64_t)(v >> (8 * i)) & 0xFF;
    soak.state_hash *= 1099511628211ull;
  }
}

void fold_frame() {
  fold(game.score);
  fold(game.wave);
  fold(game.lives);
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    const GameObject& o = game_objects[i];
    if (!o.active) continue;
    const int32_t fields[] = {i, o.kind, o.x, o.y, o.dx, o.dy, o.frame, o.state, o.value, o.timer};
    for (int32_t f : fields) fold(f);
  }
}

void fold_field() {
  for (const auto& column : game_field.cell)
    for (uint8_t c : column) fold(c);
}

int usage() {
  std::fprintf(stderr,
               "usage: soak [--games N] [--frames N] [--seed S] [--start-wave W] [--cheat C]... "
               "[--vary] [--pilot] [--artwork DIR] [--trace FILE] [--png DIR --every N] "
               "[--spawn-every N] [--record FILE] [--pack P]\n       soak --replay FILE [--artwork DIR] [--png DIR --every N]\n");
  return 2;
}

void write_trace_line(bool interlude) {
  int per_kind[OBJ_KINDS] = {};
  for (const GameObject& o : game_objects)
    if (o.active && o.kind > 0 && o.kind < OBJ_KINDS) per_kind[o.kind]++;
  int mushrooms = 0;
  for (auto& column : game_field.cell)
    for (uint8_t v : column) mushrooms += v != 0;
  std::fprintf(soak.trace,
               "{\"game\":%d,\"frame\":%ld,\"interlude\":%s,\"wave\":%d,\"score\":%d,\"lives\":%d,"
               "\"clock\":%d,\"run_clock\":%d,\"multiplier\":%d,\"segments_left\":%d,"
               "\"shots_in_flight\":%d,\"max_shots\":%d,\"shooter_x\":%d,\"shooter_y\":%d,"
               "\"shooter_dead\":%d,\"colour_index\":%d,\"pattern_index\":%d,\"bonus\":%d,"
               "\"mushrooms\":%d,\"objects\":{",
               soak.game_number, soak.game_frames, interlude ? "true" : "false", game.wave,
               game.score, game.lives, game.clock, game.run_clock, game.multiplier,
               game.segments_left, game.shots_in_flight, game.max_shots, fx_px(game.shooter_x),
               fx_px(game.shooter_y), game.shooter_dead, game.colour_index, game.pattern_index,
               game.bonus, mushrooms);
  for (int k = 1; k < OBJ_KINDS; k++)
    std::fprintf(soak.trace, "%s\"%s\":%d", k > 1 ? "," : "", game_kind(k).name, per_kind[k]);
  std::fprintf(soak.trace, "},\"weapon_frames\":[%d,%d,%d,%d,%d]}\n", game.weapon_frames[0],
               game.weapon_frames[1], game.weapon_frames[2], game.weapon_frames[3],
               game.weapon_frames[4]);
}

void before_frame() {
  if (soak.pilot)
    game.attract_start_ms = plat_now_ms();  // the demonstration plays on
  else
    vt::script_step(&soak.player);
  if (soak.spawn_every > 0) {
    // The debug spawn keys F1..F8 in turn, each held for one frame.
    const long k = soak.game_frames / soak.spawn_every;
    const bool press = soak.game_frames % soak.spawn_every == 0 && soak.game_frames > 0;
    for (int f = 0; f < 8; f++)
      plat_input_seam_hold_key(SDL_SCANCODE_F1 + f, press && f == (k - 1) % 8);
  }
}

void count_firing(bool interlude) {
  if (interlude || game.shooter_dead) return;
  soak.live_frames++;
  const int x = fx_px(game.shooter_x), y = fx_px(game.shooter_y);
  if (std::abs(x - soak.last_x) > 2 || std::abs(y - soak.last_y) > 2) soak.moving_frames++;
  soak.last_x = x;
  soak.last_y = y;
  bool shot = false;
  for (const GameObject& o : game_objects) shot = shot || (o.active && o.kind == OBJ_SHOT);
  if (shot) {
    soak.shot_frames++;
    soak.dry_run = 0;
  } else {
    soak.longest_dry = std::max(soak.longest_dry, ++soak.dry_run);
  }
}

void after_frame(bool interlude) {
  count_firing(interlude);
  soak.game_frames++;
  soak.total_frames++;
  std::string broken = vt::checks_run(&soak.checks);
  if (!broken.empty()) {
    std::fprintf(stderr, "soak: %s - game %d, frame %ld, seed %u\n", broken.c_str(),
                 soak.game_number, soak.game_frames, soak.game_seed);
    if (soak.trace) std::fclose(soak.trace);
    std::exit(1);
  }
  fold_frame();
  if (soak.trace) write_trace_line(interlude);
  if (soak.png_every > 0 && soak.game_frames % soak.png_every == 0) {
    char name[64];
    plat_format(name, sizeof name, "/game%03d_frame%06ld.png", soak.game_number, soak.game_frames);
    vt::write_screen_png(soak.png_dir + name, plat_screen, plat_shown_palette);
  }
  if (soak.frames_per_game > 0 && soak.game_frames >= soak.frames_per_game) game.quit = 1;
}

// The script types its name and confirms it.
void entry_pass(int pass) {
  soak.entry_ran = true;
  if (pass != 0) return;
  static const char NAME[] = "Soak player";
  SDL_Event text{};
  text.type = SDL_EVENT_TEXT_INPUT;
  text.text.text = NAME;
  SDL_PushEvent(&text);
  SDL_Event key{};
  key.type = SDL_EVENT_KEY_DOWN;
  key.key.key = SDLK_RETURN;
  key.key.down = true;
  SDL_PushEvent(&key);
}

int median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The options of game g (from 0): the starting wave and the cheats.
void set_up_game(int g) {
  for (int c = 0; c < CFG_CHEATS; c++) cfg_options.cheat[c] = soak.cheats[c];
  cfg_options.startwave = soak.start_wave;
  cfg_options.debug = soak.spawn_every > 0;
  if (!soak.vary) return;
  cfg_options.startwave = 1 + (g * 7) % 30;
  if (g % 3 == 2) cfg_options.cheat[CHEAT_INVINCIBLE] = cfg_options.cheat[CHEAT_MACHINEGUN] = true;
}

// The scores file read back equals the table in memory.
bool scores_read_back(const std::string& folder) {
  HighScore kept[HIGH_SCORE_ROWS];
  std::memcpy(kept, high_scores, sizeof kept);
  const bool read = cfg_read_scores(folder.c_str());
  bool same = read;
  for (int i = 0; i < HIGH_SCORE_ROWS && same; i++)
    same = std::strcmp(kept[i].name, high_scores[i].name) == 0 && kept[i].score == high_scores[i].score &&
           kept[i].wave == high_scores[i].wave;
  std::memcpy(high_scores, kept, sizeof kept);
  return same;
}

bool parse(int argc, char** argv) {
  int i = 1;
  while (i < argc) {
    std::string a = argv[i];
    if (a == "--vary" || a == "--pilot") {  // the options without a value
      (a == "--vary" ? soak.vary : soak.pilot) = true;
      i++;
      continue;
    }
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (!v) return false;
    if (a == "--games") soak.games = std::atoi(v);
    else if (a == "--frames") soak.frames_per_game = std::atol(v);
    else if (a == "--seed") soak.seed = (uint32_t)std::strtoul(v, nullptr, 10);
    else if (a == "--start-wave") soak.start_wave = std::atoi(v);
    else if (a == "--cheat") {
      const int c = std::atoi(v);
      if (c < 0 || c >= CFG_CHEATS) return false;
      soak.cheats[c] = true;
    } else if (a == "--artwork") soak.artwork = v;
    else if (a == "--trace") soak.trace_path = v;
    else if (a == "--png") soak.png_dir = v;
    else if (a == "--every") soak.png_every = std::atoi(v);
    else if (a == "--record") soak.record_path = v;
    else if (a == "--spawn-every") soak.spawn_every = std::atol(v);
    else if (a == "--replay") soak.replay_path = v;
    else if (a == "--pack") soak.pack = std::atoi(v);
    else return false;
    i += 2;
  }
  if (!soak.png_dir.empty() && soak.png_every <= 0) soak.png_every = 100;
  return soak.games > 0 && soak.frames_per_game >= 0 && soak.start_wave >= 1 && soak.pack >= 0 &&
         soak.pack <= 3;
}

void after_replay_frame(bool) {
  if (++soak.game_frames % soak.png_every != 0) return;
  char name[64];
  plat_format(name, sizeof name, "/replay_frame%06ld.png", soak.game_frames);
  vt::write_screen_png(soak.png_dir + name, plat_screen, plat_shown_palette);
}

// Plays the recording at path; 0 when it replays to every checkpoint.
int replay(const char* path) {
  GameRecording rec;
  char error[GAME_REC_ERROR_BYTES];
  if (!game_rec_load(path, &rec, error, sizeof error)) {
    std::fprintf(stderr, "soak: %s: %s\n", path, error);
    return 1;
  }
  char why[GAME_REC_ERROR_BYTES * 2];
  game_rec_mismatch(&rec.info, why, sizeof why);
  const uint32_t recorded = rec.info.frames;
  if (soak.png_every > 0) game_hooks.after_frame = after_replay_frame;
  const Uint64 t0 = SDL_GetTicksNS();
  const GameWatchResult r = game_watch(&rec);
  const double seconds = (double)(SDL_GetTicksNS() - t0) / 1e9;
  std::printf("replay: %u frames, %.0f frames per second, %u checkpoints passed\n",
              (unsigned)r.frames, seconds > 0 ? r.frames / seconds : 0.0,
              (unsigned)r.checks_passed);
  std::printf("state hash %016llx\n", (unsigned long long)r.final_hash);
  if (r.desync_frame == 0 && r.complete && r.final_matches) return 0;
  if (r.desync_frame != 0)
    std::printf("replay: the game first differs from the recording at frame %u", (unsigned)r.desync_frame);
  else if (!r.complete)
    std::printf("replay: the game went another way and ended at frame %u of %u", (unsigned)r.frames,
                (unsigned)recorded);
  else
    std::printf("replay: the game's last state differs from the recording's");
  std::printf(" (%s)\n", why[0] ? why : "the rules changed since it was recorded");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse(argc, argv)) return usage();
  vt::TempDir scores;
  std::string error;
  // The load speaks (it names every file it refuses, and why); then only
  // warnings: the game's milestones (a headless run has no window to
  // capture the mouse in, for one) are not news here.
  if (!vt::game_headless_up(soak.artwork, scores.path, &error, soak.pack)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 1;
  }
  SDL_SetLogPriorities(SDL_LOG_PRIORITY_WARN);
  if (!soak.png_dir.empty()) vt::make_dirs(soak.png_dir);
  if (!soak.trace_path.empty() && !(soak.trace = std::fopen(soak.trace_path.c_str(), "w"))) {
    std::fprintf(stderr, "soak: cannot write %s\n", soak.trace_path.c_str());
    return 1;
  }
  if (!soak.png_dir.empty()) vt::make_dirs(soak.png_dir);
  if (!soak.replay_path.empty()) return replay(soak.replay_path.c_str());
  game_hooks.before_frame = before_frame;
  game_hooks.after_frame = after_frame;
  game_hooks.entry_pass = entry_pass;

  const Uint64 t0 = SDL_GetTicksNS();
  int best_wave = 0;
  std::vector<int> waves, scores_made;
  for (int g = 0; g < soak.games; g++) {
    soak.game_number = g + 1;
    soak.game_seed = soak.seed + (uint32_t)g;
    soak.game_frames = 0;
    soak.dry_run = 0;
    SDL_srand(soak.game_seed);
    set_up_game(g);
    vt::script_start(&soak.player, soak.game_seed);
    vt::checks_start(&soak.checks);
    soak.entry_ran = false;
    if (soak.pilot)
      game_attract();
    else
      game_run();
    vt::script_release();
    fold_field();
    if (game.wave > best_wave) best_wave = game.wave;
    waves.push_back(game.wave);
    scores_made.push_back(game.score);
    for (int k = 0; k < OBJ_KINDS; k++) soak.met[k] += soak.checks.met[k];
    if (soak.entry_ran && !scores_read_back(scores.path)) {
      std::fprintf(stderr, "soak: the scores file does not hold the table - game %d, seed %u\n",
                   soak.game_number, soak.game_seed);
      return 1;
    }
  }
  const double seconds = (double)(SDL_GetTicksNS() - t0) / 1e9;
  if (!soak.record_path.empty() && !game_rec_save(game_rec_last(), soak.record_path.c_str())) {
    std::fprintf(stderr, "soak: cannot write %s\n", soak.record_path.c_str());
    return 1;
  }
  if (soak.trace) std::fclose(soak.trace);
  std::printf("soak: %d games, %ld frames, %.0f frames per second, highest wave %d\n", soak.games,
              soak.total_frames, seconds > 0 ? soak.total_frames / seconds : 0.0, best_wave);
  std::printf("waves: median %d, best %d; scores: median %d, best %d\n", median(waves),
              *std::max_element(waves.begin(), waves.end()), median(scores_made),
              *std::max_element(scores_made.begin(), scores_made.end()));
  if (soak.pilot)
    std::printf("shots: in flight in %.1f%% of %ld live frames; longest run without one %ld frames; "
                "moving in %.1f%%\n",
                soak.live_frames > 0 ? 100.0 * soak.shot_frames / soak.live_frames : 0.0,
                soak.live_frames, soak.longest_dry,
                soak.live_frames > 0 ? 100.0 * soak.moving_frames / soak.live_frames : 0.0);
  std::printf("met:");
  for (int k = 1; k < OBJ_KINDS; k++) std::printf(" %s %ld", game_kind(k).name, soak.met[k]);
  std::printf("\n");
  std::printf("state hash: %016llx\n", (unsigned long long)soak.state_hash);
  return 0;
}
