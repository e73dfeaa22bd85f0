// src/sound, on the platform alone: the one file of its folder.
//
// The sound bank, the effect channels and the music.
//
// Effects are known only by number (snd/<n>.wav, 0..255); the music is an
// opening piece and a loop (snd/music_start.wav, snd/music_loop.wav). There
// is no mixer of our own: every channel and the music own an SDL audio
// stream bound to the one playback device, and SDL mixes them. Each channel
// also keeps a clock-based end time, so "is sound n still playing?" has the
// same answer with or without an audio device.
#pragma once
#include <SDL3/SDL.h>

#include <cstdint>

constexpr int SOUND_CLIPS = 256;
constexpr int SOUND_CHANNELS = 12;
constexpr int SOUND_VOLUME_STEPS = 6;  // volume 0..5

// The music's state machine.
enum MusicState { MUSIC_SILENT = 0, MUSIC_START = 1, MUSIC_LOOP = 2 };

struct SoundClip {
  SDL_AudioSpec audio;  // the file's own format; SDL converts while playing
  uint8_t* data;       // as SDL_LoadWAV returned it (released with SDL_free)
  uint32_t length;     // bytes
  bool loaded;
};

struct SoundChannel {
  SDL_AudioStream* playing;  // the channel's stream while a sound plays, else null
  uint64_t end_ms;           // clock time the sound ends; 0 when idle
  int sound;                 // the sound number; -1 after snd_stop_all
  SDL_AudioStream* stream;   // the channel's own stream, made on first use
};

struct SoundMusic {
  SDL_AudioStream* stream;   // made on first use and kept
  SDL_AudioStream* playing;  // null when nothing plays
  uint64_t end_ms;
  int state;  // MusicState
};

struct SoundBank {
  SoundClip clips[SOUND_CLIPS];
  SoundClip music_start, music_loop;
  SoundChannel channels[SOUND_CHANNELS];
  SoundMusic music;
  // The volume step (0..5) every stream plays at; the settings hand it over.
  int volume;
  // The clock of the end times: the program clock (platform/clock.h).
  // Tests put their own here.
  uint64_t (*now)();
};
extern SoundBank snd_bank;

// Milliseconds the clip plays for; 0 without data or with a byte rate of 0.
uint64_t snd_duration_ms(const SoundClip& clip);
// The gain of a volume step (clamped to 0..5): 0, 37, 80, 140, 200, 255 / 256.
float snd_volume_gain(int volume);

// Loads snd/<n>.wav and the two music pieces from folder. A file that is not
// there leaves its clip as it was, so a pack folder replaces only the sounds
// it holds.
void snd_load_bank(const char* folder);
// Loads one WAV from an open stream (closed before the call returns) into
// clip; path names it in messages. The chunks are checked first
// (snd_check_wav), so a chunk that claims more than the file holds is
// refused with its reason before anything of its size is allocated.
bool snd_load_wav_io(SoundClip* clip, SDL_IOStream* io, const char* path);

// The longest any screen waits for a sound to end: as long as the title's
// colour cycling may last (180 steps of three ticks, 8.98 s), the longest
// wait on a sound the game was made with. A sound that claims to play
// longer (a damaged file) holds no screen past it.
constexpr uint64_t SND_WAIT_MAX_MS = 9000;

void snd_play(int n);
bool snd_is_playing(int n);
// When sound n is due to end (the latest end time of the channels that
// play it, on the bank's clock); 0 when no channel plays it. Its last
// bytes may still be playing a little after.
uint64_t snd_end_ms(int n);
// Where one pass of a wait on sound n that gives up at give_up (ms) sleeps
// to: the sound's due end, or give_up when that comes first or the due end
// has passed (the last bytes still playing: the pass wakes at a frame
// moment or an event anyway).
uint64_t snd_wake_ms(int n, uint64_t give_up);
void snd_stop_all();
void snd_start_music();
void snd_stop_music();
// The per-frame service: frees finished channels and hands the music on
// from the opening piece to the loop, and from the loop to itself.
void snd_update();
// Takes the volume step (0..5) and sets every existing stream's gain to it.
void snd_set_volume(int volume);
