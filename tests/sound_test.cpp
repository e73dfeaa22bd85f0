// The sound bank, the channels and the music. The end-time bookkeeping runs
// on a clock of the test's own; the stream tests use SDL's dummy device.
#include <gtest/gtest.h>

#include <cstring>

#include "artwork_fixture.h"
#include "log_capture.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "test_support.h"

namespace {

uint64_t fake_now = 1000;
uint64_t fake_clock() { return fake_now; }

SDL_AudioDeviceID dummy_device() {
  static SDL_AudioDeviceID device = 0;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO))
      device = SDL_OpenAudioDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, nullptr);
  }
  return device;
}

void forget_clip(SoundClip* clip) {
  SDL_free(clip->data);
  *clip = SoundClip{};
}

// Bytes of a mono 8-bit clip at 8000 Hz that lasts ms milliseconds.
uint32_t frames_for_ms(int ms) { return (uint32_t)(8 * ms); }

class Sound : public testing::Test {
 protected:
  void SetUp() override {
    snd_bank.now = fake_clock;
    fake_now += 100000;
    plat_video.audio_ok = false;
    plat_video.audio_device = 0;
    snd_stop_all();
    snd_stop_music();
    snd_set_volume(5);
  }
  void TearDown() override {
    snd_stop_all();
    snd_stop_music();
    plat_video.audio_ok = false;
  }
  void audio_on() {
    SDL_AudioDeviceID d = dummy_device();
    ASSERT_NE(d, 0u) << SDL_GetError();
    plat_video.audio_ok = true;
    plat_video.audio_device = d;
  }
  // Sound n lasting ms milliseconds (mono, 8 bits, 8000 Hz).
  void load_sound(int n, int ms) {
    vt::write_wav(dir.file("snd/" + std::to_string(n) + ".wav"), 8000, 1, 8, frames_for_ms(ms));
  }
  vt::TempDir dir;
  void make_snd_folder() { vt::make_dirs(dir.file("snd")); }
};

TEST(SoundMath, DurationAndGain) {
  SoundClip c{};
  uint8_t byte = 0;
  c.data = &byte;
  c.audio = {SDL_AUDIO_U8, 1, 8000};
  c.length = 4000;  // half the frequency in bytes: half a second
  EXPECT_EQ(snd_duration_ms(c), 500u);
  c.audio = {SDL_AUDIO_S16, 2, 44100};
  c.length = 44100 * 4 * 3;
  EXPECT_EQ(snd_duration_ms(c), 3000u);
  c.audio.freq = 0;
  EXPECT_EQ(snd_duration_ms(c), 0u);
  c.audio.freq = 44100;
  c.data = nullptr;
  EXPECT_EQ(snd_duration_ms(c), 0u);

  const struct {
    int volume;
    int table;
  } gains[] = {{-1, 0}, {0, 0}, {1, 37}, {2, 80}, {3, 140}, {4, 200}, {5, 255}, {9, 255}};
  for (const auto& g : gains) EXPECT_FLOAT_EQ(snd_volume_gain(g.volume), g.table / 256.0f) << g.volume;
}

TEST_F(Sound, LoadsNumberedClipsAndMusicAndReloadKeepsWhatAFolderLacks) {
  make_snd_folder();
  load_sound(0, 100);
  load_sound(7, 200);
  load_sound(255, 300);
  vt::write_wav(dir.file("snd/music_start.wav"), 8000, 1, 8, 8000);
  vt::write_wav(dir.file("snd/music_loop.wav"), 8000, 1, 8, 16000);
  vt::write_file(dir.file("snd/9.wav"), std::string("RIFF junk"));
  {
    vt::LogCapture log;
    snd_load_bank(dir.path.c_str());
    EXPECT_TRUE(log.has("cannot load " + dir.file("snd/9.wav") + ": "));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.all_in_platform_ring());
  }
  EXPECT_TRUE(snd_bank.clips[0].loaded);
  EXPECT_TRUE(snd_bank.clips[7].loaded);
  EXPECT_TRUE(snd_bank.clips[255].loaded);
  EXPECT_FALSE(snd_bank.clips[9].loaded);
  EXPECT_FALSE(snd_bank.clips[1].loaded);
  EXPECT_EQ(snd_duration_ms(snd_bank.clips[255]), 300u);
  EXPECT_EQ(snd_duration_ms(snd_bank.music_start), 1000u);
  EXPECT_EQ(snd_duration_ms(snd_bank.music_loop), 2000u);

  // A pack folder holding only sound 7 replaces sound 7 and keeps the rest.
  vt::TempDir pack;
  vt::make_dirs(pack.file("snd"));
  vt::write_wav(pack.file("snd/7.wav"), 11025, 2, 16, 11025);
  snd_load_bank(pack.path.c_str());
  EXPECT_EQ(snd_bank.clips[7].audio.freq, 11025);
  EXPECT_EQ(snd_bank.clips[7].audio.channels, 2);
  EXPECT_EQ(snd_duration_ms(snd_bank.clips[7]), 1000u);
  EXPECT_EQ(snd_duration_ms(snd_bank.clips[0]), 100u);
  EXPECT_TRUE(snd_bank.music_loop.loaded);

  // A file that no longer loads takes its clip out.
  vt::write_file(pack.file("snd/7.wav"), std::string("not a wav"));
  {
    vt::LogCapture quiet;
    snd_load_bank(pack.path.c_str());
  }
  EXPECT_FALSE(snd_bank.clips[7].loaded);
  EXPECT_EQ(snd_bank.clips[7].data, nullptr);
}

// A rate no sound of the game has is damage: one sample a second would make
// a one-second sound last hours, and every wait on it with it.
TEST_F(Sound, RatesNoSoundOfTheGameCanHaveAreRefusedWithTheirRate) {
  make_snd_folder();
  const struct {
    int rate;
    bool loads;
  } cases[] = {{1, false},      {2, false},     {3999, false},   {4000, true},
               {5564, true},    {11025, true},  {22255, true},   {44100, true},
               {192000, true},  {192001, false}, {384000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const std::string path = dir.file("snd/20.wav");
    vt::write_wav(path, c.rate, 1, 8, 4000);
    SoundClip clip{};
    vt::LogCapture log;
    EXPECT_EQ(snd_load_wav_io(&clip, SDL_IOFromFile(path.c_str(), "rb"), path.c_str()), c.loads);
    EXPECT_EQ(clip.loaded, c.loads);
    if (c.loads) {
      EXPECT_TRUE(log.lines.empty());
      forget_clip(&clip);
    } else {
      EXPECT_TRUE(log.has_line("cannot load " + path + ": a sample rate of " + std::to_string(c.rate) +
                               " Hz, outside the 4000..192000 Hz a sound can have"))
          << (log.lines.empty() ? "(nothing)" : log.lines[0]);
    }
  }
  // In the bank a refused sound is not loaded, so nothing waits on it.
  vt::write_wav(dir.file("snd/20.wav"), 1, 1, 8, 24100);
  {
    vt::LogCapture quiet;
    snd_load_bank(dir.path.c_str());
  }
  EXPECT_FALSE(snd_bank.clips[20].loaded);
  snd_play(20);
  EXPECT_FALSE(snd_is_playing(20));
}

TEST_F(Sound, TimingHoldsWithoutAudioAndBadNumbersAreIgnored) {
  make_snd_folder();
  vt::write_wav(dir.file("snd/3.wav"), 8000, 1, 8, 4000);  // 500 ms
  snd_load_bank(dir.path.c_str());
  if (snd_bank.clips[4].loaded) forget_clip(&snd_bank.clips[4]);

  uint64_t start = fake_now;
  snd_play(3);
  EXPECT_EQ(snd_bank.channels[0].sound, 3);
  EXPECT_EQ(snd_bank.channels[0].playing, nullptr);  // nothing to play on
  fake_now = start + 499;
  EXPECT_TRUE(snd_is_playing(3));
  EXPECT_FALSE(snd_is_playing(4));
  fake_now = start + 500;
  EXPECT_FALSE(snd_is_playing(3));

  // 256, negative numbers and a number without a clip change nothing.
  snd_play(256);
  snd_play(-1);
  snd_play(4);
  for (int i = 1; i < SOUND_CHANNELS; i++) EXPECT_EQ(snd_bank.channels[i].sound, -1) << i;
  EXPECT_EQ(snd_bank.channels[0].sound, 3);

  // snd_stop_all forgets the sound at once.
  snd_play(3);
  EXPECT_TRUE(snd_is_playing(3));
  snd_stop_all();
  EXPECT_FALSE(snd_is_playing(3));
  for (const SoundChannel& c : snd_bank.channels) {
    EXPECT_EQ(c.sound, -1);
    EXPECT_EQ(c.end_ms, 0u);
  }
}

TEST_F(Sound, ThirteenthSoundTakesTheChannelNearestItsEnd) {
  make_snd_folder();
  // Sounds 0..11 last 1000 ms, except sound 5 which lasts 300 ms and sound 8
  // which lasts 300 ms too (the lower channel of the two gives way).
  for (int n = 0; n < 12; n++) load_sound(n, (n == 5 || n == 8) ? 300 : 1000);
  load_sound(12, 700);
  snd_load_bank(dir.path.c_str());

  uint64_t start = fake_now;
  for (int n = 0; n < 12; n++) snd_play(n);
  for (int n = 0; n < 12; n++) EXPECT_EQ(snd_bank.channels[n].sound, n);

  fake_now = start + 100;
  snd_play(12);
  EXPECT_EQ(snd_bank.channels[5].sound, 12);
  EXPECT_EQ(snd_bank.channels[5].end_ms, start + 100 + 700);
  EXPECT_FALSE(snd_is_playing(5));
  EXPECT_TRUE(snd_is_playing(8));

  // Once sound 8 has run out, its channel is the first free one.
  fake_now = start + 300;
  snd_play(0);
  EXPECT_EQ(snd_bank.channels[8].sound, 0);
  EXPECT_TRUE(snd_is_playing(12));
}

TEST_F(Sound, MusicRunsFromTheOpeningIntoTheLoop) {
  make_snd_folder();
  vt::write_wav(dir.file("snd/music_start.wav"), 8000, 1, 8, 16000);  // 2 s
  vt::write_wav(dir.file("snd/music_loop.wav"), 8000, 1, 8, 80000);   // 10 s
  snd_load_bank(dir.path.c_str());

  uint64_t t = fake_now;
  snd_start_music();
  EXPECT_EQ(snd_bank.music.state, MUSIC_START);
  EXPECT_EQ(snd_bank.music.end_ms, t + 2000);
  fake_now = t + 1999;
  snd_update();
  EXPECT_EQ(snd_bank.music.state, MUSIC_START);
  fake_now = t + 2005;
  snd_update();
  EXPECT_EQ(snd_bank.music.state, MUSIC_LOOP);
  EXPECT_EQ(snd_bank.music.end_ms, t + 2005 + 10000);
  fake_now = t + 12004;
  snd_update();
  EXPECT_EQ(snd_bank.music.end_ms, t + 2005 + 10000);
  fake_now = t + 12005;
  snd_update();  // the loop has played out: it starts again
  EXPECT_EQ(snd_bank.music.state, MUSIC_LOOP);
  EXPECT_EQ(snd_bank.music.end_ms, t + 12005 + 10000);
  snd_stop_music();
  EXPECT_EQ(snd_bank.music.state, MUSIC_SILENT);
  EXPECT_EQ(snd_bank.music.end_ms, 0u);

  // Without an opening piece the loop starts at once.
  forget_clip(&snd_bank.music_start);
  snd_start_music();
  EXPECT_EQ(snd_bank.music.state, MUSIC_LOOP);
  EXPECT_EQ(snd_bank.music.end_ms, fake_now + 10000);

  // An opening piece without a loop falls silent when it ends.
  snd_load_bank(dir.path.c_str());
  forget_clip(&snd_bank.music_loop);
  snd_start_music();
  EXPECT_EQ(snd_bank.music.state, MUSIC_START);
  fake_now += 2000;
  snd_update();
  EXPECT_EQ(snd_bank.music.state, MUSIC_SILENT);

  // With neither, nothing plays.
  forget_clip(&snd_bank.music_start);
  snd_start_music();
  EXPECT_EQ(snd_bank.music.state, MUSIC_SILENT);
}

TEST_F(Sound, ChannelsPlayThroughTheirOwnStreamsInTheClipsFormat) {
  audio_on();
  make_snd_folder();
  vt::write_wav(dir.file("snd/20.wav"), 8000, 1, 8, 32000);     // 4 s, U8 mono
  vt::write_wav(dir.file("snd/21.wav"), 22050, 2, 16, 88200);   // 4 s, S16 stereo
  vt::write_wav(dir.file("snd/music_loop.wav"), 8000, 1, 8, 32000);
  snd_load_bank(dir.path.c_str());

  snd_set_volume(3);
  snd_play(20);
  SoundChannel& c = snd_bank.channels[0];
  ASSERT_NE(c.stream, nullptr) << SDL_GetError();
  EXPECT_EQ(c.playing, c.stream);
  EXPECT_EQ(SDL_GetAudioStreamDevice(c.stream), plat_video.audio_device);
  SDL_AudioSpec src{}, dst{};
  ASSERT_TRUE(SDL_GetAudioStreamFormat(c.stream, &src, &dst));
  EXPECT_EQ(src.format, SDL_AUDIO_U8);
  EXPECT_EQ(src.channels, 1);
  EXPECT_EQ(src.freq, 8000);
  EXPECT_FLOAT_EQ(SDL_GetAudioStreamGain(c.stream), 140 / 256.0f);
  EXPECT_GT(SDL_GetAudioStreamQueued(c.stream), 0);

  // Past its end time a sound still plays while its stream holds data, and
  // snd_update leaves the channel alone until it has drained.
  fake_now += 60000;
  EXPECT_TRUE(snd_is_playing(20));
  snd_update();
  EXPECT_EQ(c.playing, c.stream);
  SDL_ClearAudioStream(c.stream);
  EXPECT_FALSE(snd_is_playing(20));
  snd_update();
  EXPECT_EQ(c.playing, nullptr);

  // The same channel's stream is reused for a clip of another format.
  SDL_AudioStream* kept = c.stream;
  snd_play(21);
  EXPECT_EQ(c.stream, kept);
  ASSERT_TRUE(SDL_GetAudioStreamFormat(c.stream, &src, &dst));
  EXPECT_EQ(src.format, SDL_AUDIO_S16);
  EXPECT_EQ(src.channels, 2);
  EXPECT_EQ(src.freq, 22050);

  // Volume 0 still plays, silently, and counts as playing.
  snd_start_music();
  ASSERT_NE(snd_bank.music.stream, nullptr);
  EXPECT_EQ(snd_bank.music.playing, snd_bank.music.stream);
  snd_set_volume(0);
  EXPECT_FLOAT_EQ(SDL_GetAudioStreamGain(c.stream), 0.0f);
  EXPECT_FLOAT_EQ(SDL_GetAudioStreamGain(snd_bank.music.stream), 0.0f);
  EXPECT_TRUE(snd_is_playing(21));
  snd_play(20);
  EXPECT_TRUE(snd_is_playing(20));

  // Stopping clears the queued data but keeps the streams.
  snd_stop_all();
  EXPECT_EQ(c.stream, kept);
  EXPECT_EQ(c.playing, nullptr);
  EXPECT_EQ(SDL_GetAudioStreamQueued(kept), 0);
  snd_stop_music();
  EXPECT_NE(snd_bank.music.stream, nullptr);
  EXPECT_EQ(SDL_GetAudioStreamQueued(snd_bank.music.stream), 0);
}

}  // namespace
