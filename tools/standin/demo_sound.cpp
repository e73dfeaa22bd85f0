// Each effect is a few tones (demo_synth.h) shaped for its event: short and
// soft for what the player hears all the time (the shot, the tally tick),
// longer and fuller for what ends or crowns a moment (the death, the wave's
// end, the game over). Every effect is scaled to its own peak so that their
// loudness sits together, then cut where it falls silent.
#include "demo_sound.h"

#include <algorithm>
#include <cmath>

#include "demo_music.h"
#include "demo_synth.h"

namespace {

constexpr double HZ_22K = 22255;  // what the 22254.5454 Hz header plays at
// The sound's rate flag comes out as the 11 kHz one only when the buffer's rate equals this value
// exactly; any other rate is written as the 22 kHz one.
constexpr double HZ_11K = 11025;

// Note numbers run twelve to the octave, as the chord comments show: 76 is E5 and 88 is E6.
double note(double n) { return synth_note_hz(n); }

// A tone built at f0 whose end frequency f1 is set afterwards, so every caller gets a sweep from
// f0 to f1 without repeating the two steps.
SynthTone glide(SynthShape shape, double start, double length, double f0, double f1, double amp) {
  SynthTone t = synth_make_tone(shape, start, length, f0, amp);
  t.f1 = f1;
  return t;
}

// A struck tone with a few partials: chimes, bells, coins.
void bell(SynthBuffer* b, double start, double hz, double amp, double decay, double bright = 0.3) {
  // Partials at 1, 2 and 3.01 times the base, weighted 1, bright and 0.4 × bright. For example
  // bright 0.3 gives weights 1, 0.3 and 0.12. Any partial above 0.45 of the buffer's rate is
  // skipped: at 22255 Hz the limit is about 10015 Hz, so C7 (about 2093 Hz) keeps all three
  // partials, but at 11025 Hz its third partial (about 6300 Hz) is dropped.
  static const double RATIO[3] = {1.0, 2.0, 3.01};
  const double weight[3] = {1.0, bright, bright * 0.4};
  for (int i = 0; i < 3; i++) {
    if (hz * RATIO[i] > b->rate * 0.45) continue;
    // Each partial lasts six times the decay. Its decay is divided by its ratio, so with decay
    // 0.08 the partials fall with 0.08, 0.04 and about 0.027, and the struck note dulls as it
    // fades.
    SynthTone t = synth_make_tone(SYN_SINE, start, decay * 6, hz * RATIO[i], amp * weight[i]);
    t.decay = decay / RATIO[i];
    t.attack = 0.001;
    synth_tone(b, t);
  }
}

// A burst of noise through a falling lowpass: the body of every explosion.
void burst(SynthBuffer* b, double start, double length, double hold_hz, double lp0, double lp1,
           double decay, double amp) {
  // Here the frequency argument is the hold rate of the noise. The lowpass falls from lp0 to lp1
  // over the burst, which darkens it as it dies.
  SynthTone n = synth_make_tone(SYN_NOISE, start, length, hold_hz, amp);
  n.lp0 = lp0;
  n.lp1 = lp1;
  n.decay = decay;
  n.attack = 0.001;
  synth_tone(b, n);
}

// ---- the effects ------------------------------------------------------------

void flash(SynthBuffer* b) {  // 128
  // A one-second noise swell whose lowpass opens from 500 to 6000 Hz under a slow attack, with a
  // four-note bell arpeggio on top starting 0.05 s in and 0.09 s apart.
  SynthTone whoosh = synth_make_tone(SYN_NOISE, 0, 1.0, 0, 0.45);
  whoosh.lp0 = 500;
  whoosh.lp1 = 6000;
  whoosh.q = 1.6;
  whoosh.attack = 0.35;
  whoosh.release = 0.5;
  synth_tone(b, whoosh);
  const double chord[4] = {76, 81, 85, 88};  // E5 A5 C#6 E6
  for (int i = 0; i < 4; i++) bell(b, 0.05 + 0.09 * i, note(chord[i]), 0.3, 0.3, 0.25);
  synth_reverb(b, 0.6, 0.35);
  // The screens wait for it after their fades: about a second in all.
  b->s.resize((size_t)(1.15 * b->rate), 0.0);
  synth_fade_out(b, 0.35);
}

void shroom_hit(SynthBuffer* b) {  // 129
  // A quick falling triangle plus 20 ms of highpassed noise, so the hit has both pitch and click
  // while staying short.
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.07, 700, 320, 0.8);
  t.decay = 0.02;
  t.attack = 0.0005;
  synth_tone(b, t);
  SynthTone n = synth_make_tone(SYN_NOISE, 0, 0.02, 0, 0.3);
  n.hp = 2500;
  n.decay = 0.005;
  n.attack = 0;
  synth_tone(b, n);
}

void splat(SynthBuffer* b) {  // 130
  // Resonant noise whose lowpass falls from 2600 to 250 Hz, over a sine body dropping from 190 to
  // 60 Hz.
  SynthTone n = synth_make_tone(SYN_NOISE, 0, 0.2, 0, 0.8);
  n.lp0 = 2600;
  n.lp1 = 250;
  n.q = 3.5;
  n.decay = 0.06;
  n.attack = 0.001;
  synth_tone(b, n);
  SynthTone body = glide(SYN_SINE, 0, 0.15, 190, 60, 0.7);
  body.decay = 0.05;
  synth_tone(b, body);
}

void regrow(SynthBuffer* b) {  // 131
  // The second, quieter bell enters 15 ms later, close enough to fuse with the first into one
  // glint.
  bell(b, 0, note(88), 0.7, 0.03, 0.4);  // E6
  bell(b, 0.015, note(95), 0.3, 0.025, 0.2);
}

void death(SynthBuffer* b) {  // 132
  // The noise burst is the loudest layer at full amplitude. The boom and the saw whine are mixed
  // under it, then the three are saturated together before the reverb is added.
  burst(b, 0, 1.6, 4000, 3500, 180, 0.45, 1.0);
  // The boom stays above what small speakers drop, and under the noise.
  SynthTone boom = glide(SYN_SINE, 0, 1.0, 110, 40, 0.6);
  boom.decay = 0.3;
  boom.glide = 0.5;
  synth_tone(b, boom);
  SynthTone whine = glide(SYN_SAW, 0.02, 0.9, 900, 90, 0.22);
  whine.lp0 = 2500;
  whine.decay = 0.35;
  synth_tone(b, whine);
  synth_saturate(b, 1.6);
  synth_reverb(b, 0.5, 0.25);
}

void shot(SynthBuffer* b) {  // 133
  // A quarter-duty pulse diving from 1900 to 320 Hz in 0.11 s. It is kept this short because it
  // plays with every shot.
  SynthTone t = glide(SYN_PULSE, 0, 0.11, 1900, 320, 0.7);
  t.duty = 0.25;
  t.glide = 0.55;
  t.decay = 0.045;
  t.lp0 = 6000;
  t.attack = 0.0005;
  synth_tone(b, t);
}

void clink(SynthBuffer* b) {  // 134
  // Two bells 55 ms apart, the second quieter and duller.
  bell(b, 0, note(96), 0.6, 0.035, 0.2);     // C7
  bell(b, 0.055, note(103), 0.35, 0.03, 0.1);  // G7
}

void extra_life(SynthBuffer* b) {  // 135
  // Four rising notes 0.07 s apart, then from 0.28 s a trill that alternates 93 and 88 every 0.05
  // s. A closing bell comes at 0.48 s, just as the trill ends, and the echo repeats the whole
  // figure.
  const double up[4] = {81, 85, 88, 93};  // A5 C#6 E6 A6
  for (int i = 0; i < 4; i++) {
    SynthTone t = synth_make_tone(SYN_PULSE, 0.07 * i, 0.09, note(up[i]), 0.45);
    t.release = 0.02;
    t.lp0 = 7000;
    synth_tone(b, t);
  }
  for (int i = 0; i < 4; i++) {
    SynthTone t = synth_make_tone(SYN_PULSE, 0.28 + 0.05 * i, 0.05, note(i % 2 ? 88 : 93), 0.35);
    t.duty = 0.25;
    t.release = 0.015;
    t.lp0 = 7000;
    synth_tone(b, t);
  }
  bell(b, 0.48, note(93), 0.35, 0.15, 0.2);
  synth_echo(b, 0.09, 0.3, 0.3);
}

void coin_collected(SynthBuffer* b) {  // 136
  // Three bells 45 ms apart, each a little longer in decay than the one before, so the last one
  // rings on.
  bell(b, 0, note(84), 0.45, 0.08, 0.3);      // C6
  bell(b, 0.045, note(91), 0.45, 0.1, 0.3);   // G6
  bell(b, 0.09, note(96), 0.4, 0.14, 0.2);    // C7
}

void flea_killed(SynthBuffer* b) {  // 137
  // Rises where most hits fall: 220 to 1300 Hz. A noise burst then comes at 0.12 s, as the rise
  // ends.
  SynthTone t = glide(SYN_PULSE, 0, 0.14, 220, 1300, 0.6);
  t.duty = 0.25;
  t.glide = 0.7;
  t.release = 0.03;
  t.lp0 = 5000;
  synth_tone(b, t);
  burst(b, 0.12, 0.18, 0, 5000, 600, 0.05, 0.45);
}

void bonk(SynthBuffer* b) {  // 138
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.12, 240, 120, 0.9);
  t.decay = 0.045;
  t.lp0 = 1800;
  synth_tone(b, t);
}

void pause(SynthBuffer* b) {  // 139
  // A falling fourth, E5 to B4, with the second bell 0.16 s later and decaying longer.
  bell(b, 0, note(76), 0.5, 0.22, 0.15);    // E5
  bell(b, 0.16, note(71), 0.5, 0.3, 0.15);  // B4
  synth_reverb(b, 0.5, 0.3);
}

void flea_falls(SynthBuffer* b) {  // 140
  // A sine falling from 2400 to 450 Hz, with a fast 22 Hz vibrato that gives the fall its flutter.
  SynthTone t = glide(SYN_SINE, 0, 0.6, 2400, 450, 0.6);
  t.glide = 1.4;
  t.vib_rate = 22;
  t.vib_depth = 0.3;
  t.attack = 0.01;
  t.release = 0.1;
  synth_tone(b, t);
}

void crunch(SynthBuffer* b) {  // 141
  // Noise held at a rate gliding from 3200 to 900 Hz. The 45 Hz tremolo chops it into a grinding
  // texture.
  SynthTone n = glide(SYN_NOISE, 0, 0.2, 3200, 900, 0.9);
  n.lp0 = 2600;
  n.tremolo = 45;
  n.decay = 0.07;
  n.attack = 0.001;
  synth_tone(b, n);
}

void chomp(SynthBuffer* b) {  // 142
  // Two bites 0.1 s apart. The second burst is quieter (0.8 then 0.6), and each bite has its own
  // falling sine under it.
  for (int i = 0; i < 2; i++) {
    burst(b, 0.1 * i, 0.09, 2200, 2000, 500, 0.03, 0.8 - 0.2 * i);
    SynthTone low = glide(SYN_SINE, 0.1 * i, 0.08, 170, 90, 0.5);
    low.decay = 0.03;
    synth_tone(b, low);
  }
}

void title_theme(SynthBuffer* b) {  // 143
  *b = demo_music_title_theme(b->rate);
}

void fanfare(SynthBuffer* b) {  // 144
  // The arpeggio's last note ends at 0.37 s. The held chord and bass start at 0.38 s, and the
  // chord's voices alternate between quarter and half duty so they do not blend into one tone.
  const double up[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; i++) {
    SynthTone t = synth_make_tone(SYN_PULSE, 0.09 * i, 0.1, note(up[i]), 0.35);
    t.duty = 0.25;
    t.release = 0.02;
    t.lp0 = 6000;
    synth_tone(b, t);
  }
  for (int i = 0; i < 4; i++) {
    SynthTone t = synth_make_tone(SYN_PULSE, 0.38, 1.3, note(up[i]), 0.2);
    t.duty = i % 2 ? 0.5 : 0.25;
    t.lp0 = 3500;
    t.lp1 = 1200;
    t.vib_rate = 5.5;
    t.vib_depth = 0.1;
    t.attack = 0.01;
    t.release = 0.5;
    synth_tone(b, t);
  }
  SynthTone bass = synth_make_tone(SYN_TRIANGLE, 0.38, 1.3, note(48), 0.45);
  bass.release = 0.5;
  synth_tone(b, bass);
  bell(b, 0.38, note(96), 0.2, 0.3, 0.2);
  synth_reverb(b, 0.6, 0.3);
}

void regrow_after_death(SynthBuffer* b) {  // 145
  const double down[4] = {76, 74, 72, 69};  // E5 D5 C5 A4
  for (int i = 0; i < 4; i++) {
    // The fourth note is the one held: it lasts 0.9 s instead of 0.2 s, with vibrato and a 0.5 s
    // release. The low A enters at 0.54 s, under that same note.
    SynthTone t = synth_make_tone(SYN_TRIANGLE, 0.18 * i, i == 3 ? 0.9 : 0.2, note(down[i]), 0.6);
    t.vib_rate = 5;
    t.vib_depth = i == 3 ? 0.15 : 0;
    t.release = i == 3 ? 0.5 : 0.04;
    synth_tone(b, t);
    // Each triangle note is doubled by a quiet lowpassed pulse copy that shares its timing and
    // pitch.
    SynthTone p = t;
    p.shape = SYN_PULSE;
    p.amp = 0.15;
    p.lp0 = 2000;
    synth_tone(b, p);
  }
  SynthTone low = synth_make_tone(SYN_TRIANGLE, 0.54, 0.9, note(45), 0.4);
  low.release = 0.5;
  low.attack = 0.05;
  synth_tone(b, low);
  synth_reverb(b, 0.6, 0.3);
}

void scorpion_hit(SynthBuffer* b) {  // 146
  // A saw falling from 950 to 240 Hz with a fast, deep 30 Hz vibrato, plus a noise burst at the
  // same start.
  SynthTone t = glide(SYN_SAW, 0, 0.4, 950, 240, 0.5);
  t.lp0 = 4000;
  t.lp1 = 800;
  t.vib_rate = 30;
  t.vib_depth = 1.0;
  t.decay = 0.15;
  synth_tone(b, t);
  burst(b, 0, 0.25, 0, 3000, 300, 0.07, 0.6);
}

void scorpion_warning(SynthBuffer* b) {  // 147
  for (int i = 0; i < 8; i++) {
    // Eight 62.5 ms beeps alternating 880 and 660 Hz. The whole warning lasts 0.5 s.
    SynthTone t = synth_make_tone(SYN_PULSE, 0.0625 * i, 0.0625, i % 2 ? 660 : 880, 0.5);
    t.lp0 = 2600;
    t.attack = 0.002;
    t.release = 0.004;
    synth_tone(b, t);
  }
}

void gone(SynthBuffer* b) {  // 148
  // A falling sine doubled by a quieter triangle copy with the same glide and decay.
  SynthTone t = glide(SYN_SINE, 0, 0.45, 660, 200, 0.7);
  t.decay = 0.16;
  t.glide = 0.8;
  synth_tone(b, t);
  SynthTone o = t;
  o.shape = SYN_TRIANGLE;
  o.amp = 0.25;
  synth_tone(b, o);
}

void uprooted(SynthBuffer* b) {  // 149
  // A rising sweep, 200 to 820 Hz, with wide vibrato.
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.4, 200, 820, 0.8);
  t.glide = 0.6;
  t.vib_rate = 12;
  t.vib_depth = 1.0;
  t.decay = 0.22;
  synth_tone(b, t);
}

void game_over(SynthBuffer* b) {  // 150
  const double line[4] = {76, 72, 69, 68};  // E5 C5 A4 G#4
  for (int i = 0; i < 4; i++) {
    // Four notes 0.32 s apart, each 0.3 s long, so a 20 ms gap separates them. The held last note
    // starts at 1.28 s, which is four steps.
    SynthTone t = synth_make_tone(SYN_SAW, 0.32 * i, 0.3, note(line[i]), 0.4);
    t.lp0 = 2400;
    t.lp1 = 700;
    t.q = 1.5;
    t.release = 0.05;
    synth_tone(b, t);
  }
  SynthTone last = synth_make_tone(SYN_SAW, 1.28, 1.8, note(69), 0.4);
  // The held A sags by three tenths of a semitone over its length.
  last.f1 = note(68.7);
  last.glide = 3;
  last.lp0 = 2000;
  last.lp1 = 500;
  last.q = 1.5;
  last.vib_rate = 5;
  last.vib_depth = 0.2;
  last.release = 1.0;
  synth_tone(b, last);
  for (double n : {45.0, 52.0, 57.0}) {  // A2 E3 A3 under it
    SynthTone pad = synth_make_tone(SYN_TRIANGLE, 1.28, 1.8, note(n), 0.25);
    pad.attack = 0.05;
    pad.release = 1.0;
    synth_tone(b, pad);
  }
  synth_reverb(b, 0.7, 0.3);
}

void multiplier(SynthBuffer* b) {  // 151
  const double stab[3] = {79, 83, 86};  // G5 B5 D6
  for (int i = 0; i < 3; i++) {
    // Three short stabs 0.05 s apart, then a held G6 with tremolo from 0.15 s, right after the
    // last stab.
    SynthTone t = synth_make_tone(SYN_PULSE, 0.05 * i, 0.08, note(stab[i]), 0.4);
    t.duty = 0.25;
    t.release = 0.02;
    synth_tone(b, t);
  }
  SynthTone top = synth_make_tone(SYN_PULSE, 0.15, 0.45, note(91), 0.4);  // G6
  top.duty = 0.5;
  top.tremolo = 14;
  top.lp0 = 6000;
  top.release = 0.25;
  synth_tone(b, top);
}

void alert(SynthBuffer* b) {  // 152
  // A quarter-duty pulse rising a fifth, from 440 to 660 Hz, with a deep 16 Hz vibrato.
  SynthTone t = glide(SYN_PULSE, 0, 0.42, 440, 660, 0.55);
  t.duty = 0.25;
  t.vib_rate = 16;
  t.vib_depth = 2;
  t.lp0 = 3500;
  t.release = 0.1;
  synth_tone(b, t);
}

void psychedelic_appears(SynthBuffer* b) {  // 153
  const double hz[3] = {523.25, 659.26, 783.99};
  const double vib[3] = {6, 7.3, 9.1};
  for (int i = 0; i < 3; i++) {
    // Three sines 0.05 s apart, each with its own vibrato rate, so their wobbles drift against
    // each other.
    SynthTone t = synth_make_tone(SYN_SINE, 0.05 * i, 0.8, hz[i], 0.35);
    t.vib_rate = vib[i];
    t.vib_depth = 3;
    t.attack = 0.05;
    t.release = 0.35;
    synth_tone(b, t);
  }
  synth_reverb(b, 0.7, 0.35);
}

void tile_appears(SynthBuffer* b) {  // 154
  // A rising fifth, A5 then E6, 0.12 s apart. The echo's delay is also 0.12 s, so each repeat
  // falls on the next note's spacing.
  bell(b, 0, note(81), 0.5, 0.15, 0.3);     // A5
  bell(b, 0.12, note(88), 0.5, 0.18, 0.3);  // E6
  synth_echo(b, 0.12, 0.3, 0.35);
}

void ricochet(SynthBuffer* b) {  // 155
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.55, 3600, 1100, 0.6);
  t.glide = 0.4;
  t.vib_rate = 35;
  t.vib_depth = 0.4;
  t.decay = 0.2;
  synth_tone(b, t);
  burst(b, 0, 0.03, 0, 8000, 4000, 0.008, 0.5);
}

void ta_da(SynthBuffer* b) {  // 156
  const double up[5] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  for (int i = 0; i < 5; i++) {
    // Five notes 0.06 s apart. Only the last is long (0.5 s) and decays; the others are 0.08 s
    // blips.
    SynthTone t = synth_make_tone(SYN_PULSE, 0.06 * i, i == 4 ? 0.5 : 0.08, note(up[i]), 0.45);
    t.duty = 0.25;
    t.lp0 = 6000;
    t.decay = i == 4 ? 0.25 : 0;
    t.release = 0.02;
    synth_tone(b, t);
  }
  synth_echo(b, 0.12, 0.3, 0.3);
}

void ting(SynthBuffer* b) {  // 157
  // A single high bell, dull and short, for a sound heard often.
  bell(b, 0, note(100), 0.6, 0.04, 0.15);  // E7
}

void boing(SynthBuffer* b) {  // 158
  // A triangle falling an octave with wobbly 25 Hz vibrato.
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.2, 320, 160, 0.8);
  t.vib_rate = 25;
  t.vib_depth = 2;
  t.decay = 0.07;
  synth_tone(b, t);
}

void tick(SynthBuffer* b) {  // 159
  // An eighth-duty pulse at 1760 Hz with a 14 ms decay, short enough to repeat quickly while the
  // bonus counts.
  SynthTone t = synth_make_tone(SYN_PULSE, 0, 0.05, 1760, 0.5);
  t.duty = 0.125;
  t.decay = 0.014;
  t.attack = 0.0005;
  t.lp0 = 7000;
  synth_tone(b, t);
}

void plop(SynthBuffer* b) {  // 160
  // A sine rising from 380 to 950 Hz, the reverse of the falling hits.
  SynthTone t = glide(SYN_SINE, 0, 0.12, 380, 950, 0.8);
  t.glide = 0.6;
  t.decay = 0.04;
  synth_tone(b, t);
}

void ufo(SynthBuffer* b) {  // 161
  // Two sines in no simple ratio (700 and 1050 Hz), each with its own vibrato rate. The upper one
  // also has a tremolo, which keeps the hum restless.
  SynthTone a = synth_make_tone(SYN_SINE, 0, 1.0, 700, 0.45);
  a.vib_rate = 9;
  a.vib_depth = 4;
  a.attack = 0.1;
  a.release = 0.35;
  synth_tone(b, a);
  SynthTone c = synth_make_tone(SYN_TRIANGLE, 0, 1.0, 1050, 0.2);
  c.vib_rate = 11;
  c.vib_depth = 3;
  c.attack = 0.1;
  c.release = 0.35;
  c.tremolo = 18;
  synth_tone(b, c);
}

void blast(SynthBuffer* b) {  // 162
  // The same recipe as the death, made smaller: a shorter burst and a sine drop from 110 to 38 Hz,
  // then lighter saturation and no reverb.
  burst(b, 0, 0.45, 2500, 2600, 200, 0.12, 0.9);
  SynthTone low = glide(SYN_SINE, 0, 0.3, 110, 38, 0.8);
  low.decay = 0.09;
  synth_tone(b, low);
  synth_saturate(b, 1.4);
}

void swoop_up(SynthBuffer* b) {  // 163
  // A rising sine, plus noise whose lowpass opens from 1200 to 6000 Hz, so both parts climb
  // together.
  SynthTone t = glide(SYN_SINE, 0, 0.35, 600, 2000, 0.6);
  t.glide = 0.7;
  t.decay = 0.15;
  synth_tone(b, t);
  SynthTone n = synth_make_tone(SYN_NOISE, 0, 0.3, 0, 0.25);
  n.lp0 = 1200;
  n.lp1 = 6000;
  n.q = 1.5;
  n.attack = 0.08;
  n.release = 0.15;
  synth_tone(b, n);
}

void boink(SynthBuffer* b) {  // 164
  // A short triangle rising from 500 to 900 Hz.
  SynthTone t = glide(SYN_TRIANGLE, 0, 0.15, 500, 900, 0.8);
  t.decay = 0.05;
  synth_tone(b, t);
}

void swish(SynthBuffer* b) {  // 165
  // Only noise: a resonant lowpass opening from 700 to 4500 Hz with a soft attack and release.
  SynthTone n = synth_make_tone(SYN_NOISE, 0, 0.35, 0, 0.8);
  n.lp0 = 700;
  n.lp1 = 4500;
  n.q = 2.2;
  n.attack = 0.1;
  n.release = 0.2;
  synth_tone(b, n);
}

void psychedelic_shot(SynthBuffer* b) {  // 166
  // Two saws a fifth apart (ratios 1 and 1.5), each sweeping four octaves, 110 to 1760 Hz at the
  // base.
  for (double ratio : {1.0, 1.5}) {
    SynthTone t = glide(SYN_SAW, 0, 1.0, 110 * ratio, 1760 * ratio, 0.3);
    t.lp0 = 600;
    t.lp1 = 6000;
    t.q = 2;
    t.vib_rate = 7;
    t.vib_depth = 1;
    t.release = 0.3;
    synth_tone(b, t);
  }
  synth_echo(b, 0.11, 0.35, 0.35);
}

void machine_gun(SynthBuffer* b) {  // 167
  // A short noise crack with a pulse thump, kept brief so rapid fire does not smear.
  burst(b, 0, 0.09, 0, 3200, 700, 0.025, 0.7);
  SynthTone thump = glide(SYN_PULSE, 0, 0.06, 230, 80, 0.5);
  thump.decay = 0.02;
  thump.lp0 = 1500;
  synth_tone(b, thump);
}

// The weapon-running-out warning repeats whenever it has ended, so its
// silence is part of it: a short beep, then a pause before the next one.
void weapon_warning(SynthBuffer* b) {  // 168
  // Two beeps, the second higher and starting as the first ends at 0.1 s.
  SynthTone t = synth_make_tone(SYN_PULSE, 0, 0.1, 1480, 0.5);
  t.lp0 = 5000;
  t.release = 0.02;
  synth_tone(b, t);
  SynthTone t2 = synth_make_tone(SYN_PULSE, 0.1, 0.08, 1975, 0.4);
  t2.lp0 = 5000;
  t2.release = 0.02;
  synth_tone(b, t2);
  // At 22255 Hz this leaves 8011 samples, or 0.36 s. The beeps end at 0.18 s, so half of it is
  // silence, and keep_tail stops the trim from removing that silence.
  b->s.resize((size_t)(0.36 * b->rate), 0.0);
}

void poisoned(SynthBuffer* b) {  // 169
  // An eighth-duty pulse falling from 520 to 240 Hz with a slow, wide vibrato that makes it
  // queasy.
  SynthTone t = glide(SYN_PULSE, 0, 0.5, 520, 240, 0.55);
  t.duty = 0.125;
  t.vib_rate = 8;
  t.vib_depth = 1.5;
  t.lp0 = 1600;
  t.release = 0.15;
  synth_tone(b, t);
}

// One row per effect: its resource id, a note of where it is heard, the function that draws it,
// its rate, its target level, its 'snd ' format, and whether trailing silence must survive the
// trim.
struct EffectSpec {
  int id;
  const char* what;
  void (*make)(SynthBuffer*);
  double hz;     // 22255 or 11025
  double level;  // the loudest 50 ms, RMS in dB of full scale
  int format;    // 1 or 2
  bool keep_tail;
};

// Levels: -15 dB for what sounds all the time (shots, ticks, clinks),
// -13 dB for events of play, -11 dB for jingles and explosions; the music
// sits below all of them.
// Sounds a little lower or fewer bits of detail come at 11025 Hz; a third
// of them are written in the second 'snd ' format and some with the sound
// command, as the old machine's tools did.
const EffectSpec EFFECTS[] = {
    {128, "the white flash between screens", flash, HZ_22K, -11, 1, false},
    {129, "a shot hits a mushroom; a flying icon lands", shroom_hit, HZ_22K, -15, 1, false},
    {130, "a segment is shot; menu keys; a tab is chosen", splat, HZ_22K, -13, 2, false},
    {131, "a mushroom regrows in the restore", regrow, HZ_22K, -15, 1, false},
    {132, "the shooter dies", death, HZ_11K, -11, 1, false},
    {133, "a shot is fired", shot, HZ_22K, -15, 2, false},
    {134, "coins drop; a selector clicks", clink, HZ_22K, -15, 1, false},
    {135, "an extra life; the about box opens", extra_life, HZ_22K, -11, 1, false},
    {136, "a coin is collected", coin_collected, HZ_22K, -13, 2, false},
    {137, "a flea is killed", flea_killed, HZ_22K, -13, 1, false},
    {138, "a flea is hit; a miss or a wrong key", bonk, HZ_22K, -15, 1, false},
    {139, "the game pauses", pause, HZ_22K, -11, 2, false},
    {140, "a flea falls in", flea_falls, HZ_22K, -13, 1, false},
    {141, "a trapped head clears mushrooms; the scorpion eats", crunch, HZ_11K, -13, 1, false},
    {142, "the scorpion eats a mushroom", chomp, HZ_11K, -13, 2, false},
    {143, "the title theme of the intro", title_theme, HZ_22K, -11, 1, false},
    {144, "the maker's logo; the wave is cleared", fanfare, HZ_22K, -11, 1, false},
    {145, "the field regrows after a death", regrow_after_death, HZ_22K, -11, 2, false},
    {146, "a scorpion is hit", scorpion_hit, HZ_22K, -13, 1, false},
    {147, "a scorpion is coming", scorpion_warning, HZ_22K, -13, 1, false},
    {148, "something times out or leaves", gone, HZ_22K, -13, 2, false},
    {149, "a mushroom is uprooted", uprooted, HZ_22K, -13, 1, false},
    {150, "game over", game_over, HZ_22K, -11, 1, false},
    {151, "a multiplier tile is shot", multiplier, HZ_22K, -11, 2, false},
    {152, "a new head comes in", alert, HZ_22K, -13, 1, false},
    {153, "a psychedelic mushroom appears", psychedelic_appears, HZ_22K, -11, 1, false},
    {154, "a multiplier tile appears", tile_appears, HZ_22K, -11, 2, false},
    {155, "a ricochet", ricochet, HZ_22K, -13, 1, false},
    {156, "the wave ends; a UFO is hit; an option is on", ta_da, HZ_22K, -11, 1, false},
    {157, "a coin bounces or is shot", ting, HZ_22K, -15, 2, false},
    {158, "a flea bounces", boing, HZ_22K, -13, 1, false},
    {159, "the shield takes a hit; the bonus counts up", tick, HZ_22K, -15, 1, false},
    {160, "a mushroom appears or is poisoned", plop, HZ_22K, -15, 2, false},
    {161, "a UFO arrives", ufo, HZ_11K, -11, 1, false},
    {162, "a mushroom is blasted", blast, HZ_11K, -11, 1, false},
    {163, "a gecko is hit; a dialog opens", swoop_up, HZ_22K, -13, 2, false},
    {164, "an uprooted mushroom is knocked up", boink, HZ_22K, -15, 1, false},
    {165, "a gecko comes; a page turns", swish, HZ_22K, -13, 1, false},
    {166, "a psychedelic mushroom is shot", psychedelic_shot, HZ_22K, -11, 2, false},
    {167, "the machine gun fires", machine_gun, HZ_22K, -15, 1, false},
    {168, "a weapon is running out", weapon_warning, HZ_22K, -13, 1, true},
    {169, "the centipede is poisoned", poisoned, HZ_22K, -13, 2, false},
};

// Scales the sound so that its loudest 50 ms reach the level, but never
// beyond 0.9 of full scale at its peak.
void set_level(SynthBuffer* b, double level_db) {
  // The 15 Hz highpass is applied before the level is measured, so any offset below that cannot
  // count as loudness.
  synth_highpass(b, 15);
  synth_normalize(b, 1.0);
  // The window is 1112 samples at 22255 Hz and 551 at 11025 Hz.
  size_t window = (size_t)(0.05 * b->rate);
  double sum = 0, loudest = 0;
  // A running sum of squares over the last window. Before a full window has passed, the sum is
  // divided by the samples seen so far, so a short sound is still measured as a mean. loudest ends
  // as the highest mean square.
  for (size_t i = 0; i < b->s.size(); i++) {
    sum += b->s[i] * b->s[i];
    if (i >= window) sum -= b->s[i - window] * b->s[i - window];
    loudest = std::max(loudest, sum / (double)std::min(i + 1, window));
  }
  // For example, at -13 dB the target RMS is about 0.224. If the loudest mean square is 0.1 (RMS
  // about 0.316), the gain is about 0.71. The 1e-12 floor keeps silence from dividing by zero; its
  // huge gain is then capped, and zeros stay zero.
  double gain = std::pow(10.0, level_db / 20) / std::sqrt(std::max(loudest, 1e-12));
  for (double& v : b->s) v *= std::min(gain, 0.9);
}

// The level is set before the trim, so the measurement sees the whole sound. The trim is skipped
// only when keep_tail is set.
WrSound to_snd(SynthBuffer* b, double level_db, int format, bool keep_tail, int command) {
  set_level(b, level_db);
  if (!keep_tail) synth_trim(b);
  WrSound s;
  s.format = format;
  s.command = command;
  s.rate = b->rate == HZ_11K ? WR_RATE_11K : WR_RATE_22K;
  s.samples = synth_to_u8(*b);
  return s;
}

DemoSound make_effect(const EffectSpec& e, uint32_t seed) {
  // The buffer starts empty at the effect's rate. Seeding its noise from the id makes every build
  // give the same samples, while each effect still gets different noise.
  SynthBuffer b = synth_buffer(e.hz, 0);
  b.noise = seed;
  e.make(&b);
  // Every fourth sound names its header with the sound command.
  int command = e.id % 4 == 1 ? 0x8050 : 0x8051;
  return {e.id, e.what, to_snd(&b, e.level, e.format, e.keep_tail, command)};
}

// Music gets no set_level or trim, so the buffer keeps the length and level it was generated with.
// It is always written in format 1 at 22 kHz.
DemoSound music(int id, const char* what, const SynthBuffer& b) {
  WrSound s;
  s.format = 1;
  s.rate = WR_RATE_22K;
  s.samples = synth_to_u8(b);
  return {id, what, s};
}

// ---- the Void Ward pack: the same events, from somewhere colder --------------

void void_flash(SynthBuffer* b) {  // 128
  // Darker than flash: a lower, more resonant whoosh and a minor triad of bells with more reverb.
  // It is cut to 1.25 s instead of 1.15 s.
  SynthTone whoosh = synth_make_tone(SYN_NOISE, 0, 0.9, 0, 0.4);
  whoosh.lp0 = 300;
  whoosh.lp1 = 2500;
  whoosh.q = 2.5;
  whoosh.attack = 0.5;
  whoosh.release = 0.6;
  synth_tone(b, whoosh);
  const double chord[3] = {62, 65, 69};  // D4 F4 A4
  for (int i = 0; i < 3; i++) bell(b, 0.1 * i, note(chord[i]), 0.35, 0.4, 0.4);
  synth_reverb(b, 0.9, 0.45);
  b->s.resize((size_t)(1.25 * b->rate), 0.0);
  synth_fade_out(b, 0.45);
}

void void_splat(SynthBuffer* b) {  // 130
  // A resonant falling noise over a low D bell, with reverb that the splat in the main set does
  // not have.
  SynthTone n = synth_make_tone(SYN_NOISE, 0, 0.25, 0, 0.7);
  n.lp0 = 1500;
  n.lp1 = 150;
  n.q = 5;
  n.decay = 0.07;
  synth_tone(b, n);
  bell(b, 0, note(50), 0.5, 0.1, 0.5);
  synth_reverb(b, 0.7, 0.25);
}

void void_death(SynthBuffer* b) {  // 132
  // Longer and lower than death: a 2 s burst with a darker filter, and a boom falling from 70 to
  // 22 Hz. A slow sine falls under them with a gentle vibrato.
  burst(b, 0, 2.0, 1800, 1800, 90, 0.6, 0.8);
  SynthTone boom = glide(SYN_SINE, 0, 1.6, 70, 22, 1.0);
  boom.decay = 0.5;
  synth_tone(b, boom);
  SynthTone fall = glide(SYN_SINE, 0.05, 1.5, 1200, 60, 0.25);
  fall.vib_rate = 6;
  fall.vib_depth = 0.5;
  fall.decay = 0.5;
  synth_tone(b, fall);
  synth_saturate(b, 1.3);
  synth_reverb(b, 0.9, 0.4);
}

void void_shot(SynthBuffer* b) {  // 133
  // A sine zap doubled by a quiet lowpassed square, followed by a short echo.
  SynthTone t = glide(SYN_SINE, 0, 0.13, 1300, 180, 0.8);
  t.glide = 0.5;
  t.decay = 0.05;
  synth_tone(b, t);
  SynthTone edge = t;
  edge.shape = SYN_PULSE;
  edge.duty = 0.5;
  edge.lp0 = 2500;
  edge.amp = 0.2;
  synth_tone(b, edge);
  synth_echo(b, 0.07, 0.25, 0.3);
}

void void_fanfare(SynthBuffer* b) {  // 144
  const double line[4] = {62, 65, 69, 74};  // D4 F4 A4 D5
  // Bells 0.14 s apart. The pad chord enters at 0.56 s, after four steps, and its 66 in place of
  // the line's 65 is what turns the D minor of the bells into D major.
  for (int i = 0; i < 4; i++) bell(b, 0.14 * i, note(line[i]), 0.4, 0.5, 0.35);
  for (double n : {62.0, 66.0, 69.0, 74.0}) {  // resolving to D major
    SynthTone pad = synth_make_tone(SYN_SAW, 0.56, 1.4, note(n), 0.12);
    pad.lp0 = 1800;
    pad.lp1 = 600;
    pad.attack = 0.1;
    pad.release = 0.7;
    synth_tone(b, pad);
  }
  synth_reverb(b, 0.85, 0.4);
}

void void_blast(SynthBuffer* b) {  // 162
  // Like blast, but with a slower burst, a lower drop from 80 to 30 Hz, and added reverb.
  burst(b, 0, 0.6, 1500, 1500, 120, 0.16, 0.9);
  SynthTone low = glide(SYN_SINE, 0, 0.4, 80, 30, 0.9);
  low.decay = 0.13;
  synth_tone(b, low);
  synth_saturate(b, 1.3);
  synth_reverb(b, 0.7, 0.25);
}

// A second table at the same ids as the main table, for the six events that this pack sounds
// differently.
const EffectSpec VOID_EFFECTS[] = {
    {128, "the white flash between screens", void_flash, HZ_22K, -11, 1, false},
    {130, "a segment is shot", void_splat, HZ_22K, -13, 1, false},
    {132, "the shooter dies", void_death, HZ_11K, -11, 2, false},
    {133, "a shot is fired", void_shot, HZ_22K, -15, 1, false},
    {144, "the wave is cleared", void_fanfare, HZ_22K, -11, 1, false},
    {162, "a mushroom is blasted", void_blast, HZ_11K, -11, 2, false},
};

void add_sounds(std::vector<WrResource>* fork, const std::vector<DemoSound>& sounds) {
  // Each sound becomes a 'snd ' resource under its id, with an empty string and 0 in its last two
  // fields, in the order the vector holds them.
  for (const DemoSound& s : sounds) fork->push_back({"snd ", s.id, wr_snd(s.sound), "", 0});
}

}  // namespace

std::vector<DemoSound> demo_effects() {
  std::vector<DemoSound> out;
  // The seed is the constant XOR the id, so each effect's noise differs from every other's and
  // stays the same from build to build.
  for (const EffectSpec& e : EFFECTS) out.push_back(make_effect(e, 0x9E3779B9u ^ (uint32_t)e.id));
  return out;
}

std::vector<DemoSound> demo_voidward_effects() {
  std::vector<DemoSound> out;
  // A different constant than in demo_effects, so an id shared with the main table gets different
  // noise here.
  for (const EffectSpec& e : VOID_EFFECTS) out.push_back(make_effect(e, 0x7F4A7C15u ^ (uint32_t)e.id));
  return out;
}

std::vector<DemoSound> demo_music() {
  // Both music sets use ids 1000 and 1001. They go into separate forks in demo_sound_add, so the
  // ids do not meet in one fork.
  return {music(1000, "Vorpane Music: the opening", demo_music_main_start(HZ_22K)),
          music(1001, "Vorpane Music: the loop", demo_music_main_loop(HZ_22K))};
}

std::vector<DemoSound> demo_voidward_music() {
  return {music(1000, "Void Ward: the opening", demo_music_voidward_start(HZ_22K)),
          music(1001, "Void Ward: the loop", demo_music_voidward_loop(HZ_22K))};
}

void demo_sound_add(DemoForks* forks) {
  // Four separate forks: the main effects, the main music, and the pack's effects and music.
  // Within each fork, resources follow table order.
  add_sounds(&forks->sounds, demo_effects());
  add_sounds(&forks->music, demo_music());
  add_sounds(&forks->voidward_sounds, demo_voidward_effects());
  add_sounds(&forks->voidward_music, demo_voidward_music());
}
