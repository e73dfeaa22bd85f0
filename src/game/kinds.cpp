// The table of object kinds: one row per kind holds every fact the game
// knows about it, so that the movers, the shots, the shield, the shooter's
// collisions, a wave's start, the pilot and the drawing look a kind up
// instead of keeping lists of their own. A new creature is an enum value,
// a row here and its own functions in its part.
//
// The rows name the parts' functions (each kind's mover, hit, look and
// debug spawn) and call none of them: a call through a row goes from the
// part that asks (a shot hits, the engine moves, the drawing draws) to the
// part that owns the kind.
#include <iterator>

#include "game/game.h"

namespace {

// The flags of a row.
constexpr uint8_t HARMS = GAME_KIND_HARMS_SHOOTER;
constexpr uint8_t PASSES = GAME_KIND_PASSES_SHIELD;
constexpr uint8_t REMOVED = GAME_KIND_REMOVED_AT_WAVE;
constexpr uint8_t SEEN = GAME_KIND_SEEN_BY_PILOT;

// Boxes are width, height in pixels; a shot box of 0 x 0: shots fly
// through the kind (it has no hit). F: the debug key F1..F8 (0 none).
// clang-format off: a row a line, read across
constexpr GameKind KINDS[] = {
    //kind          name        mover               hit                shot    body    flags                   touched            look                F  spawn
    {OBJ_NONE,     "",         nullptr,            nullptr,           0, 0,   0, 0,   0,                      nullptr,           nullptr,            0, nullptr},
    {OBJ_PEDE,     "pede",     game_pede_update,   game_hit_segment,  16, 16, 16, 16, HARMS | REMOVED | SEEN, nullptr,           game_look_pede,     0, nullptr},
    {OBJ_SHOT,     "shot",     game_move_shot,     nullptr,           0, 0,   16, 16, PASSES | REMOVED,       nullptr,           game_look_shot,     0, nullptr},
    {OBJ_FLEA,     "flea",     game_move_flea,     game_hit_flea,     16, 16, 16, 16, HARMS | REMOVED | SEEN, nullptr,           game_look_flea,     1, game_key_spawn_fleas},
    {OBJ_SCORPION, "scorpion", game_move_scorpion, game_hit_scorpion, 24, 24, 24, 24, HARMS | REMOVED | SEEN, nullptr,           game_look_scorpion, 2, game_key_spawn_scorpion},
    {OBJ_GECKO,    "gecko",    game_move_gecko,    game_hit_gecko,    42, 20, 42, 20, HARMS | REMOVED | SEEN, nullptr,           game_look_gecko,    3, game_key_spawn_gecko},
    {OBJ_COIN,     "coin",     game_move_coin,     game_hit_coin,     16, 16, 14, 14, REMOVED | SEEN,         game_collect_coin, game_look_coin,     5, game_key_spawn_coins},
    {OBJ_UFO,      "ufo",      game_move_ufo,      game_hit_ufo,      20, 20, 20, 20, HARMS | REMOVED | SEEN, nullptr,           game_look_ufo,      4, game_key_spawn_ufos},
    {OBJ_ICON,     "icon",     game_move_icon,     nullptr,           0, 0,   16, 16, PASSES,                 nullptr,           nullptr,            0, nullptr},
    {OBJ_TILE,     "tile",     game_move_still,    game_hit_tile,     14, 14, 16, 16, HARMS | REMOVED | SEEN, nullptr,           game_look_tile,     6, game_key_spawn_tile},
    {OBJ_PSYCHE,   "psyche",   game_move_still,    game_hit_psyche,   16, 16, 16, 16, REMOVED,                nullptr,           game_look_psyche,   7, game_key_spawn_psyche},
    {OBJ_UPROOTED, "uprooted", game_move_uprooted, game_hit_uprooted, 16, 16, 16, 16, HARMS | REMOVED,        nullptr,           game_look_uprooted, 8, game_key_spawn_uprooted},
    {OBJ_SPLAT,    "splat",    game_move_splat,    nullptr,           0, 0,   16, 16, PASSES,                 nullptr,           game_look_splat,    0, nullptr},
    {OBJ_DIGIT,    "digit",    game_move_digit,    nullptr,           0, 0,   16, 16, PASSES,                 nullptr,           game_look_digit,    0, nullptr},
    {OBJ_DEBRIS,   "debris",   game_move_debris,   nullptr,           0, 0,   16, 16, PASSES,                 nullptr,           game_look_debris,   0, nullptr},
    {OBJ_RICOCHET, "ricochet", game_move_ricochet, nullptr,           0, 0,   4, 12,  HARMS | PASSES,         nullptr,           game_look_ricochet, 0, nullptr},
};
// clang-format on
static_assert(std::size(KINDS) == OBJ_KINDS, "a row for every object kind");

constexpr bool rows_in_kind_order() {
  for (int k = 0; k < OBJ_KINDS; k++)
    if (KINDS[k].kind != k) return false;
  return true;
}
static_assert(rows_in_kind_order(), "the rows stand in the order of the kinds");

}  // namespace

const GameKind& game_kind(int kind) { return KINDS[kind > 0 && kind < OBJ_KINDS ? kind : 0]; }

bool game_kind_has(int kind, uint8_t flag) { return (game_kind(kind).flags & flag) != 0; }

void game_hit_object(GameObject* o) {
  if (const auto hit = game_kind(o->kind).hit) hit(o);
}

void game_shot_box(int kind, int* w, int* h) {
  *w = game_kind(kind).shot_w;
  *h = game_kind(kind).shot_h;
}

void game_body_box(int kind, int* w, int* h) {
  *w = game_kind(kind).body_w;
  *h = game_kind(kind).body_h;
}

int game_kind_of_spawn_key(int key) {
  for (int k = 1; k < OBJ_KINDS; k++)
    if (key != 0 && KINDS[k].spawn_key == key) return k;
  return OBJ_NONE;
}
