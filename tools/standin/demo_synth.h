// A small synthesizer for the stand-in download's sounds and music: tones
// with pitch sweeps, vibrato and envelopes on band-limited waveforms or
// noise, a resonant filter, echo and a room reverb, mixed in floating point
// and turned into 8-bit unsigned samples at the end. Noise comes from a
// generator of its own with a fixed seed, so every run gives the same bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "wr_bytes.h"

enum SynthShape { SYN_SINE, SYN_TRIANGLE, SYN_SAW, SYN_PULSE, SYN_NOISE };

// One tone: everything in seconds and hertz.
struct SynthTone {
  double start = 0, length = 0.1;
  SynthShape shape = SYN_SINE;
  double duty = 0.5;                  // pulse width, 0..1
  double f0 = 440, f1 = 0;            // f1 > 0: an exponential glide from f0 to f1;
                                      // noise takes a new value at this rate (0: every sample)
  double glide = 1;                   // the glide's time warp: > 1 slow start, < 1 fast start
  double vib_rate = 0, vib_depth = 0; // vibrato in hertz and semitones
  double attack = 0.003, release = 0.01;
  double decay = 0;                   // > 0: exponential fall, this time per e-fold
  double amp = 1;
  double lp0 = 0, lp1 = 0;            // lowpass cutoff from lp0 to lp1 (0: none)
  double hp = 0;                      // highpass cutoff (0: none)
  double q = 0.7;                     // the filter's resonance
  double tremolo = 0;                 // amplitude tremolo rate (0: none), depth one half
};

struct SynthBuffer {
  double rate = 22254.5454;
  std::vector<double> s;
  uint32_t noise = 0x2545F491;        // the noise generator's state
};

SynthBuffer synth_buffer(double rate, double seconds);
void synth_tone(SynthBuffer* b, const SynthTone& t);
// A tone of this shape, time span, pitch and level, everything else at its defaults.
SynthTone synth_make_tone(SynthShape shape, double start, double length, double hz, double amp);
// Equal temperament: note 69 is A4 at 440 Hz.
double synth_note_hz(double note);

// Effects on the whole buffer.
void synth_echo(SynthBuffer* b, double delay, double feedback, double mix);
void synth_reverb(SynthBuffer* b, double room, double mix);
void synth_lowpass(SynthBuffer* b, double cutoff);
void synth_highpass(SynthBuffer* b, double cutoff);
void synth_saturate(SynthBuffer* b, double drive);  // soft clipping
void synth_fade_out(SynthBuffer* b, double seconds);
// Scales to the given peak (1 is full scale). A highpass at a few hertz
// before it takes out the offset that narrow pulses leave, without the
// jump at the start that subtracting the mean would make.
void synth_normalize(SynthBuffer* b, double peak);
// Drops the end that 8 bits no longer tell from silence (a step or less).
void synth_trim(SynthBuffer* b);

// 8-bit unsigned samples, 128 silence; values beyond full scale clip.
WrBytes synth_to_u8(const SynthBuffer& b);
