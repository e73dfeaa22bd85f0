// The sound bank, the 12 effect channels and the music.
//
// How a sound plays:
//   1. snd_play picks a channel: the first idle one, else the one whose sound
//      ends soonest (its queued data is dropped).
//   2. The channel's end time becomes now + the clip's duration; this is the
//      bookkeeping that snd_is_playing answers from, with or without audio.
//   3. With an audio device, the clip's bytes go into the channel's own
//      stream (made and bound on first use, then reused), whose source format
//      is the clip's own; SDL converts and mixes on its audio thread.
//   4. snd_update frees channels whose time is up and whose stream has
//      drained, and moves the music from the opening piece into the loop.
#include "sound/sound.h"


#include "platform/clock.h"
#include "platform/log.h"
#include "platform/path.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "sound/wav_check.h"

namespace {

SoundBank fresh_bank() {
  SoundBank b{};
  for (SoundChannel& c : b.channels) c.sound = -1;
  b.now = plat_now_ms;
  return b;
}

const int VOLUME_TABLE[SOUND_VOLUME_STEPS] = {0, 37, 80, 140, 200, 255};

bool audio_available() { return plat_video.audio_ok && plat_video.audio_device != 0; }

uint64_t now_ms() { return snd_bank.now(); }

// The stream has drained (or there is none).
bool drained(SDL_AudioStream* s) { return !s || SDL_GetAudioStreamQueued(s) <= 0; }

// Loads one clip from folder/snd/<name>.wav. A file that is not there (or
// whose path is too long to be there) leaves the clip as it was, so that a
// pack can replace some sounds and keep the others; so does one that is
// there but cannot be opened (a link to nothing, a folder, a device), with
// a line that says what is wrong with it.
void load_clip(SoundClip* clip, const char* folder, const char* name) {
  char path[PLAT_PATH_BYTES];
  if (!plat_join_path(path, folder, "snd/%s.wav", name) || !plat_file_present(path)) return;
  const char* why = PLAT_CANNOT_OPEN;
  SDL_IOStream* io = plat_io_open_regular(path, &why);
  if (!io) {
    plat_log_cannot_load(path, why);
    return;
  }
  if (clip->loaded || clip->data) SDL_free(clip->data);
  *clip = SoundClip{};
  snd_load_wav_io(clip, io, path);
}

}  // namespace

bool snd_load_wav_io(SoundClip* clip, SDL_IOStream* io, const char* path) {
  *clip = SoundClip{};
  // SDL_LoadWAV allocates what the chunks claim; they are checked against
  // the file first.
  const Sint64 start = SDL_TellIO(io);
  if (const char* why = snd_check_wav(io)) {
    SDL_CloseIO(io);
    plat_log("cannot load %s: %s", path, why);
    return false;
  }
  if (SDL_SeekIO(io, start, SDL_IO_SEEK_SET) != start) {
    SDL_CloseIO(io);
    plat_log("cannot load %s: %s", path, "cannot read the file");
    return false;
  }
  SDL_ClearError();
  if (!SDL_LoadWAV_IO(io, true, &clip->audio, &clip->data, &clip->length)) {
    const char* error = SDL_GetError();
    plat_log("cannot load %s: %s", path, error && error[0] ? error : "damaged sound");
    *clip = SoundClip{};
    return false;
  }
  clip->loaded = true;
  return true;
}

namespace {

// Starts clip on the stream kept in *slot, making and binding the stream on
// first use. Plays nothing without audio or data; returns the stream that
// now plays, or null.
SDL_AudioStream* start_clip(SDL_AudioStream** slot, const SoundClip& clip) {
  if (!audio_available() || !clip.loaded || !clip.data || clip.length == 0) return nullptr;
  if (clip.length > (uint32_t)SDL_MAX_SINT32) return nullptr;
  if (!*slot) {
    SDL_AudioStream* s = SDL_CreateAudioStream(&clip.audio, nullptr);
    if (!s) return nullptr;
    if (!SDL_BindAudioStream(plat_video.audio_device, s)) {
      SDL_DestroyAudioStream(s);
      return nullptr;
    }
    *slot = s;
  }
  SDL_AudioStream* s = *slot;
  SDL_SetAudioStreamGain(s, snd_volume_gain(snd_bank.volume));
  SDL_ClearAudioStream(s);
  SDL_SetAudioStreamFormat(s, &clip.audio, nullptr);
  SDL_PutAudioStreamData(s, clip.data, (int)clip.length);
  SDL_FlushAudioStream(s);
  return s;
}

void make_idle(SoundChannel* c) {
  if (c->playing) SDL_ClearAudioStream(c->playing);
  c->playing = nullptr;
  c->end_ms = 0;
}

void stop_music_stream() {
  SoundMusic& m = snd_bank.music;
  if (m.playing) SDL_ClearAudioStream(m.playing);
  m.playing = nullptr;
  m.end_ms = 0;
}

// The loop starts (or starts again): state 2 even without audio, so the
// bookkeeping runs on.
void start_loop() {
  SoundMusic& m = snd_bank.music;
  m.end_ms = now_ms() + snd_duration_ms(snd_bank.music_loop);
  m.playing = start_clip(&m.stream, snd_bank.music_loop);
  m.state = MUSIC_LOOP;
}

}  // namespace

SoundBank snd_bank = fresh_bank();

uint64_t snd_duration_ms(const SoundClip& clip) {
  uint64_t rate = (uint64_t)(SDL_AUDIO_BITSIZE(clip.audio.format) / 8) *
                  (uint64_t)(clip.audio.channels > 0 ? clip.audio.channels : 0) *
                  (uint64_t)(clip.audio.freq > 0 ? clip.audio.freq : 0);
  if (rate == 0 || !clip.data || clip.length == 0) return 0;
  return (uint64_t)clip.length * 1000 / rate;
}

float snd_volume_gain(int volume) {
  if (volume < 0) volume = 0;
  if (volume > SOUND_VOLUME_STEPS - 1) volume = SOUND_VOLUME_STEPS - 1;
  return (float)VOLUME_TABLE[volume] / 256.0f;
}

void snd_load_bank(const char* folder) {
  char name[16];
  for (int n = 0; n < SOUND_CLIPS; n++) {
    plat_format(name, sizeof name, "%d", n);
    load_clip(&snd_bank.clips[n], folder, name);
  }
  load_clip(&snd_bank.music_start, folder, "music_start");
  load_clip(&snd_bank.music_loop, folder, "music_loop");
}

void snd_play(int n) {
  if (n < 0 || n >= SOUND_CLIPS || !snd_bank.clips[n].loaded) return;
  const SoundClip& clip = snd_bank.clips[n];
  uint64_t now = now_ms();
  SoundChannel* chosen = nullptr;
  for (SoundChannel& c : snd_bank.channels) {
    if (!c.playing && c.end_ms <= now) {
      chosen = &c;
      break;
    }
  }
  if (!chosen) {
    // Every channel is busy: the sound closest to its end gives way.
    chosen = &snd_bank.channels[0];
    for (SoundChannel& c : snd_bank.channels)
      if (c.end_ms < chosen->end_ms) chosen = &c;
  }
  make_idle(chosen);
  chosen->end_ms = now + snd_duration_ms(clip);
  chosen->playing = start_clip(&chosen->stream, clip);
  chosen->sound = n;
}

bool snd_is_playing(int n) {
  uint64_t now = now_ms();
  for (const SoundChannel& c : snd_bank.channels) {
    if (c.sound != n) continue;
    if (c.end_ms > now || !drained(c.playing)) return true;
  }
  return false;
}

uint64_t snd_end_ms(int n) {
  uint64_t end = 0;
  for (const SoundChannel& c : snd_bank.channels)
    if (c.sound == n && c.end_ms > end) end = c.end_ms;
  return end;
}

uint64_t snd_wake_ms(int n, uint64_t give_up) {
  const uint64_t end = snd_end_ms(n);
  return end > now_ms() && end < give_up ? end : give_up;
}

void snd_stop_all() {
  for (SoundChannel& c : snd_bank.channels) {
    make_idle(&c);
    c.sound = -1;
  }
}

void snd_update() {
  uint64_t now = now_ms();
  for (SoundChannel& c : snd_bank.channels) {
    if (c.playing && c.end_ms <= now && drained(c.playing)) {
      c.playing = nullptr;
      c.end_ms = 0;
    }
  }
  SoundMusic& m = snd_bank.music;
  if (m.state != MUSIC_SILENT && m.end_ms <= now && drained(m.playing)) {
    stop_music_stream();
    if (!snd_bank.music_loop.loaded)
      m.state = MUSIC_SILENT;
    else
      start_loop();
  }
}

void snd_start_music() {
  SoundMusic& m = snd_bank.music;
  stop_music_stream();
  m.state = MUSIC_SILENT;
  if (snd_bank.music_start.loaded) {
    m.end_ms = now_ms() + snd_duration_ms(snd_bank.music_start);
    m.playing = start_clip(&m.stream, snd_bank.music_start);
    m.state = MUSIC_START;
  } else if (snd_bank.music_loop.loaded) {
    start_loop();
  }
}

void snd_stop_music() {
  stop_music_stream();
  snd_bank.music.state = MUSIC_SILENT;
}

void snd_set_volume(int volume) {
  snd_bank.volume = volume;
  float gain = snd_volume_gain(volume);
  for (SoundChannel& c : snd_bank.channels)
    if (c.stream) SDL_SetAudioStreamGain(c.stream, gain);
  if (snd_bank.music.stream) SDL_SetAudioStreamGain(snd_bank.music.stream, gain);
}
