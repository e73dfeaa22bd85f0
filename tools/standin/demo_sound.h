// The sounds of the stand-in download, all synthesized (demo_synth.h): the
// effects 128 to 169 of "Vorpane Sounds", the music 1000 (opening) and 1001
// (loop) of "Vorpane Music", and the Void Ward pack's own effects and music.
#pragma once
#include <vector>

#include "demo_download.h"
#include "wr_sound.h"

struct DemoSound {
  int id;
  const char* what;  // the game's events that play it
  WrSound sound;
};

std::vector<DemoSound> demo_effects();            // 128..169 in order
std::vector<DemoSound> demo_music();              // 1000, 1001
std::vector<DemoSound> demo_voidward_effects();
std::vector<DemoSound> demo_voidward_music();     // 1000, 1001

void demo_sound_add(DemoForks* forks);
