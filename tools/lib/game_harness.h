// Playing games without a player, for the soak tool, the benchmarks and the
// tests: the game brought up headless on a simulated clock, a scripted
// player, the checks that a game is sound, and a hash of its state.
#pragma once
#include <cstdint>
#include <string>

namespace vt {

// SDL's video and event subsystems with the offscreen (or dummy) driver and
// no window, so presenting costs nothing; the artwork loaded from folder
// (the build's demo artwork when folder is empty); the program clock
// simulated; the default options with the keyboard on. Scores are written
// into scores_folder when it is not empty (art_folder is pointed there
// after loading). A pack (1..3) is then chosen as the options would choose
// it, so that its sheets and sounds are the ones played with. Returns false
// with a message in *error.
bool game_headless_up(const std::string& folder, const std::string& scores_folder,
                      std::string* error, int pack = 0);
// The build's demo artwork folder (BUILD/demo/artwork beside the program).
std::string demo_artwork_folder();

// A player that sweeps the whole player's area with the arrow keys, mostly
// under the centipede's lowest segment, runs for coins low on the field,
// steps aside from creatures close to it and fires most of the time; it chooses with its own generator (the
// game's SDL_rand stream is left alone).
struct ScriptedPlayer {
  uint32_t state;
  int goal_x, goal_y;
  int hold_frames;  // frames before the next goal
  bool fire;
};
void script_start(ScriptedPlayer* p, uint32_t seed);
// Sets the held keys for the next frame.
void script_step(ScriptedPlayer* p);
// Lets every key the script holds go.
void script_release();

// The soundness checks made after every frame, with what they remember
// from frame to frame, and a count of the objects met, by kind.
struct GameChecks {
  int32_t last_score;
  int32_t recent_max_shots[32];  // max_shots of the last 32 frames
  int frames;
  int32_t last_wave, last_flea_value;
  uint8_t last_row29[27];
  int16_t last_pede_cell[600];  // column * 32 + row of a live segment, else -1
  int32_t last_kind[600], last_age[600];
  long met[16];                 // objects that appeared, by kind
};
void checks_start(GameChecks* c);
// Empty when the game is sound; otherwise what broke.
std::string checks_run(GameChecks* c);

// A hash of the game record, the object table and the field.
uint64_t game_state_hash();

}  // namespace vt
