// Recorded games: every game and demonstration is written down as it is
// played, so that it can be watched again and checked.
//
// A game is a pure function of its random seed, the options that change
// play, the artwork's sheets and the inputs gameplay reads in each frame.
// The recording holds exactly those. A frame's inputs pass through the
// game_rec_* calls below once, as the frame gathers them (game/inputs.cpp):
// while recording they pass the live value through and write it down;
// while playing back they return what was written, whatever the devices
// say. Every 35 frames a hash of the game's state is
// kept as a checkpoint, and a playback compares it.
//
// The file ("last-game.vprec"; little-endian throughout):
//
//   magic "VPREC\r\n\x1a", u16 format version (1)
//   u8 n, n bytes: the build tag that recorded it (n <= 63)
//   u64 seed; u8 flags (1 demonstration, 2 debug spawn keys on);
//   u16 starting wave; u16 cheat bits; u8 enhancement bits; u8 pack;
//   u64 artwork fingerprint (the sheets' frame counts and sizes);
//   u32 frames; u64 final state hash; u32 body bytes; u32 checkpoints
//   the body: one entry after another
//     0x00..0x7f       n + 1 frames whose inputs are the same as before
//     0x80 | mask      one frame; the groups in mask follow, in this order,
//                      the others are as before:
//                        1 keys byte: bits 0-1 key x + 1, bits 2-3 key y
//                          + 1, 4 fire, 5 M, 6 N, 7 a pad direction
//                        2 pad direction: two f32
//                        4 motion (mouse, touch or pilot): two f32
//                        8 spawn key: u8 0..8
//     0xf0             a wait for a sound ended here
//     0xf1             the game was left here (Escape, a demonstration's end)
//     0xf2             the player paused here (playback goes straight on)
//   the checkpoints: u64 each, the state hash at the start of frames
//   35, 70, 105, ... (one per 35 frames played)
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/game.h"
#include "settings/options.h"

constexpr int GAME_REC_VERSION = 1;
constexpr int GAME_REC_CHECK_EVERY = 35;
constexpr size_t GAME_REC_MAX_BYTES = 32u << 20;  // a few days of play
constexpr int GAME_REC_TAG_BYTES = 64;
constexpr int GAME_REC_ERROR_BYTES = 160;

// What a recording says before its frames.
struct GameRecInfo {
  char build[GAME_REC_TAG_BYTES];
  uint64_t seed;
  bool demonstration;
  bool debug_keys;
  int start_wave;
  bool cheat[CFG_CHEATS];
  bool enh[CFG_ENHANCEMENTS];
  int pack;
  uint64_t art_fingerprint;
  uint32_t frames;
  uint64_t final_hash;
};

struct GameRecording {
  GameRecInfo info;
  uint8_t* body;  // SDL_malloc'd
  size_t body_size, body_capacity;
  uint64_t* checks;  // SDL_malloc'd
  uint32_t check_count, check_capacity;
};

enum GameRecMode { GAME_REC_OFF = 0, GAME_REC_RECORD = 1, GAME_REC_PLAY = 2 };

struct GameRecSession {
  int mode;
  GameRecording rec;
  GameInputs cur, prev;
  uint32_t frame;       // frames begun
  // Recording: frames the same as before, not yet written; full once the
  // recording reached its size limit (it then ends there).
  uint32_t same_run;
  uint32_t frames_written;
  bool frame_open, full, left;
  // Playing back.
  size_t read_at;
  uint32_t run_left;
  bool ran_out;
  uint32_t checks_passed;
  uint32_t desync_frame;  // frame of the first checkpoint that differed; 0 none
  int entered_row;        // the high-score row this game took; -1 none
};
extern GameRecSession game_rec;

// A hash of the game's state (the record, the object table, the field),
// leaving out the moments of the program clock it remembers.
uint64_t game_state_hash();
// The game record as a fresh program has it (objects.cpp).
struct GameState;
GameState game_fresh_state();
// A hash of what the artwork tells gameplay: the sheets' frame counts and
// frame sizes.
uint64_t game_art_fingerprint();

// --- Starting and ending (the play loop and the attract mode) -------------
// The start of a game or demonstration, before its first reset: the record
// back to its first values, then, recording, a new seed drawn from SDL_rand's
// stream and the options written down; playing back, the recording's seed
// and options put in place (the player's options are given back by
// game_rec_finish).
void game_rec_start(bool demonstration);
// The end of a game: the open frame written, the final hash kept. Playing
// back, the player's options come back and the session ends.
void game_rec_finish();
bool game_rec_playing();
bool game_rec_recording();

// --- The seam the frame's inputs pass through -------------------------------
// game_read_inputs (inputs.cpp) reads the devices or the pilot and passes
// each value it read through these calls; what comes back is what the
// parts see in game_input.
// A frame's start (its inputs are taken, a checkpoint made every 35
// frames) and its end (a game left by anything is seen there).
void game_rec_frame_begin();
void game_rec_frame_end();
// The movement of a frame (keys, pad, motion) and the other reads.
void game_rec_move(GameInputs* in);
bool game_rec_fire(bool live);
uint8_t game_rec_spawn_key(uint8_t live);
bool game_rec_key_m(bool live);
bool game_rec_key_n(bool live);
// Whether a wait that runs interlude frames goes on: live says whether its
// sound still plays (and its time is not up) when playing or recording;
// played back, the recording says where the wait ended.
bool game_rec_sound_playing(bool live);
// Whether the game is left here: live is the player's wish when recording;
// playing back it is the recording's, or the watcher's Escape.
bool game_rec_quit(bool live);
void game_rec_paused();

// --- The file --------------------------------------------------------------
// The file's bytes; SDL_malloc'd (SDL_free it), null when memory ran out.
uint8_t* game_rec_encode(const GameRecording* rec, size_t* size);
// Reads and checks a whole recording: every count against the bytes there
// are, every entry of the body, the frames it adds up to. False with a
// one-line reason in error; out then holds nothing to free.
bool game_rec_decode(const uint8_t* data, size_t size, GameRecording* out, char* error,
                     size_t error_size);
bool game_rec_load(const char* path, GameRecording* out, char* error, size_t error_size);
bool game_rec_save(const GameRecording* rec, const char* path);
void game_rec_free(GameRecording* rec);

// --- Where recordings are kept (recording_keep.cpp) --------------------------
// After a game: last-game.vprec (last-demo.vprec after a demonstration) and,
// for a game that entered the high-score table, its kept copy; then the
// kept recordings of rows no longer in the table are removed.
void game_rec_keep_files();
void game_rec_prune_kept();

// --- Watching a recording (play_loop.cpp) ------------------------------------
struct GameWatchResult {
  uint32_t frames;         // frames played
  uint32_t checks_passed;  // checkpoints that matched
  uint32_t desync_frame;   // the first that did not; 0 none
  bool complete;           // played to its end (not left early)
  bool final_matches;      // the state at the end is the recorded one
  uint64_t final_hash;
};
// Plays rec (taken over and freed) in the window at the game's pace: Escape
// leaves, P pauses, the panel says "Replay". The player's options come back
// afterwards.
GameWatchResult game_watch(GameRecording* rec);

// Puts rec in place for playback (the session takes it over).
void game_rec_begin_playback(GameRecording* rec);
// The session's recording, for a caller that keeps it (game_rec_finish
// leaves it there until the next start).
const GameRecording* game_rec_last();
// Why a recording may go its own way here: another build, other artwork
// or another pack; empty when nothing differs.
void game_rec_mismatch(const GameRecInfo* info, char* out, size_t size);
