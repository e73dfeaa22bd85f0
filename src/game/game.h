// src/game, on settings and everything below: a game, from its first frame
// to the name entry, and the demonstration the title plays.
//
// The game: its one record, the table of everything that moves on the
// field, and the steps of a frame.
//
// Units. Positions and velocities of objects and of the shooter are 16.16
// fixed-point screen pixels (velocities per frame); the whole pixel is the
// value shifted right by 16. The field is x 0..431, y 0..479: 27 columns by
// 30 rows of 16-pixel cells; the score panel fills x 432..639. A frame lasts
// 33 ms and advances the game clock by two ticks of a sixtieth of a second.
//
// Order matters everywhere: movers, collision scans and drawing walk the
// object table from slot 0 to 599, and every random choice is one SDL_rand
// call made in a fixed order, so the same inputs give the same game.
//
// The files stand on one another, and calls run only down (check-floors
// holds this):
//   ground  objects.cpp (the record and the table), kinds.cpp (a row of
//           facts per object kind), common.cpp (a wave's state, scoring,
//           points, icons, the tally's steps), the recording and pacing;
//   parts   field, centipede, shooter, enemies, pickups, draw, game_over:
//           each gives single steps (one cell of the restore, one step of a
//           lost shooter's way back) and none runs a frame or waits;
//   engine  frame.cpp (frame.h), which runs every frame, play or
//           interlude, in one sequence with one pacer, inputs.cpp, which
//           gathers a frame's inputs into game_input before any part runs,
//           and pilot.cpp, the demonstration's player;
//   top     play_loop.cpp and attract.cpp, which run a game.
// Start reading at play_loop.cpp, then frame.cpp.
#pragma once
#include <cstdint>

constexpr int FIELD_COLS = 27;
constexpr int FIELD_ROWS = 30;
constexpr int CELL_PX = 16;
constexpr int FIELD_W = FIELD_COLS * CELL_PX;  // 432
constexpr int FRAME_MS = 33;
constexpr uint64_t FRAME_NS = (uint64_t)FRAME_MS * 1000000;
constexpr int TICKS_PER_FRAME = 2;
constexpr int OBJECT_SLOTS = 600;
constexpr int WEAPON_FRAMES = 900;
constexpr int PEDE_TRAIL = 10;

// 16.16 fixed point.
constexpr int32_t FX_ONE = 65536;
constexpr int32_t fx(int32_t pixels) { return pixels * FX_ONE; }
constexpr int32_t fx_px(int32_t value) { return value >> 16; }  // arithmetic: rounds down

enum ObjectKind {
  OBJ_NONE = 0,
  OBJ_PEDE = 1,
  OBJ_SHOT = 2,
  OBJ_FLEA = 3,
  OBJ_SCORPION = 4,
  OBJ_GECKO = 5,
  OBJ_COIN = 6,
  OBJ_UFO = 7,
  OBJ_ICON = 8,
  OBJ_TILE = 9,
  OBJ_PSYCHE = 10,
  OBJ_UPROOTED = 11,
  OBJ_SPLAT = 12,
  OBJ_DIGIT = 13,
  OBJ_DEBRIS = 14,
  OBJ_RICOCHET = 15,
  OBJ_KINDS = 16
};

enum Weapon {
  WEAPON_CURVE = 0,
  WEAPON_FREEMOVE = 1,
  WEAPON_MACHINEGUN = 2,
  WEAPON_SHIELD = 3,
  WEAPON_LOCK = 4,
  WEAPON_COUNT = 5
};

enum PedeDir { PEDE_LEFT = 1, PEDE_RIGHT = 2, PEDE_UP = 3, PEDE_DOWN = 4 };

enum SplatKind {
  SPLAT_GREEN = 0,  // "splat"
  SPLAT_EXPLODE = 1,  // "explode_shooter"
  SPLAT_SCORPION = 2,
  SPLAT_GECKO = 3,
  SPLAT_RED = 4
};

enum IconKind { ICON_WEAPON = 0, ICON_LIFE = 1, ICON_MULTIPLIER = 2, ICON_RESPAWN = 3 };

// The cheat and enhancement flags of the options, by index.
enum Cheat {
  CHEAT_PASS_MUSHROOMS = 0,
  CHEAT_EIGHT_SHOOTERS = 1,
  CHEAT_INVINCIBLE = 2,
  CHEAT_CURVE = 3,
  CHEAT_MACHINEGUN = 4,
  CHEAT_LOCK = 5,
  CHEAT_50000 = 6,
  CHEAT_BONUS_5000 = 7,
  CHEAT_KEEP_HIGH_SCORE = 8,
  CHEAT_M_ENDS_WAVE = 9,
  CHEAT_N_CLEARS = 10
};
enum Enhancement {
  ENH_WEAPON_FLIES = 0,
  ENH_BOX_ANIMATES = 1,
  ENH_ATTRACT = 2,
  ENH_NO_FLASHING = 3,
  ENH_TALLY_COINS = 4,
  ENH_SHIELD_COINS = 5,
  ENH_PSYCHE_GREY = 6
};

struct PedeTrailEntry {
  int16_t x, y, target_y;
  uint8_t dir, next_dir;
};

struct GameObject {
  int32_t kind;
  uint8_t active;
  int32_t x, y;    // sprite's top-left corner, 16.16
  int32_t dx, dy;  // 16.16 per frame
  int32_t frame;
  int32_t age;
  int32_t state;
  int32_t value;
  int32_t timer;
  uint8_t pending;
  // Centipede segments.
  uint8_t head;
  int32_t px, py;  // whole pixels
  uint8_t dir, next_dir;
  int32_t target_y;
  PedeTrailEntry trail[PEDE_TRAIL];
  int32_t trail_read, trail_write;
  int32_t behind, ahead;  // slots, -1 for none
  uint8_t counted;
  uint8_t poisoned;
  int32_t stuck_x;
  int32_t stuck_since;
  uint8_t went_up, went_down;
};

struct GameState {
  uint8_t cheated;
  uint8_t shooter_dead;
  int32_t score;
  int32_t next_life_score;
  int32_t lives;
  int32_t wave;
  int32_t multiplier;
  int32_t clock;
  int32_t run_clock;
  int32_t segments_left;
  int32_t shots_in_flight;
  int32_t max_shots;
  int32_t shot_interval;
  int32_t last_shot_tick;
  int32_t shooter_speed;
  int32_t pede_speed;
  int32_t colour_index;
  int32_t pattern_index;
  int32_t shooter_x, shooter_y;
  int32_t anim_count;
  int32_t pede_anim_count;
  int32_t death_tick;
  int32_t bonus;
  int32_t flea_value;
  int32_t flea_ready_tick;
  int32_t flea_threshold;
  int32_t head_interval;
  int32_t last_head_tick;
  uint8_t heads_enabled;
  uint8_t scorpion_warned;
  uint8_t respawn_pending;
  uint8_t quit;
  int32_t psyche_tick, tile_tick, ufo_tick;
  int32_t scorpion_tick;
  int32_t gecko_tick;
  int32_t psyche_end_tick;
  int32_t psyche_phase;
  int32_t psyche_step_tick;
  int32_t flash_end_tick;
  int32_t weapon_frames[WEAPON_COUNT];
  // The attract mode and its pilot.
  uint8_t attract_mode;
  uint64_t attract_start_ms;
  uint8_t attract_firing;
  int32_t attract_fire_tick;
  float pilot_step_x, pilot_step_y;
  float pilot_from_x, pilot_from_y;
  float pilot_to_x, pilot_to_y;
  float pilot_progress;
  float pilot_duration;
  int32_t pilot_reaim_tick;
  int32_t pilot_choose_tick;
  float pilot_target_x, pilot_target_y;
  int32_t last_spawn_key;
  // When the next frame is due, in nanoseconds of the program clock: the
  // play loop and the interlude frames keep this one deadline, which moves
  // on by exactly one frame at a time.
  uint64_t frame_deadline_ns;
  int32_t shooter_frame;
  int32_t black_index;
};

// The 27 x 30 cells of the field, [column][row]. 0 empty; 1..4 a poisoned
// mushroom whole to its last stage; 4c + 5 .. 4c + 8 a mushroom of colour
// c (0..10) whole to its last stage. The value is also the "shroom" frame.
struct ShroomField {
  uint8_t cell[FIELD_COLS][FIELD_ROWS];
};

struct SpriteSheet;

// The inputs of one frame, gathered once before any part runs (from the
// devices or the pilot, through the recording): the shooter moves by them,
// the trigger fires by them, the rules read the cheat and spawn keys.
struct GameInputs {
  int8_t key_x, key_y;  // -1, 0 or 1
  bool fire, key_m, key_n;
  bool pad;
  float pad_x, pad_y;
  float motion_x, motion_y;  // mouse, touch or the pilot, screen pixels
  uint8_t spawn_key;  // 0 none, 1..8 F1..F8
};

// The facts of an object kind (kinds.cpp holds a row for each).
enum GameKindFlag : uint8_t {
  GAME_KIND_HARMS_SHOOTER = 1,   // touching it kills the shooter
  GAME_KIND_PASSES_SHIELD = 2,   // the shield does not hit it
  GAME_KIND_REMOVED_AT_WAVE = 4,  // a wave's start takes it off the field
  GAME_KIND_SEEN_BY_PILOT = 8    // the demonstration's pilot aims at it or dodges it
};
struct GameKind {
  int kind;
  const char* name;  // lower case, for traces and reports ("" for none)
  void (*move)(GameObject* o);  // one frame's step
  void (*hit)(GameObject* o);   // a shot or the shield hits it; null: shots pass
  int shot_w, shot_h;  // its box against a shot (0 x 0 without a hit)
  int body_w, body_h;  // its box against the shooter and the shield
  uint8_t flags;       // GameKindFlag
  // The shooter touching it collects it (coins); null for none. Such a kind
  // harms nobody, and with the shield-coins enhancement passes the shield.
  void (*touched)(GameObject* o);
  // Its sheet and the frame to draw now; null for a kind drawn on its own
  // (the icons, drawn over the panel).
  const SpriteSheet* (*look)(const GameObject& o, int* frame);
  int spawn_key;  // the debug key F1..F8 that makes one (0 none)
  void (*spawn)(int column, int row);  // at a random cell of the top rows
};
// The row of a kind; the empty row of OBJ_NONE for any number that is no kind.
const GameKind& game_kind(int kind);
bool game_kind_has(int kind, uint8_t flag);
// The kind whose debug key is F<key>, or OBJ_NONE.
int game_kind_of_spawn_key(int key);

extern GameState game;
extern GameInputs game_input;  // this frame's
extern GameObject game_objects[OBJECT_SLOTS];
extern ShroomField game_field;

// Hooks for tools and tests that play games without a player: called
// before each play frame's input is read, after each play or interlude
// frame has been drawn, and before each pass of the name entry reads its
// events. Null when unused.
struct GameHooks {
  void (*before_frame)();
  void (*after_frame)(bool interlude);
  void (*entry_pass)(int pass);
};
extern GameHooks game_hooks;

// --- The kinds (kinds.cpp) ------------------------------------------------
// A shot's or the shield's hit: the kind's own hit, nothing for a kind
// without one.
void game_hit_object(GameObject* o);
// The collision boxes of a kind against a shot and against the shooter.
void game_shot_box(int kind, int* w, int* h);
void game_body_box(int kind, int* w, int* h);

// --- The record and the table (objects.cpp) ----------------------------
GameObject* game_new_object(int kind);
void game_remove_kind(int kind);
int game_count_icons(int icon_kind, int value);
int game_slot(const GameObject* o);
// Two boxes overlap when each one's left edge is left of the other's right
// edge and each one's top is above the other's bottom (whole pixels).
bool game_boxes_overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh);
// An object past the field's sides (x 0..416) is put back on the side and
// turned round; true when it was.
bool game_bounce_off_sides(GameObject* o);
// SDL_rand(n) for n of 1 or more; 0 without a call for smaller n.
int32_t game_rand(int32_t n);
// The whole mushroom of the wave's colour: colour_index * 4 + 5.
int game_whole_mushroom();
bool game_cheat(int index);
bool game_enh(int index);

// --- Shared by every part (common.cpp) ------------------------------------
// The record's part of a wave's start (the frame engine's game_start_wave
// runs it first): the psychedelic mode ended, the colours shown (at once
// unless show_palette is false), the clocks and counters back to their
// starts, the kinds that go at a wave's start taken off, the wave's
// colour, pattern and speeds.
void game_reset_wave(bool show_palette);
void game_add_score(int64_t points);  // points worked out wide (values times the multiplier)
void game_show_points(int32_t x, int32_t y, int32_t points, bool bonus);
void game_move_digit(GameObject* o);
// An icon flying from (x, y) to its place on the panel; pending while what
// it brings is not shown there yet. Null when the table is full.
// The steps of a wave's end: the bonus times the multiplier, the multiplier
// spent, one step of the tally (false when the bonus is counted out), the
// next wave's number and bonus.
void game_multiply_bonus();
void game_spend_multiplier();
bool game_tally_step();
void game_next_wave();

// --- The field (field.cpp) --------------------------------------------
void game_seed_field();
void game_clear_start_area();
void game_recolour_field();
bool game_cell_on_field(int column, int row);
void game_damage_cell(int column, int row, bool by_shot, int32_t shot_x, int32_t shot_y);
// One cell of the field's restore: a damaged or poisoned mushroom made
// whole, with its debris, sound and points; false for a cell left alone.
bool game_restore_cell(int column, int row);
// The N cheat: the 9 x 9 cells around the shooter cleared.
void game_clear_around_shooter();
void game_spawn_debris(int32_t x, int32_t y);
void game_psyche_step();
void game_psyche_palette();
void game_move_debris(GameObject* o);
void game_move_ricochet(GameObject* o);

// --- The centipede (centipede.cpp) ------------------------------------
void game_build_centipede();
void game_pede_update(GameObject* o);
void game_pede_step(GameObject* o);
void game_pede_unstick(GameObject* o);
void game_extra_heads();
void game_hit_segment(GameObject* o);
int game_pede_frame(const GameObject* o);
// The M cheat: the centipede gone, so the wave ends.
void game_remove_centipede();

// --- The shooter, shots and weapons (shooter.cpp) ---------------------
// The shooter moves by game_input's keys, pad or motion, and the trigger
// (game_input.fire) fires.
void game_move_shooter();
bool game_shooter_blocked(int x, int y);
void game_fire();
void game_move_shot(GameObject* o);
void game_shooter_speed();
void game_weapon_timers();
void game_shield_step();
// The shooter's collisions; false when it died and the rules step ends.
bool game_shooter_collisions();
void game_kill_shooter();
// The red flash of a death ends on its tick.
void game_flash_step();
// The steps of a lost shooter's way back (the frame engine runs them in
// order): waiting for the respawn icon to land, a life taken (the shooter
// back at its start, weapons lost but for the padlock), and the shooter
// brought back, by the respawn icon when icons fly.
void game_await_respawn();
void game_lose_life();
void game_bring_back_shooter();
// During a wave's end, with the tally-coins enhancement: the shooter
// collects what it touches.
void game_shooter_collects();

// --- Enemies (enemies.cpp) --------------------------------------------
void game_flea_threshold();
void game_flea_check();
void game_scorpion_schedule();
// A wave's arrival times of the psychedelic mushroom, tile, UFO and gecko.
void game_schedule_arrivals();
void game_timed_arrivals();  // they arrive
// The debug spawn key F<key> held: its kind spawns once per press.
void game_spawn_by_key(int key);
// What each debug key spawns, at a cell of the top rows (for the kinds' rows).
void game_key_spawn_fleas(int column, int row);
void game_key_spawn_scorpion(int column, int row);
void game_key_spawn_gecko(int column, int row);
void game_key_spawn_ufos(int column, int row);
void game_key_spawn_coins(int column, int row);
void game_key_spawn_tile(int column, int row);
void game_key_spawn_psyche(int column, int row);
void game_key_spawn_uprooted(int column, int row);
void game_spawn_fleas();
void game_spawn_scorpion();
void game_spawn_gecko();
void game_spawn_ufos();
void game_move_flea(GameObject* o);
void game_move_scorpion(GameObject* o);
void game_move_gecko(GameObject* o);
void game_move_ufo(GameObject* o);
void game_hit_flea(GameObject* o);
void game_hit_scorpion(GameObject* o);
void game_hit_gecko(GameObject* o);
void game_hit_ufo(GameObject* o);

// --- Coins and pickups (pickups.cpp) ----------------------------------
void game_spawn_coins(int32_t x, int32_t y);
void game_spawn_tile();
void game_spawn_psyche();
void game_spawn_uprooted(int column, int row);
void game_spawn_splat(int32_t x, int32_t y, int kind);
const SpriteSheet* game_splat_sheet(int kind);
GameObject* game_launch_icon(int icon_kind, int value, int32_t x, int32_t y, bool pending);
void game_collect_coin(GameObject* coin);
void game_hit_coin(GameObject* o);
void game_hit_tile(GameObject* o);
void game_hit_psyche(GameObject* o);
void game_hit_uprooted(GameObject* o);
void game_move_coin(GameObject* o);
void game_move_still(GameObject* o);  // tiles and psychedelic mushrooms
void game_move_uprooted(GameObject* o);
void game_move_splat(GameObject* o);
void game_move_icon(GameObject* o);

// --- Drawing (draw.cpp) -------------------------------------------------
void game_draw();
// The looks of the kinds, for their rows.
const SpriteSheet* game_look_pede(const GameObject& o, int* frame);
const SpriteSheet* game_look_shot(const GameObject&, int* frame);
const SpriteSheet* game_look_flea(const GameObject& o, int* frame);
const SpriteSheet* game_look_scorpion(const GameObject& o, int* frame);
const SpriteSheet* game_look_gecko(const GameObject& o, int* frame);
const SpriteSheet* game_look_coin(const GameObject& o, int* frame);
const SpriteSheet* game_look_ufo(const GameObject& o, int* frame);
const SpriteSheet* game_look_tile(const GameObject& o, int* frame);
const SpriteSheet* game_look_psyche(const GameObject& o, int* frame);
const SpriteSheet* game_look_uprooted(const GameObject& o, int* frame);
const SpriteSheet* game_look_splat(const GameObject& o, int* frame);
const SpriteSheet* game_look_digit(const GameObject& o, int* frame);
const SpriteSheet* game_look_debris(const GameObject& o, int* frame);
const SpriteSheet* game_look_ricochet(const GameObject&, int* frame);

// --- Game over and the high-score entry (game_over.cpp) ---------------
void game_over_sequence();
void game_high_score_entry(int row);

// --- A game, on top of every part (play_loop.cpp, attract.cpp) ---------
void game_run();
bool game_play_loop();
// The start of a game up to its first frame (steps shared by game_run and
// the attract mode): the record, the table, the field and the first wave.
void game_reset(int start_wave, int lives);
// A demonstration game played by the pilot, until a press or 75 s.
void game_attract();
// The ending picture of a game lost above wave 15.
void game_show_ending();
