// Format notes, the note patterns: one token per sixteenth note, separated
// by blanks; "|" marks bars and is skipped. A note name (C4, F#5, Bb3) starts
// a note that lasts through the "-" tokens after it; "." is a rest. Drum
// patterns use letters, several per token: k kick, s snare, h hat, o open
// hat, r rim click.
#include "demo_music.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each value picks one recipe in play, which layers one or more synth tones.
enum Instrument { INS_LEAD, INS_BASS, INS_ARP, INS_PAD, INS_BELL, INS_SOFT_LEAD, INS_DARK_BASS, INS_DARK_PAD };

// rate is in samples per second. step comes from song_at, so it is a whole number of samples.
struct Song {
  double rate;
  double step;  // seconds per sixteenth
};

// step is the index of the note's token in its pattern, and length counts that token plus the "-"
// tokens after it.
struct NoteEvent {
  int step, length;
  int note;  // MIDI number
};

// Separators only end a token, and an empty token is never kept, so "|" and runs of blanks never
// count as steps. The appended space flushes the last token. For example, "A4 - | ." gives A4, -
// and ., three steps.
std::vector<std::string> tokens_of(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text + " ") {
    if (c == ' ' || c == '|' || c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  return out;
}

// BASE holds each letter's semitone above C, and the number is 12 * (octave + 1) + semitone. A4
// gives 12 * 5 + 9 = 69. F#5 gives 12 * 6 + 6 = 78. Bb3 gives 12 * 4 + 10 = 58. The flat must be a
// lower-case b, and the octave is one digit.
int note_number(const std::string& name) {
  static const int BASE[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = BASE[std::toupper((unsigned char)name[0]) - 'A'];
  size_t i = 1;
  if (name[i] == '#') n++, i++;
  else if (name[i] == 'b') n--, i++;
  int octave = name[i] - '0';
  return 12 * (octave + 1) + n;
}

// For example, "A4 - . C5" gives A4 at step 0 for 2 steps, then C5 at step 3 for 1 step. A "-"
// after a rest starts nothing, so it stays silent.
std::vector<NoteEvent> notes_of(const std::string& text) {
  std::vector<NoteEvent> out;
  std::vector<std::string> t = tokens_of(text);
  for (size_t i = 0; i < t.size(); i++) {
    if (t[i] == "-" || t[i] == ".") continue;
    size_t end = i + 1;
    while (end < t.size() && t[end] == "-") end++;
    out.push_back({(int)i, (int)(end - i), note_number(t[i])});
  }
  return out;
}

// Counts every token, including rests and holds, so it is the pattern's length in sixteenths.
int steps_of(const std::string& text) { return (int)tokens_of(text).size(); }

// The fields set after synth_make_tone override what it chose for that tone.
void play(SynthBuffer* b, Instrument ins, double start, double length, int note, double amp) {
  double hz = synth_note_hz(note);
  switch (ins) {
    case INS_LEAD: {
      SynthTone t = synth_make_tone(SYN_PULSE, start, length, hz, amp);
      t.duty = 0.25;
      t.lp0 = 4200;
      t.vib_rate = 5.5;
      // Vibrato only on notes longer than 0.25 s. At 132 beats a sixteenth is about 0.114 s, so
      // only notes of three or more steps (about 0.34 s) get it.
      t.vib_depth = length > 0.25 ? 0.12 : 0;
      t.decay = 0.9;
      t.release = 0.03;
      synth_tone(b, t);
      // An octave-up triangle at a quarter of the amplitude, with a shorter decay, layered under
      // the pulse.
      SynthTone o = synth_make_tone(SYN_TRIANGLE, start, length, hz * 2, amp * 0.25);
      o.decay = 0.3;
      o.release = 0.03;
      synth_tone(b, o);
      break;
    }
    case INS_SOFT_LEAD: {
      SynthTone t = synth_make_tone(SYN_TRIANGLE, start, length, hz, amp);
      t.vib_rate = 4.8;
      t.vib_depth = 0.1;
      t.attack = 0.02;
      t.release = 0.08;
      synth_tone(b, t);
      break;
    }
    case INS_BASS: {
      SynthTone t = synth_make_tone(SYN_TRIANGLE, start, length, hz, amp);
      t.decay = 0.35;
      t.release = 0.02;
      synth_tone(b, t);
      SynthTone p = synth_make_tone(SYN_PULSE, start, length, hz, amp * 0.35);
      p.lp0 = 1400;
      p.lp1 = 500;
      p.decay = 0.2;
      p.release = 0.02;
      synth_tone(b, p);
      break;
    }
    case INS_DARK_BASS: {
      SynthTone t = synth_make_tone(SYN_SAW, start, length, hz, amp);
      t.lp0 = 900;
      t.lp1 = 250;
      t.q = 1.2;
      t.attack = 0.01;
      t.release = 0.05;
      synth_tone(b, t);
      synth_tone(b, synth_make_tone(SYN_SINE, start, length, hz, amp * 0.6));
      break;
    }
    case INS_ARP: {
      SynthTone t = synth_make_tone(SYN_PULSE, start, length, hz, amp);
      t.duty = 0.125;
      t.decay = 0.07;
      t.lp0 = 5000;
      t.release = 0.01;
      synth_tone(b, t);
      break;
    }
    case INS_PAD:
    case INS_DARK_PAD: {
      double cutoff = ins == INS_PAD ? 1500 : 800;
      // Two saws, each at half amplitude, detuned by -7 and +7 cents (a factor of about 1.004). An
      // A4 at 440 Hz becomes about 438.2 and 441.8 Hz.
      for (double cents : {-7.0, 7.0}) {
        double detuned = hz * std::pow(2.0, cents / 1200);
        SynthTone t = synth_make_tone(SYN_SAW, start, length, detuned, amp * 0.5);
        t.lp0 = cutoff;
        t.attack = ins == INS_PAD ? 0.15 : 0.6;
        t.release = 0.25;
        synth_tone(b, t);
      }
      break;
    }
    case INS_BELL: {
      static const double PARTIALS[3][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}};
      for (const auto& p : PARTIALS) {
        // Each partial rings 0.6 s past the note's length. Its decay is 0.55 divided by its ratio
        // (0.55, 0.275, about 0.18), so the higher partials fade first.
        SynthTone t = synth_make_tone(SYN_SINE, start, length + 0.6, hz * p[0], amp * p[1]);
        t.decay = 0.55 / p[0];
        t.attack = 0.002;
        t.release = 0.1;
        synth_tone(b, t);
      }
      break;
    }
  }
}

// Each letter is one hit recipe. Letters with no case here add nothing.
void drum(SynthBuffer* b, char kind, double start, double amp) {
  switch (kind) {
    case 'k': {
      SynthTone t = synth_make_tone(SYN_SINE, start, 0.2, 150, amp);
      t.f1 = 42;
      t.glide = 0.45;
      t.decay = 0.09;
      t.attack = 0.001;
      synth_tone(b, t);
      SynthTone click = synth_make_tone(SYN_NOISE, start, 0.006, 0, amp * 0.3);
      click.lp0 = 3000;
      click.attack = 0;
      synth_tone(b, click);
      break;
    }
    case 's': {
      SynthTone n = synth_make_tone(SYN_NOISE, start, 0.16, 0, amp * 0.7);
      n.lp0 = 7000;
      n.hp = 900;
      n.decay = 0.055;
      n.attack = 0.001;
      synth_tone(b, n);
      SynthTone body = synth_make_tone(SYN_TRIANGLE, start, 0.08, 200, amp * 0.5);
      body.f1 = 160;
      body.decay = 0.035;
      synth_tone(b, body);
      break;
    }
    case 'r': {
      SynthTone n = synth_make_tone(SYN_NOISE, start, 0.05, 0, amp * 0.35);
      n.hp = 2000;
      n.decay = 0.012;
      n.attack = 0;
      synth_tone(b, n);
      synth_tone(b, synth_make_tone(SYN_TRIANGLE, start, 0.03, 900, amp * 0.25));
      break;
    }
    case 'h':
    case 'o': {
      // Closed and open hats share the same noise; 'o' lasts 0.2 s instead of 0.045 s and decays
      // more slowly.
      SynthTone n = synth_make_tone(SYN_NOISE, start, kind == 'h' ? 0.045 : 0.2, 0, amp * 0.22);
      n.hp = 6500;
      n.decay = kind == 'h' ? 0.012 : 0.07;
      n.attack = 0;
      synth_tone(b, n);
      break;
    }
    default: break;
  }
}

// One line of the arrangement: an instrument, its note pattern, and the amplitude given to each of
// its notes.
struct Part {
  Instrument ins;
  std::string notes;
  double amp;
};

// Renders parts (each its own bus, so that some can have echo) into one
// buffer; the pattern is played `passes` times, one after the other.
SynthBuffer render(const Song& song, const std::vector<Part>& parts, const std::string& drums,
                   double drum_amp, int passes, double echo_mix) {
  // The pattern's length is the longest of the parts and the drums. Both buffers get 2 s beyond
  // the last pass so that tails fit, such as a bell's extra 0.6 s and the echo.
  int steps = 0;
  for (const Part& p : parts) steps = std::max(steps, steps_of(p.notes));
  steps = std::max(steps, steps_of(drums));
  double length = steps * song.step;
  SynthBuffer mix = synth_buffer(song.rate, length * passes + 2.0);
  for (size_t k = 0; k < parts.size(); k++) {
    const Part& p = parts[k];
    SynthBuffer bus = synth_buffer(song.rate, length * passes + 2.0);
    // A different noise seed per part index (steps of 7919) keeps the noise of separate parts
    // apart, while the same inputs always give the same samples.
    bus.noise = 0x1234567u + (uint32_t)k * 7919u;
    for (int pass = 0; pass < passes; pass++)
      for (const NoteEvent& e : notes_of(p.notes))
        play(&bus, p.ins, pass * length + e.step * song.step, e.length * song.step, e.note, p.amp);
    // Only melodic voices get an echo, with a delay of three sixteenths. Bass, arpeggio, pads and
    // drums stay dry.
    if (p.ins == INS_LEAD || p.ins == INS_BELL || p.ins == INS_SOFT_LEAD)
      synth_echo(&bus, song.step * 3, 0.3, echo_mix);
    // The echo may have lengthened the bus, so the mix grows before the bus is summed into it.
    if (bus.s.size() > mix.s.size()) mix.s.resize(bus.s.size(), 0.0);
    for (size_t i = 0; i < bus.s.size(); i++) mix.s[i] += bus.s[i];
  }
  std::vector<std::string> hits = tokens_of(drums);
  // The drums go straight into the mix, with no bus and no echo. i counts tokens, which tokens_of
  // already made equal to steps, so i % 4 == 0 falls on steps 0, 4, 8 and 12.
  for (int pass = 0; pass < passes; pass++)
    for (size_t i = 0; i < hits.size(); i++)
      for (char c : hits[i])
        if (c != '.') {
          // Accents on the beat, a touch softer off it.
          double accent = i % 4 == 0 ? 1.0 : 0.8;
          drum(&mix, c, pass * length + (double)i * song.step, drum_amp * accent);
        }
  return mix;
}

// The middle of three passes: a loop whose tails wrap around to its start.
SynthBuffer seamless_loop(const Song& song, const std::vector<Part>& parts, const std::string& drums,
                          double drum_amp, double echo_mix, double room, double peak) {
  int steps = 0;
  for (const Part& p : parts) steps = std::max(steps, steps_of(p.notes));
  // n is one pass in samples, counted from the parts only. With 128 steps at 22050 Hz and 132
  // beats, it is 128 * 2506 = 320768.
  size_t n = (size_t)std::lround(steps * song.step * song.rate);
  // Three passes with reverb and high-pass over all of them. The middle pass then holds the first
  // pass's tails ringing into its start, just as its own end would ring into its next repeat.
  SynthBuffer all = render(song, parts, drums, drum_amp, 3, echo_mix);
  synth_reverb(&all, room, 0.18);
  synth_highpass(&all, 15);
  SynthBuffer loop = synth_buffer(song.rate, 0);
  // Samples n..2n, the middle pass.
  loop.s.assign(all.s.begin() + (long)n, all.s.begin() + (long)(2 * n));
  synth_normalize(&loop, peak);
  return loop;
}

SynthBuffer once(const Song& song, const std::vector<Part>& parts, const std::string& drums,
                 double drum_amp, double echo_mix, double room, double peak, double tail) {
  int steps = 0;
  for (const Part& p : parts) steps = std::max(steps, steps_of(p.notes));
  SynthBuffer all = render(song, parts, drums, drum_amp, 1, echo_mix);
  synth_reverb(&all, room, 0.18);
  synth_highpass(&all, 15);
  // Keeps the pattern plus tail seconds, cutting the render's extra room or padding it with zeros.
  all.s.resize((size_t)std::lround((steps * song.step + tail) * song.rate), 0.0);
  // An opening hands over to the loop on the bar line: what still rings is
  // cut there, with a few milliseconds of fade so that the cut does not click.
  synth_fade_out(&all, tail > 0 ? tail : 0.006);
  synth_normalize(&all, peak);
  return all;
}

// A sixteenth of the tempo, rounded to whole samples at the rate the WAV
// files will carry, so that bars and loops fall on whole samples.
Song song_at(double rate, double bpm) {
  // At rate 22050 and 132 beats: round(22050 * 60 / 132 / 4) = round(2505.7) = 2506 samples, so
  // step = 2506 / 22050 s. A bar is then 16 * 2506 samples exactly.
  double whole_rate = std::floor(rate + 0.5);
  double samples = std::lround(whole_rate * 60.0 / bpm / 4.0);
  return {rate, samples / whole_rate};
}

// ---- "Vorpane Music": A minor, 132 beats a minute ---------------------------

const char* const MAIN_LEAD =
    "A4 - . C5 . E5 - - D5 . C5 . B4 - C5 . | A4 - - - F4 . A4 . C5 - - . A4 . C5 . |"
    "D5 - - . B4 . G4 . B4 . D5 . G5 - F5 . | E5 - - - - - - . C5 . E5 . A5 - - . |"
    "A5 . G5 . E5 . C5 . D5 . E5 . C5 . A4 . | F5 - - . E5 . D5 . C5 - - . A4 . C5 . |"
    "B4 . D5 . G5 - - . F5 . E5 . D5 . B4 . | G#4 - - . B4 . E5 - - - D5 . C5 . B4 .";

// The chords of the loop, a bar each: root and the notes of the arpeggio.
struct Chord {
  // A bare note letter with an optional accidental; bass_bar and dark_bass_bar append the octave
  // digits.
  const char* bass;  // root in octaves 2 and 3
  const char* arp[4];
};
// Bar eight is E major, whose G# leads back to the A of bar one when the loop repeats.
const Chord MAIN_CHORDS[8] = {
    {"A", {"A4", "C5", "E5", "A5"}}, {"F", {"F4", "A4", "C5", "F5"}},
    {"G", {"G4", "B4", "D5", "G5"}}, {"A", {"A4", "C5", "E5", "A5"}},
    {"A", {"A4", "C5", "E5", "A5"}}, {"F", {"F4", "A4", "C5", "F5"}},
    {"G", {"G4", "B4", "D5", "G5"}}, {"E", {"G#4", "B4", "E5", "G#5"}},
};

// Sixteen tokens alternating low and high octave, ending low, low, high, rest. For A that is A2 .
// A3 . A2 . A3 . A2 . A3 . A2 A2 A3 .
std::string bass_bar(const char* root) {
  std::string lo = std::string(root) + "2", hi = std::string(root) + "3";
  return lo + " . " + hi + " . " + lo + " . " + hi + " . " + lo + " . " + hi + " . " + lo + " " +
         lo + " " + hi + " . | ";
}

std::string arp_bar(const Chord& c) {
  // ORDER walks the four chord tones up and down, one per sixteenth.
  static const int ORDER[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};
  std::string s;
  for (int i : ORDER) s += std::string(c.arp[i]) + " ";
  return s + "| ";
}

std::string pad_bar(const Chord& c, int voice) {
  // One voice of the chord, held for the whole bar: the note plus 15 holds.
  return std::string(c.arp[voice]) + " - - - - - - - - - - - - - - - | ";
}

// Both drum bars are 16 tokens long. Several letters in one token sound together, such as kick
// with hat.
const char* const MAIN_DRUMS_BAR = "kh . h . sh . h . kh . kh . sh . ho . | ";
const char* const MAIN_FILL_BAR = "kh . h . sh . h . kh . s . s s s s | ";

// The bass is parts[1] and the arpeggio parts[2]; the openings and the title replace them by these
// indices.
std::vector<Part> main_parts(const Chord* chords, int bars, const std::string& lead) {
  std::string bass, arp, pad0, pad1, pad2;
  for (int i = 0; i < bars; i++) {
    bass += bass_bar(chords[i].bass);
    arp += arp_bar(chords[i]);
    pad0 += pad_bar(chords[i], 0);
    pad1 += pad_bar(chords[i], 1);
    pad2 += pad_bar(chords[i], 2);
  }
  return {{INS_LEAD, lead, 0.34},  {INS_BASS, bass, 0.5},  {INS_ARP, arp, 0.12},
          {INS_PAD, pad0, 0.07},   {INS_PAD, pad1, 0.06},  {INS_PAD, pad2, 0.06}};
}

}  // namespace

SynthBuffer demo_music_main_loop(double rate) {
  std::string drums;
  // Seven regular bars plus the fill make 128 steps, the same as the eight chord bars, so the
  // drums match the pass length that seamless_loop slices by.
  for (int i = 0; i < 7; i++) drums += MAIN_DRUMS_BAR;
  drums += MAIN_FILL_BAR;
  return seamless_loop(song_at(rate, 132), main_parts(MAIN_CHORDS, 8, MAIN_LEAD), drums, 0.55,
                       0.22, 0.5, 0.72);
}

SynthBuffer demo_music_main_start(double rate) {
  // Four bars that build up to the loop: the chords alone, then the bass,
  // then the beat, and a snare roll with the lead's pick-up into bar one.
  static const Chord CHORDS[4] = {MAIN_CHORDS[0], MAIN_CHORDS[1], MAIN_CHORDS[2], MAIN_CHORDS[7]};
  std::vector<Part> parts = main_parts(CHORDS, 4,
                                       ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . |"
                                       ". . . . . . . . . . . . . . . . | . . . . . . . . E5 . D5 . C5 . B4 .");
  // No bass in the first bar.
  parts[1].notes = ". . . . . . . . . . . . . . . . | " + bass_bar("F") + bass_bar("G") + bass_bar("E");
  std::string drums =
      ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . h h | "
      "k . h . k . h . k . h . k . h . | k . s . k . s . s s s s s s s s";
  // A tail of 0 cuts on the last bar line and takes the short fade, so the loop can start right
  // there.
  return once(song_at(rate, 132), parts, drums, 0.55, 0.22, 0.5, 0.72, 0.0);
}

SynthBuffer demo_music_title_theme(double rate) {
  // The loop's first three bars, then a bright A major chord that rings out.
  static const Chord CHORDS[4] = {MAIN_CHORDS[0], MAIN_CHORDS[1], MAIN_CHORDS[2],
                                  {"A", {"A4", "C#5", "E5", "A5"}}};
  std::vector<Part> parts = main_parts(
      CHORDS, 4,
      "A4 - . C5 . E5 - - D5 . C5 . B4 - C5 . | A4 - - - F4 . A4 . C5 - - . A4 . C5 . |"
      "D5 - - . B4 . G4 . B4 . D5 . G5 - F5 . | . . . . . . . . . . . . . . . .");
  // The arpeggio stops after three bars, and the bass holds a single A2 through the last one.
  parts[2].notes = arp_bar(CHORDS[0]) + arp_bar(CHORDS[1]) + arp_bar(CHORDS[2]) +
                   ". . . . . . . . . . . . . . . .";
  parts[1].notes = bass_bar("A") + bass_bar("F") + bass_bar("G") + "A2 - - - - - - - - - - - - - - -";
  // The three bells enter one sixteenth apart (A5, C#6, E6), rolling an A major chord over the
  // last bar.
  parts.push_back({INS_BELL, ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . |"
                             ". . . . . . . . . . . . . . . . | A5 - - - - - - - - - - - - - - -", 0.3});
  parts.push_back({INS_BELL, ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . |"
                             ". . . . . . . . . . . . . . . . | . C#6 - - - - - - - - - - - - - -", 0.22});
  parts.push_back({INS_BELL, ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . |"
                             ". . . . . . . . . . . . . . . . | . . E6 - - - - - - - - - - - - -", 0.2});
  std::string drums =
      "k . h . s . h . k . k . s . h . | k . h . s . h . k . k . s . h . | "
      "k . h . s . h . k . s . s s s s | k . . . . . . . . . . . . . . .";
  // A 1 s tail lets the chord ring past the fourth bar before the fade.
  return once(song_at(rate, 132), parts, drums, 0.5, 0.22, 0.6, 0.75, 1.0);
}

// ---- Void Ward: D minor, 100 beats a minute ----------------------------------

namespace {

const char* const VOID_LEAD =
    "D5 - - - . . A4 - F5 - - - E5 - D5 - | D5 - - - - - - - . . F4 - Bb4 - D5 - |"
    "G5 - - - F5 - D5 - Bb4 - - - G4 - - - | A4 - - - - - - - C#5 - - - E5 - - - |"
    "F5 - - - E5 - D5 - A5 - - - - - G5 - | F5 - - - D5 - - - Bb4 - C5 - D5 - - - |"
    "E5 - - - G5 - - - C6 - - - Bb5 - G5 - | A5 - - - - - - - - - - - . . . .";

// The A bars use C#, the major chord that leads back to D minor at the top of the loop.
const Chord VOID_CHORDS[8] = {
    {"D", {"D4", "F4", "A4", "D5"}},  {"Bb", {"D4", "F4", "Bb4", "D5"}},
    {"G", {"D4", "G4", "Bb4", "D5"}}, {"A", {"C#4", "E4", "A4", "C#5"}},
    {"D", {"D4", "F4", "A4", "D5"}},  {"Bb", {"D4", "F4", "Bb4", "D5"}},
    {"C", {"C4", "E4", "G4", "C5"}},  {"A", {"C#4", "E4", "A4", "C#5"}},
};

// Note lengths of 6, 2, 4, 2 and 2 steps fill the 16 sixteenths. Only the fourth note is in the
// higher octave.
std::string dark_bass_bar(const char* root) {
  std::string lo = std::string(root) + "2", hi = std::string(root) + "3";
  return lo + " - - - - - " + lo + " - " + lo + " - - - " + hi + " - " + lo + " - | ";
}

// Unlike main_parts, all four chord tones get a pad voice. The bell carries the lead, and with
// bass_on false the bass part is silent bars.
std::vector<Part> void_parts(const Chord* chords, int bars, const std::string& lead, bool bass_on) {
  std::string bass, pad0, pad1, pad2, pad3;
  for (int i = 0; i < bars; i++) {
    bass += bass_on ? dark_bass_bar(chords[i].bass) : ". . . . . . . . . . . . . . . . | ";
    pad0 += pad_bar(chords[i], 0);
    pad1 += pad_bar(chords[i], 1);
    pad2 += pad_bar(chords[i], 2);
    pad3 += pad_bar(chords[i], 3);
  }
  return {{INS_BELL, lead, 0.32},      {INS_DARK_BASS, bass, 0.3},  {INS_DARK_PAD, pad0, 0.09},
          {INS_DARK_PAD, pad1, 0.08},  {INS_DARK_PAD, pad2, 0.08},  {INS_DARK_PAD, pad3, 0.05}};
}

const char* const VOID_DRUMS_BAR = "k . h . h . h . r . k h h . h . | ";

}  // namespace

// At 100 beats a sixteenth is 0.15 s. Eight drum bars match the eight chord bars.
SynthBuffer demo_music_voidward_loop(double rate) {
  std::string drums;
  for (int i = 0; i < 8; i++) drums += VOID_DRUMS_BAR;
  return seamless_loop(song_at(rate, 100), void_parts(VOID_CHORDS, 8, VOID_LEAD, true), drums, 0.5,
                       0.35, 0.85, 0.7);
}

SynthBuffer demo_music_voidward_start(double rate) {
  static const Chord CHORDS[4] = {VOID_CHORDS[0], VOID_CHORDS[1], VOID_CHORDS[2], VOID_CHORDS[3]};
  std::vector<Part> parts = void_parts(
      CHORDS, 4,
      ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . |"
      ". . . . . . . . . . . . . . . . | . . . . . . . . A4 - - - C#5 - E5 -",
      true);
  // The bass stays silent for two bars, then plays G and A, the chords of bars three and four.
  parts[1].notes = ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . . . . | " +
                   dark_bass_bar("G") + dark_bass_bar("A");
  std::string drums =
      ". . . . . . . . . . . . . . . . | k . . . . . . . k . . . . . . . | "
      "k . . . . . k . k . . . . . k . | k . h . h . h . r . k h h h h h";
  // The lead's pick-up A4, C#5, E5 in the last bar leads into the loop's opening D5.
  return once(song_at(rate, 100), parts, drums, 0.5, 0.35, 0.85, 0.7, 0.0);
}
