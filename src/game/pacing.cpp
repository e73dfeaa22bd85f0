// The play loop's pacing counts (see pacing.h).
#include "game/pacing.h"

#include <cstring>

#include "platform/text.h"

// Keeps one record of a game's pacing, which game_pacing_start zeroes; each play frame adds its
// lateness to a quarter-millisecond bucket, and the percentile and log line are read back from
// those buckets.
GamePacing game_pacing;

void game_pacing_start() { std::memset(&game_pacing, 0, sizeof game_pacing); }

void game_pacing_frame(uint64_t late_ns, bool caught_up) {
  GamePacing& p = game_pacing;
  p.played++;
  if (caught_up) p.caught_up++;
  const uint64_t bucket = late_ns / GAME_PACING_BUCKET_NS;
  // Lateness past the last bucket is counted there: 70 ms gives bucket 280, counted in bucket 255.
  p.late[bucket < GAME_PACING_BUCKETS ? bucket : GAME_PACING_BUCKETS - 1]++;
  if (late_ns > p.worst_ns) p.worst_ns = late_ns;
}

void game_pacing_dropped(uint32_t frames) { game_pacing.dropped += frames; }

uint64_t game_pacing_percentile(double share) {
  const GamePacing& p = game_pacing;
  if (p.played == 0) return 0;
  const double wanted = share * p.played;
  uint64_t seen = 0;
  for (int b = 0; b < GAME_PACING_BUCKETS; b++) {
    seen += p.late[b];
    // With 100 frames, p50 wants 50: if buckets 0 and 1 hold 50, this returns 500000 ns, capped by
    // the worst. The `seen > 0` test keeps share 0 from stopping at an empty bucket.
    if ((double)seen >= wanted && seen > 0 && b < GAME_PACING_BUCKETS - 1) {
      const uint64_t top = (uint64_t)(b + 1) * GAME_PACING_BUCKET_NS;
      return top < p.worst_ns ? top : p.worst_ns;
    }
  }
  return p.worst_ns;
}

size_t game_pacing_line(char* out, size_t size) {
  const GamePacing& p = game_pacing;
  return plat_format(out, size,
                     "pacing: %u frames, %u caught up, %u dropped; late p50 %.2f ms, p99 %.2f ms, "
                     "worst %.2f ms",
                     (unsigned)p.played, (unsigned)p.caught_up, (unsigned)p.dropped,
                     game_pacing_percentile(0.5) / 1e6, game_pacing_percentile(0.99) / 1e6,
                     p.worst_ns / 1e6);
}
