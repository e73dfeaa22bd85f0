/*
 * Renders tones sample by sample into a floating-point buffer, then reshapes the whole buffer with
 * effects before turning it into 8-bit bytes. synth_buffer sizes the buffer. Each synth_tone adds
 * its tone on top of what is already there, growing the buffer if the tone runs past the end. The
 * whole-buffer effects work in place, in the order they are called, and synth_to_u8 comes last.
 * Every tone draws from the buffer's own noise state, so the bytes depend on the order of the
 * synth_tone calls as well as on their arguments.
 */
#include "demo_synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// xorshift32: a fixed, portable sequence; -1..1.
double noise_next(uint32_t* state) {
  // Three shift-xor steps on the 32-bit state; a nonzero state stays nonzero. The return line maps
  // 0..2^32-1 onto -1 up to just under 1.
  uint32_t x = *state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  *state = x;
  return (double)x / 2147483648.0 - 1.0;
}

// The correction that takes the step out of a waveform's jump (PolyBLEP), so
// that saws and pulses do not alias into a hiss at these low sample rates.
double blep(double phase, double dt) {
  // Within one sample step after the jump at phase 0, a quadratic runs from -1 up to 0. In the
  // next branch, one step before the jump, it runs from 0 up to 1. The saw subtracts the result.
  if (phase < dt) {
    double t = phase / dt;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - dt) {
    double t = (phase - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A state-variable filter in its trapezoidal form: stable at any cutoff.
struct Svf {
  double ic1 = 0, ic2 = 0;
  double lowpass(double x, double cutoff, double q, double rate) {
    // Capping the cutoff at 0.45 of the rate keeps the tan argument below pi/2, so g stays finite.
    // At 22254.5454 Hz any cutoff above about 10015 Hz acts as 10015 Hz.
    double g = std::tan(PI * std::min(cutoff, rate * 0.45) / rate);
    // k is the damping: the default q of 0.7 gives k of about 1.43, and a larger q gives a sharper
    // resonant peak.
    double k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    // The two integrator states carry over between calls, so one Svf must serve one stream of
    // samples only.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
};

double glide_at(double f0, double f1, double warp, double u) {
  // If either end is zero or below, there is no glide and f0 holds. Otherwise, with f0 200, f1
  // 800, warp 2 and u 0.5, the result is 200·4^0.25 ≈ 283 Hz, so a warp above 1 lingers near f0.
  if (f1 <= 0 || f0 <= 0) return f0;
  return f0 * std::pow(f1 / f0, std::pow(std::clamp(u, 0.0, 1.0), warp));
}

}  // namespace

SynthTone synth_make_tone(SynthShape shape, double start, double length, double hz, double amp) {
  SynthTone t;
  t.shape = shape;
  t.start = start;
  t.length = length;
  t.f0 = hz;
  t.amp = amp;
  return t;
}

// Note 60 gives 440·2^(-0.75) ≈ 261.6 Hz.
double synth_note_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

SynthBuffer synth_buffer(double rate, double seconds) {
  SynthBuffer b;
  b.rate = rate;
  // Rounds up, so a fraction of a sample gets a whole one: 0.1 s at 22254.5454 Hz is 2226 samples.
  b.s.assign((size_t)std::ceil(seconds * rate), 0.0);
  return b;
}

void synth_tone(SynthBuffer* b, const SynthTone& t) {
  const double rate = b->rate;
  // Start and length are rounded to whole samples. A negative start, or a length that rounds to
  // zero, adds nothing and draws no noise.
  long first = std::lround(t.start * rate);
  long count = std::lround(t.length * rate);
  if (first < 0 || count <= 0) return;
  if ((size_t)(first + count) > b->s.size()) b->s.resize((size_t)(first + count), 0.0);
  // held is drawn for every shape, so even a sine tone advances the buffer's noise state by one
  // value. Phase restarts at zero for each tone.
  double phase = 0, held = noise_next(&b->noise);
  double hp_state = 0, hp_prev = 0;
  Svf svf;
  for (long i = 0; i < count; i++) {
    // u runs from 0 up to just below 1 across the tone and drives both the pitch glide and the
    // filter sweep.
    double time = (double)i / rate, u = (double)i / (double)count;
    double f = glide_at(t.f0, t.f1, t.glide, u);
    // Vibrato multiplies the glided pitch by a sine measured in semitones: a depth of 0.5 swings
    // it by about ±2.9%.
    if (t.vib_depth != 0) f *= std::pow(2.0, t.vib_depth / 12.0 * std::sin(2 * PI * t.vib_rate * time));
    double dt = f / rate, v = 0;
    switch (t.shape) {
      case SYN_SINE: v = std::sin(2 * PI * phase); break;
      case SYN_TRIANGLE: v = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
      case SYN_SAW: v = 2.0 * phase - 1.0 - blep(phase, dt); break;
      case SYN_PULSE: {
        // The pulse is +1 before duty and -1 after. Shifting the phase moves the falling edge to
        // 0, so the same blep corrects both the rising and the falling edge.
        double shifted = phase + 1.0 - t.duty;
        shifted -= std::floor(shifted);
        v = (phase < t.duty ? 1.0 : -1.0) + blep(phase, dt) - blep(shifted, dt);
        break;
      }
      case SYN_NOISE:
        // Sample and hold: a new value is drawn whenever the phase wraps, that is f times a
        // second. An f of zero or below draws a new value every sample.
        if (f <= 0 || phase + dt >= 1.0) held = noise_next(&b->noise);
        v = held;
        break;
    }
    phase += dt;
    phase -= std::floor(phase);

    // The cutoff sweeps from lp0 to lp1 with no warp; an lp1 of 0 keeps it at lp0 through
    // glide_at.
    if (t.lp0 > 0) v = svf.lowpass(v, glide_at(t.lp0, t.lp1, 1.0, u), t.q, rate);
    if (t.hp > 0) {
      // One-pole highpass whose a nears 1 as the cutoff falls: 20 Hz at 22254.5454 Hz gives a ≈
      // 0.9944.
      double a = 1.0 / (1.0 + 2 * PI * t.hp / rate);
      hp_state = a * (hp_state + v - hp_prev);
      hp_prev = v;
      v = hp_state;
    }

    double env = t.amp;
    // The factors multiply together: a linear attack from 0, a linear release that reaches 0 at
    // the tone's end, an exponential decay, and a tremolo that moves the level between 0.5 and 1
    // of amp.
    if (t.attack > 0 && time < t.attack) env *= time / t.attack;
    double left = t.length - time;
    if (t.release > 0 && left < t.release) env *= std::max(0.0, left / t.release);
    if (t.decay > 0) env *= std::exp(-time / t.decay);
    if (t.tremolo > 0) env *= 0.75 + 0.25 * std::cos(2 * PI * t.tremolo * time);
    // Adds rather than assigns, so overlapping tones mix; nothing limits the sum here.
    b->s[(size_t)(first + i)] += v * env;
  }
}

void synth_echo(SynthBuffer* b, double delay, double feedback, double mix) {
  // d is the delay in samples. Each echo is feedback times the one before, so a feedback of 0.5
  // gives repeats of 1, 0.5, 0.25 before mix. The buffer does not grow, so echoes past its end are
  // lost. A zero delay leaves the buffer untouched.
  size_t d = (size_t)std::lround(delay * b->rate);
  if (d == 0) return;
  std::vector<double> line(b->s.size(), 0.0);
  for (size_t i = d; i < b->s.size(); i++) line[i] = b->s[i - d] + feedback * line[i - d];
  for (size_t i = 0; i < b->s.size(); i++) b->s[i] += mix * line[i];
}

// Four damped combs in parallel, then two allpasses: a small, soft room.
void synth_reverb(SynthBuffer* b, double room, double mix) {
  static const int COMBS[4] = {1116, 1188, 1277, 1356};
  static const int ALLPASSES[2] = {556, 441};
  // Delay lengths are given for 44100 Hz and scaled to the buffer's rate: at 22254.5454 Hz the
  // 1116 comb becomes 563 samples. room, from 0 to 1, sets the comb feedback between 0.70 and
  // 0.98.
  const double scale = b->rate / 44100.0;
  const double feedback = 0.70 + 0.28 * room, damp = 0.3;
  std::vector<double> wet(b->s.size(), 0.0);
  for (int c : COMBS) {
    size_t d = (size_t)std::lround(c * scale);
    std::vector<double> line(d, 0.0);
    double low = 0;
    for (size_t i = 0; i < b->s.size(); i++) {
      double out = line[i % d];
      // low is a one-pole lowpass inside each comb's loop, so highs die out faster in the tail.
      // Each comb takes a quarter of the dry input.
      low = out * (1 - damp) + low * damp;
      line[i % d] = b->s[i] * 0.25 + low * feedback;
      wet[i] += out;
    }
  }
  for (int a : ALLPASSES) {
    size_t d = (size_t)std::lround(a * scale);
    std::vector<double> line(d, 0.0);
    for (size_t i = 0; i < wet.size(); i++) {
      double delayed = line[i % d];
      double in = wet[i];
      // Allpasses with gain 0.5 spread the summed combs in time without colouring them much.
      line[i % d] = in + delayed * 0.5;
      wet[i] = delayed - in;
    }
  }
  // The dry signal drops by half the mix while the wet is added at full mix: a mix of 0.4 keeps
  // 0.8 dry plus 0.4 wet.
  for (size_t i = 0; i < b->s.size(); i++) b->s[i] = b->s[i] * (1 - mix * 0.5) + wet[i] * mix;
}

void synth_lowpass(SynthBuffer* b, double cutoff) {
  Svf svf;
  // A fixed q of 0.7 gives no resonant peak.
  for (double& v : b->s) v = svf.lowpass(v, cutoff, 0.7, b->rate);
}

void synth_highpass(SynthBuffer* b, double cutoff) {
  double a = 1.0 / (1.0 + 2 * PI * cutoff / b->rate), state = 0, prev = 0;
  for (double& v : b->s) {
    state = a * (state + v - prev);
    prev = v;
    v = state;
  }
}

void synth_saturate(SynthBuffer* b, double drive) {
  // Dividing by tanh(drive) keeps full scale at full scale: with a drive of 2, an input of 1 stays
  // 1 and 0.5 becomes about 0.79.
  for (double& v : b->s) v = std::tanh(v * drive) / std::tanh(drive);
}

void synth_fade_out(SynthBuffer* b, double seconds) {
  // A linear ramp over the last n samples, with the final sample becoming 0. A time longer than
  // the buffer fades the whole of it.
  size_t n = std::min(b->s.size(), (size_t)std::lround(seconds * b->rate));
  for (size_t i = 0; i < n; i++) b->s[b->s.size() - 1 - i] *= (double)i / (double)n;
}

void synth_normalize(SynthBuffer* b, double peak) {
  double top = 0;
  for (double v : b->s) top = std::max(top, std::fabs(v));
  // A silent buffer is left as it is, which avoids dividing by zero.
  if (top <= 0) return;
  for (double& v : b->s) v *= peak / top;
}

void synth_trim(SynthBuffer* b) {
  // Walks back from the end past samples under 1.5/127, which synth_to_u8 rounds to at most one
  // step from 128.
  size_t n = b->s.size();
  while (n > 0 && std::fabs(b->s[n - 1]) < 1.5 / 127) n--;
  b->s.resize(n);
  // A few milliseconds of fade so that the cut makes no click.
  size_t fade = std::min(n, (size_t)(b->rate * 0.004));
  // At 22254.5454 Hz the fade is 89 samples, and the last sample kept becomes 0.
  for (size_t i = 0; i < fade; i++) b->s[n - 1 - i] *= (double)i / (double)fade;
}

WrBytes synth_to_u8(const SynthBuffer& b) {
  WrBytes out(b.s.size());
  for (size_t i = 0; i < b.s.size(); i++) {
    // Scales by 127 and centres on 128: 1.0 gives 255, -1.0 gives 1 and 0 gives 128. Anything
    // beyond that is clamped to 0..255.
    long v = std::lround(b.s[i] * 127.0) + 128;
    out[i] = (uint8_t)std::clamp(v, 0L, 255L);
  }
  return out;
}
