// The frame engine: the one sequence that runs a frame of play on top of
// the parts, and the inputs it gathers for them.
//
// Only the engine's own files (frame.cpp, inputs.cpp, pilot.cpp) and the
// files on top of it (play_loop.cpp, attract.cpp) include this header: the
// parts below call nothing here, so the calls of the game run one way.
#pragma once
#include "game/game.h"

// --- The frames (frame.cpp) ---------------------------------------------
// One play frame, with no waiting of its own (the waits of a wave's end and
// of a lost shooter run inside it). Returns 0 to go on, 1 when the game is
// over, 2 when it is over above wave 15.
int game_play_frame();
// One frame inside a play frame's wait: everything moves and is drawn, but
// nothing spawns, nothing touches the shooter and no timer counts down;
// then it sleeps to the frame deadline and moves the deadline on.
void game_interlude_frame();
// Starts sound n and runs interlude frames until it ends or quit is set, or
// SND_WAIT_MAX_MS have passed.
void game_wait_sound(int n);
// A wave's start: its colours, its field, its centipede and its arrival
// timers. It shows the game's colours at once (after a death's flash or the
// psychedelic mode), except at a game's first: the screen still holds the
// title then, and the game's first frame fades in from black.
void game_start_wave(bool show_palette = true);
// Every active object moves one step, in slot order.
void game_move_objects();
// The rules of a play frame: timers, arrivals, the shield, the shooter's
// collisions and a lost shooter's way back.
void game_rules();
// A lost shooter: the wait after the flash, the field's restore, a life
// taken, the wave begun again and the shooter brought back.
void game_death_step();
// The field made whole cell by cell after sound n, an interlude frame for
// each mushroom healed.
void game_restore_field(int sound);
// The wave's bonus, multiplied, counted into the score a step a frame.
void game_bonus_tally();
// The one pacer of every frame: sleeps to the frame's moment on the grid
// (game.frame_deadline_ns) and moves the grid on by a frame; a play frame
// more than GAME_LATE_DROP_NS late (may_drop) starts the grid again from
// now and counts the frames dropped. Returns how late the moment was met.
constexpr uint64_t GAME_LATE_DROP_NS = 233000000;
uint64_t game_pace(bool may_drop);

// --- The inputs (inputs.cpp) ----------------------------------------------
// Gathers this frame's inputs into game_input before any part runs: from
// the devices, or the pilot in a demonstration, then through the
// recording's seam (a playback's come from the file). A play frame also
// reads the trigger and the cheat and spawn keys; while the shooter is
// dead nothing is read and the mouse's motion is thrown away.
void game_read_inputs(bool play_frame);
// A demonstration's exits: a typed character, a click, Return or Space, or
// 75 s played. Looked at in every frame, interlude frames too.
bool game_demonstration_ends();

// --- The pilot (pilot.cpp) ------------------------------------------------
// The demonstration's movement, and in a play frame its trigger, for this
// frame.
void game_pilot_inputs(GameInputs* in, bool play_frame);
// Whether the pilot holds the trigger now: long bursts, short pauses.
bool game_pilot_trigger();
// The pilot's timers count on the wave's clock: they keep what they had
// left when it starts again.
void game_pilot_new_wave();
