// The play loop's pacing in a game: how many frames it played, how many it
// ran back to back to catch up, how many it dropped after a long stall, and
// how late each frame started against its 33 ms deadline.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int GAME_PACING_BUCKETS = 256;     // lateness in quarters of a millisecond
constexpr uint64_t GAME_PACING_BUCKET_NS = 250000;

struct GamePacing {
  uint32_t played;     // play frames run by the loop
  uint32_t caught_up;  // of them, started a whole frame or more late
  uint32_t dropped;    // frames never run: the loop jumped over a stall
  uint32_t late[GAME_PACING_BUCKETS];  // the last bucket holds everything later
  uint64_t worst_ns;
  uint32_t interludes;  // interlude frames run inside play frames
};
// The game now playing, or the last one.
extern GamePacing game_pacing;

void game_pacing_start();
void game_pacing_frame(uint64_t late_ns, bool caught_up);
void game_pacing_dropped(uint32_t frames);
// The lateness (ns) that a share p (0..1) of the frames did not exceed: the
// top of its quarter-millisecond bucket (never above the worst; the worst
// itself past the last bucket).
uint64_t game_pacing_percentile(double p);
// "pacing: 3636 frames, 0 caught up, 0 dropped; late p50 0.50 ms, p99
// 1.25 ms, worst 1.61 ms"
size_t game_pacing_line(char* out, size_t size);
