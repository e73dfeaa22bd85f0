// Plays games back to back without a player and checks after every frame
// that the game is sound.
//
//   soak [--games N] [--frames N] [--seed S] [--start-wave W] [--cheat C]...
//        [--vary] [--pilot] [--artwork DIR] [--trace FILE] [--png DIR --every N]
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
// and score.
// --trace writes one JSON object per frame; --png writes the screen through
// its shown palette every N frames. Prints games, frames and frames per
// second, and last the state hash: every frame's objects, score, wave and
// lives and every game's final field, folded together, so that two builds
// (two compilers, two systems) can show that they played the same games
// from the same seed. Exits with status 1 on the first broken check, naming it with the
// game, frame and seed, and 2 on bad arguments.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files.h"
#include "game/game.h"
#include "game_harness.h"
#include "platform/clock.h"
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
  std::string artwork, trace_path, png_dir;
  int png_every = 0;
  bool cheats[CFG_CHEATS] = {};
  bool vary = false;
  bool pilot = false;
  bool entry_ran = false;
  long met[OBJ_KINDS] = {};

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
               "[--vary] [--pilot] [--artwork DIR] [--trace FILE] [--png DIR --every N]\n");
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
    std::fprintf(soak.trace, "%s\"%s\":%d", k > 1 ? "," : "", GAME_KIND_NAMES[k], per_kind[k]);
  std::fprintf(soak.trace, "},\"weapon_frames\":[%d,%d,%d,%d,%d]}\n", game.weapon_frames[0],
               game.weapon_frames[1], game.weapon_frames[2], game.weapon_frames[3],
               game.weapon_frames[4]);
}

void before_frame() {
  if (soak.pilot)
    game.attract_start_ms = plat_now_ms();  // the demonstration plays on
  else
    vt::script_step(&soak.player);
}

void after_frame(bool interlude) {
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
    else return false;
    i += 2;
  }
  if (!soak.png_dir.empty() && soak.png_every <= 0) soak.png_every = 100;
  return soak.games > 0 && soak.frames_per_game >= 0 && soak.start_wave >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse(argc, argv)) return usage();
  // Only warnings: the game's milestones (a headless run has no window to
  // capture the mouse in, for one) are not news here.
  SDL_SetLogPriorities(SDL_LOG_PRIORITY_WARN);
  vt::TempDir scores;
  std::string error;
  if (!vt::game_headless_up(soak.artwork, scores.path, &error)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 1;
  }
  if (!soak.png_dir.empty()) vt::make_dirs(soak.png_dir);
  if (!soak.trace_path.empty() && !(soak.trace = std::fopen(soak.trace_path.c_str(), "w"))) {
    std::fprintf(stderr, "soak: cannot write %s\n", soak.trace_path.c_str());
    return 1;
  }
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
  if (soak.trace) std::fclose(soak.trace);
  std::printf("soak: %d games, %ld frames, %.0f frames per second, highest wave %d\n", soak.games,
              soak.total_frames, seconds > 0 ? soak.total_frames / seconds : 0.0, best_wave);
  std::printf("waves: median %d, best %d; scores: median %d, best %d\n", median(waves),
              *std::max_element(waves.begin(), waves.end()), median(scores_made),
              *std::max_element(scores_made.begin(), scores_made.end()));
  std::printf("met:");
  for (int k = 1; k < OBJ_KINDS; k++) std::printf(" %s %ld", GAME_KIND_NAMES[k], soak.met[k]);
  std::printf("\n");
  std::printf("state hash: %016llx\n", (unsigned long long)soak.state_hash);
  return 0;
}
