// The centipede: a chain of segments in which only the head steers.
//
// Each segment writes its state into its own ring of the last ten states
// every frame; the segment behind it reads that ring a fixed number of
// entries behind the writing end, so it replays the leader's path with a
// delay of 16 / speed frames (about 15 pixels). A shot segment leaves a
// mushroom and splits the chain: the one behind becomes a head.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "sound/sound.h"

namespace {

constexpr int MAX_X = 416, MAX_Y = 464, PLAYER_TOP = 368, MIDDLE_X = 208;

bool vertical(int dir) { return dir == PEDE_UP || dir == PEDE_DOWN; }
int opposite_side(int dir) { return dir == PEDE_LEFT ? PEDE_RIGHT : PEDE_LEFT; }

// A slot that holds a live segment, or null.
GameObject* live_segment(int slot) {
  if (slot < 0 || slot >= OBJECT_SLOTS) return nullptr;
  GameObject* o = &game_objects[slot];
  return o->active && o->kind == OBJ_PEDE ? o : nullptr;
}

GameObject* chain_head(GameObject* o) {
  for (int i = 0; i < OBJECT_SLOTS; i++) {
    GameObject* a = live_segment(o->ahead);
    if (!a) break;
    o = a;
  }
  return o;
}

// The head turns: the direction it was to take next (down while poisoned),
// then the other way sideways; a vertical move lasts one row.
void turn(GameObject* o) {
  int travelled = o->dir;
  o->dir = o->poisoned ? (uint8_t)PEDE_DOWN : o->next_dir;
  o->next_dir = (uint8_t)opposite_side(travelled);
  o->target_y = o->py + (o->dir == PEDE_DOWN ? CELL_PX : -CELL_PX);
}

// Another segment of another chain, moving the given way, less than a cell
// away on both axes.
GameObject* oncoming(GameObject* o, int dir) {
  GameObject* mine = nullptr;
  for (GameObject& other : game_objects) {
    if (!other.active || other.kind != OBJ_PEDE || &other == o || other.dir != dir) continue;
    if (std::abs(other.px - o->px) >= CELL_PX || std::abs(other.py - o->py) >= CELL_PX) continue;
    if (!mine) mine = chain_head(o);
    if (chain_head(&other) != mine) return &other;
  }
  return nullptr;
}

void touch_poison(GameObject* o, int cell) {
  if (cell < 1 || cell > 4) return;
  if (!o->poisoned) snd_play(169);
  o->poisoned = 1;
}

// Moving sideways by s: the cell ahead decides.
void step_sideways(GameObject* o, int s) {
  const bool left = o->dir == PEDE_LEFT;
  int column;
  if (left) {
    o->px -= s;
    if (o->px < 0) {
      o->px = 0;
      turn(o);
      return;
    }
    column = std::min(o->px / CELL_PX, FIELD_COLS - 1);
  } else {
    o->px += s;
    column = std::clamp((o->px + CELL_PX) / CELL_PX, 0, FIELD_COLS - 1);
    if (o->px > MAX_X) {
      o->px = MAX_X;
      turn(o);
      return;
    }
  }
  const int row = o->py < 0 ? 0 : std::min(o->py / CELL_PX, FIELD_ROWS - 1);
  const int cell = game_field.cell[column][row];
  if (cell == 0) {
    if (GameObject* other = oncoming(o, left ? PEDE_RIGHT : PEDE_LEFT)) {
      turn(o);
      o->px = std::clamp(other->px + (left ? CELL_PX : -CELL_PX), 0, MAX_X);
      turn(other);
    }
    return;
  }
  touch_poison(o, cell);
  turn(o);
}

void step_up(GameObject* o, int s) {
  o->py -= s;
  if (o->py < PLAYER_TOP) {
    o->py = PLAYER_TOP;
    o->dir = o->next_dir;
    o->next_dir = PEDE_DOWN;
  } else if (o->py < o->target_y) {
    o->py = o->target_y;
    o->dir = o->next_dir;
    o->next_dir = PEDE_UP;
  }
}

void step_down(GameObject* o, int s) {
  o->py += s;
  int column = std::clamp(o->px / CELL_PX, 0, FIELD_COLS - 1);
  int row = std::clamp(o->py / CELL_PX, 0, FIELD_ROWS - 1);
  touch_poison(o, game_field.cell[column][row]);
  if (o->poisoned) o->next_dir = PEDE_RIGHT;
  if (o->py > MAX_Y) {
    // At the bottom: a poisoned dive rises one row and leaves to the right;
    // otherwise the head now keeps to the player's area, and extra heads
    // may come.
    o->py = MAX_Y;
    o->dir = o->next_dir;
    if (!o->poisoned) {
      o->next_dir = PEDE_UP;
      if (!game.heads_enabled) {
        game.heads_enabled = 1;
        game.last_head_tick = game.clock;
      }
    } else {
      o->dir = PEDE_UP;
      o->target_y = MAX_Y - CELL_PX;
      o->next_dir = PEDE_RIGHT;
    }
    o->poisoned = 0;
  } else if (!o->poisoned && o->target_y < o->py) {
    o->py = o->target_y;
    o->dir = o->next_dir;
    o->next_dir = PEDE_DOWN;
  }
}

void write_trail(GameObject* o) {
  PedeTrailEntry& e = o->trail[o->trail_write];
  e.x = (int16_t)o->px;
  e.y = (int16_t)o->py;
  e.target_y = (int16_t)o->target_y;
  e.dir = o->dir;
  e.next_dir = o->next_dir;
  o->trail_write = (o->trail_write + 1) % PEDE_TRAIL;
}

GameObject* new_segment(int px, int py, int dir) {
  GameObject* o = game_new_object(OBJ_PEDE);
  if (!o) return nullptr;
  o->px = px;
  o->py = py;
  o->x = fx(px);
  o->y = fx(py);
  o->dir = (uint8_t)dir;
  o->next_dir = PEDE_DOWN;
  o->head = 1;
  return o;
}

}  // namespace

void game_build_centipede() {
  const int n = 11 - game.colour_index;
  const int f = SDL_rand(3);
  // Every segment starts on the same spot and waits out the leader's
  // pre-filled trail before following it.
  const int lag = std::min(CELL_PX / std::max(1, game.pede_speed), PEDE_TRAIL - 1);
  GameObject* prev = nullptr;
  for (int j = 0; j < n; j++) {
    GameObject* o = new_segment(224 + CELL_PX * f, 0, PEDE_RIGHT);
    if (!o) break;
    o->counted = 1;
    o->head = prev ? 0 : 1;
    if (prev) {
      o->ahead = game_slot(prev);
      prev->behind = game_slot(o);
    }
    for (int k = 0; k < lag; k++) write_trail(o);
    o->trail_read = 0;
    game.segments_left += 1;
    prev = o;
  }
  for (int j = 0; j < game.colour_index; j++) {
    GameObject* o = game_new_object(OBJ_PEDE);
    if (!o) break;
    int c = SDL_rand(FIELD_COLS);
    int r = SDL_rand(2);
    o->head = 1;
    o->next_dir = PEDE_DOWN;
    o->counted = 1;
    o->dir = r == 0 ? PEDE_RIGHT : PEDE_LEFT;
    o->px = CELL_PX * c;
    o->py = 0;
    o->x = fx(o->px);
    o->y = 0;
    game.segments_left += 1;
  }
}

void game_pede_update(GameObject* o) {
  if (o->head) {
    game_pede_step(o);
    game_pede_unstick(o);
  } else {
    GameObject* a = live_segment(o->ahead);
    if (a && a->behind == game_slot(o)) {
      const PedeTrailEntry& e = a->trail[a->trail_read];
      o->px = std::clamp<int>(e.x, 0, MAX_X);
      o->py = std::clamp<int>(e.y, 0, MAX_Y);
      o->dir = e.dir;
      o->next_dir = e.next_dir;
      o->target_y = e.target_y;
      a->trail_read = (a->trail_read + 1) % PEDE_TRAIL;
    } else {
      o->head = 1;
      o->ahead = -1;
      game_pede_step(o);
    }
  }
  write_trail(o);
  o->x = fx(o->px);
  o->y = fx(o->py);
}

void game_pede_step(GameObject* o) {
  const int s = game.pede_speed;
  if (vertical(o->dir) && vertical(o->next_dir))
    o->next_dir = o->px <= MIDDLE_X ? PEDE_RIGHT : PEDE_LEFT;
  switch (o->dir) {
    case PEDE_LEFT:
    case PEDE_RIGHT: step_sideways(o, s); break;
    case PEDE_UP: step_up(o, s); break;
    case PEDE_DOWN: step_down(o, s); break;
    default: break;
  }
}

void game_pede_unstick(GameObject* o) {
  if (o->stuck_since == 0 || std::abs(o->px - o->stuck_x) > 24) {
    o->stuck_x = o->px;
    o->went_up = o->went_down = 0;
    o->stuck_since = game.clock + 1;
    return;
  }
  if (o->dir == PEDE_UP) o->went_up = 1;
  if (o->dir == PEDE_DOWN) o->went_down = 1;
  if (!(o->went_up && o->went_down && game.clock - o->stuck_since + 1 >= 240)) return;
  // Trapped: clear a block around the head and send it toward the middle.
  o->stuck_since = game.clock + 1;
  o->went_up = o->went_down = 0;
  const int c0 = std::clamp((o->px + 8) / CELL_PX, 0, FIELD_COLS - 1);
  const int r0 = std::clamp((o->py + 8) / CELL_PX, 0, FIELD_ROWS - 1);
  for (int c = c0 - 2; c <= c0 + 2; c++)
    for (int r = r0 - 1; r <= r0 + 1; r++)
      if (game_cell_on_field(c, r) && game_field.cell[c][r]) {
        game_field.cell[c][r] = 0;
        game_spawn_debris(fx(c * CELL_PX), fx(r * CELL_PX));
      }
  o->poisoned = 0;
  o->next_dir = o->px <= MIDDLE_X ? PEDE_RIGHT : PEDE_LEFT;
  if (vertical(o->dir))
    o->target_y = o->py + (o->dir == PEDE_DOWN ? CELL_PX : -CELL_PX);
  else
    o->dir = o->next_dir;
  snd_play(141);
}

void game_extra_heads() {
  int extra = 0;
  for (const GameObject& o : game_objects)
    if (o.active && o.kind == OBJ_PEDE && !o.counted) extra++;
  if (!game.heads_enabled || extra >= 3 || game.segments_left <= 0 ||
      game.clock - game.last_head_tick <= game.head_interval)
    return;
  game.last_head_tick = game.clock;
  game.head_interval = std::max(30, game.head_interval - 4);
  snd_play(152);
  GameObject* o = new_segment(0, 352, PEDE_RIGHT);
  if (!o) return;
  o->counted = 0;
  if (SDL_rand(2) != 1) {
    o->px = MAX_X;
    o->x = fx(MAX_X);
    o->dir = PEDE_LEFT;
  }
}

void game_hit_segment(GameObject* o) {
  int32_t points = (o->head ? 100 : 10) * game.multiplier;
  game_add_score(points);
  game_show_points(o->x, o->y, points, false);
  game_spawn_splat(o->x, o->y, SPLAT_GREEN);
  snd_play(130);
  const int c = std::clamp((o->px + 8) / CELL_PX, 0, FIELD_COLS - 1);
  const int r = std::clamp((o->py + 8) / CELL_PX, 0, FIELD_ROWS - 1);
  if (game_field.cell[c][r] == 0) game_field.cell[c][r] = (uint8_t)game_whole_mushroom();
  if (GameObject* b = live_segment(o->behind)) {
    b->head = 1;
    b->ahead = -1;
  }
  if (GameObject* a = live_segment(o->ahead)) a->behind = -1;
  o->active = 0;
  if (o->counted) game.segments_left -= 1;
}

int game_pede_frame(const GameObject* o) {
  int base, m;
  switch (o->dir) {
    case PEDE_RIGHT: base = 1, m = 14; break;
    case PEDE_LEFT: base = 15, m = 14; break;
    default: base = 29, m = 3; break;
  }
  return base + game.pede_anim_count % m + (o->head ? 0 : 31);
}

void game_remove_centipede() {
  game_remove_kind(OBJ_PEDE);
  game.segments_left = 0;
}
