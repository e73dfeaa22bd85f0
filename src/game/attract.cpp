// The attract mode: a demonstration game played by the pilot (pilot.cpp)
// with the player's cheats set aside, recorded like any game, until one of
// its exits (game_demonstration_ends, inputs.cpp) or 75 s.
#include "game/game.h"
#include "game/recording.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "settings/artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "sound/sound.h"

void game_attract() {
  bool saved[CFG_CHEATS];
  for (int i = 0; i < CFG_CHEATS; i++) {
    saved[i] = cfg_options.cheat[i];
    cfg_options.cheat[i] = false;
  }
  game_rec_start(true);
  game.attract_mode = 1;
  game.attract_start_ms = plat_now_ms();
  game_reset(1, 2);
  plat_set_palette(game_palette, false);
  plat_show_cursor(0);
  game_draw();
  plat_fill_palette({0, 0, 0}, false);
  plat_fade_to_palette(game_palette, 20);
  if (music_on) snd_start_music();
  game_play_loop();
  game_rec_finish();
  game_rec_keep_files();
  for (int i = 0; i < CFG_CHEATS; i++) cfg_options.cheat[i] = saved[i];
  game.attract_mode = 0;
  snd_stop_music();
  snd_stop_all();
  plat_fade_to_colour(15, {0, 0, 0});
  plat_show_cursor(1);
}
