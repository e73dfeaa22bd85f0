// The music of the stand-in download, written out as note patterns and
// played by the synthesizer of demo_synth.h: "Vorpane Music" (an opening
// piece and a loop in A minor), the title theme that the intro plays while
// the title picture cycles its colours, and the Void Ward pack's own music
// (an opening and a loop in D minor, slower and darker).
#pragma once
#include "demo_synth.h"

// Music and the title theme are made at this rate (the machine's 22 kHz).
SynthBuffer demo_music_main_start(double rate);
// The loop is seamless: what rings on at its end is carried over to its
// start, so playing it again and again gives no seam.
SynthBuffer demo_music_main_loop(double rate);
SynthBuffer demo_music_title_theme(double rate);
SynthBuffer demo_music_voidward_start(double rate);
SynthBuffer demo_music_voidward_loop(double rate);
