// Play allocates nothing, and presenting allocates nothing of ours. Every
// malloc, calloc, realloc and operator new made by the program's own code is
// counted here (the test is linked with the allocator wrapped; SDL's own
// allocations inside its library are not ours and not counted).
#include <cstdlib>
#include <new>

#include "game_fixture.h"
#include "gfx/bitmap.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "test_support.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t n, size_t size);
void* __real_realloc(void* p, size_t size);
void* __wrap_malloc(size_t size) {
  if (counting) allocations++;
  return __real_malloc(size);
}
void* __wrap_calloc(size_t n, size_t size) {
  if (counting) allocations++;
  return __real_calloc(n, size);
}
void* __wrap_realloc(void* p, size_t size) {
  if (counting) allocations++;
  return __real_realloc(p, size);
}
}

void* operator new(size_t size) {
  if (counting) allocations++;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

// A counted stretch; the counter itself shows it counts.
long counted(void (*work)()) {
  allocations = 0;
  counting = true;
  work();
  counting = false;
  return allocations;
}

// Loading a bitmap mallocs its pixels in the library; a long path string
// is made with operator new.
TEST(Allocations, TheCounterSeesOurAllocations) {
  static Bitmap b;
  EXPECT_GE(counted([] {
              gfx_load_bmp(&b, (vt::demo_artwork_folder() + "/scorematt.bmp").c_str());
            }),
            2);
  EXPECT_GT(b.width, 0);
  gfx_free_bitmap(&b);
}

// Three hundred frames of a busy game: a full centipede, a shooter that
// fires and moves, creatures, coins and debris.
TEST(Allocations, PlayFramesAllocateNothing) {
  ASSERT_TRUE(gt::up());
  gt::fresh_game(14, 3);
  cfg_options.cheat[CHEAT_INVINCIBLE] = true;
  cfg_options.cheat[CHEAT_MACHINEGUN] = true;
  game_spawn_fleas();
  game_spawn_scorpion();
  game_spawn_gecko();
  game_spawn_ufos();
  for (int i = 0; i < 6; i++) game_spawn_coins(fx(40 + 50 * i), fx(40));
  static vt::ScriptedPlayer player;
  vt::script_start(&player, 9);
  // Warm up once outside the count (the sound bank makes its streams on
  // first use).
  game_play_frame();
  const long n = counted([] {
    for (int f = 0; f < 300; f++) {
      vt::script_step(&player);
      game_play_frame();
    }
  });
  gt::release_keys();
  EXPECT_EQ(n, 0);
  EXPECT_GT(game.score, 0);
}

TEST(Allocations, PresentingAllocatesNothingOfOurs) {
  ASSERT_TRUE(vt::platform_up());
  plat_present_frame();
  const long n = counted([] {
    for (int f = 0; f < 50; f++) plat_show();
  });
  EXPECT_EQ(n, 0);
}

}  // namespace
