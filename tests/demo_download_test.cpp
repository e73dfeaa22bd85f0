// The stand-in download end to end: made in memory, converted by the
// extract_assets tool as a player's copy would be, and loaded by the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "artwork_fixture.h"
#include "demo_download.h"
#include "demo_sound.h"
#include "demo_text.h"
#include "settings/artwork.h"
#include "settings/pages.h"
#include "settings/scores.h"
#include "test_support.h"

namespace {

// The sheets a pack's fork holds: its 'PICT's with a sprite picture's id.
int sprite_pictures(const std::vector<WrResource>& fork) {
  static const std::set<int> IDS = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                                    1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019,
                                    1020, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107};
  int n = 0;
  for (const WrResource& r : fork) n += r.type == "PICT" && IDS.count(r.id);
  return n;
}

int files_under(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) n += e.is_regular_file();
  return n;
}

uint32_t le32(const std::string& b, size_t at) {
  return (uint32_t)(uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8 | (uint32_t)(uint8_t)b[at + 2] << 16 |
         (uint32_t)(uint8_t)b[at + 3] << 24;
}

// Each WAV holds the sound's samples as they are, at its rate in whole hertz.
void expect_wav(const std::string& path, const DemoSound& s) {
  std::string wav = vt::read_file(path);
  ASSERT_GE(wav.size(), 44u) << path;
  EXPECT_EQ(le32(wav, 24), s.sound.rate == WR_RATE_11K ? 11025u : 22255u) << path;
  EXPECT_EQ(wav.substr(44), std::string(s.sound.samples.begin(), s.sound.samples.end())) << path;
}

}  // namespace

TEST(DemoDownload, ConvertsWithTheExpectedProgressAndTheGameLoadsIt) {
  vt::TempDir dir;
  DemoForks forks;
  demo_download_forks(&forks);
  vt::write_file(dir.file(DEMO_ZIP_NAME), wr_zip(demo_download_entries(forks)));

  std::string folder = dir.file("art");
  const int status = vt::run_program(VORPANE_BUILD_DIR "/extract_assets", {dir.file(DEMO_ZIP_NAME), folder},
                                     dir.file("stdout"), dir.file("stderr"));
  ASSERT_EQ(status, 0) << vt::read_file(dir.file("stderr"));
  EXPECT_EQ(vt::read_file(dir.file("stderr")), "");

  std::vector<DemoSound> effects = demo_effects(), music = demo_music();
  std::vector<DemoSound> pack_effects = demo_voidward_effects(), pack_music = demo_voidward_music();
  std::vector<std::string> expected = {
      "reading vorpane-demo.zip",
      "title pictures",
      "backgrounds",
      "sounds",
      "  " + std::to_string(effects.size() + music.size()) + " sounds",
      "sprites",
      "fonts",
      "score panel, buttons and instruction pages",
      "the optional art and sound packs",
      "  pack dovetons: " + std::to_string(sprite_pictures(forks.dovetons)) + " sprite sheets",
      "  pack felters: " + std::to_string(sprite_pictures(forks.felters)) + " sprite sheets",
      "  pack voidward: " + std::to_string(pack_effects.size() + pack_music.size()) + " sounds",
      "game over and ending pictures",
      "done: " + std::to_string(files_under(folder)) + " files",
  };
  EXPECT_EQ(vt::split_lines(vt::read_file(dir.file("stdout"))), expected);
  // The packs as the options dialog describes them: every sheet, four
  // sheets, and sounds with music.
  EXPECT_EQ(sprite_pictures(forks.dovetons), 29);
  EXPECT_EQ(sprite_pictures(forks.felters), 4);

  for (const std::string& name : vt::artwork_required_files())
    EXPECT_TRUE(vt::file_exists(folder + "/" + name)) << name;
  // Every sound the game plays, the music, and the Void Ward pack's own.
  ASSERT_EQ(effects.size(), 42u);
  for (int i = 0; i < 42; i++) EXPECT_EQ(effects[(size_t)i].id, 128 + i);
  for (const DemoSound& s : effects) expect_wav(folder + "/snd/" + std::to_string(s.id) + ".wav", s);
  expect_wav(folder + "/snd/music_start.wav", music[0]);
  expect_wav(folder + "/snd/music_loop.wav", music[1]);
  for (const DemoSound& s : pack_effects)
    expect_wav(folder + "/packs/voidward/snd/" + std::to_string(s.id) + ".wav", s);
  expect_wav(folder + "/packs/voidward/snd/music_start.wav", pack_music[0]);
  expect_wav(folder + "/packs/voidward/snd/music_loop.wav", pack_music[1]);

  ASSERT_TRUE(art_load_all(folder.c_str()));
  // Every string the title screen shows has words in it.
  for (int n : {1, 2, 3, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33})
    EXPECT_STRNE(art_strings[n], "") << "string " << n;
  EXPECT_STREQ(art_strings[32], "1.0.3");
  EXPECT_EQ(art_thanks_count, (int)demo_thanks_lines().size());
  // Ten players, best first.
  std::vector<WrScoreRow> rows = demo_score_rows();
  EXPECT_EQ(sound_volume, demo_score_volume());
  EXPECT_EQ(music_on, demo_score_music());
  for (int r = 0; r < HIGH_SCORE_ROWS; r++) {
    EXPECT_EQ(high_scores[r].name, rows[(size_t)r].name);
    EXPECT_EQ(high_scores[r].score, (int32_t)rows[(size_t)r].score);
    if (r > 0) {
      EXPECT_LT(high_scores[r].score, high_scores[r - 1].score);
    }
  }
}

// The same bytes on every run: the build's copy, made by another process,
// equals the one made here.
TEST(DemoDownload, TheBuildsZipIsTheSameAsOneMadeNow) {
  std::string built = VORPANE_BUILD_DIR "/demo/vorpane-demo.zip";
  ASSERT_TRUE(vt::file_exists(built));
  WrBytes zip = demo_download_zip();
  EXPECT_TRUE(vt::read_file(built) == std::string(zip.begin(), zip.end()));
}

// The music loops play again and again without a click: the end runs into
// the start no more steeply than the music moves from sample to sample.
TEST(DemoDownload, MusicLoopsJoinSmoothly) {
  for (const std::vector<DemoSound>& set : {demo_music(), demo_voidward_music()}) {
    const WrBytes& loop = set[1].sound.samples;
    ASSERT_GT(loop.size(), 22255u * 8);
    double steps = 0;
    for (size_t i = 1; i < loop.size(); i++) steps += std::abs(loop[i] - loop[i - 1]);
    EXPECT_LE(std::abs(loop.front() - loop.back()), 4 * steps / (double)loop.size()) << set[1].what;
    // The opening starts and ends in silence, so neither start nor hand-over clicks.
    const WrBytes& start = set[0].sound.samples;
    EXPECT_EQ(start.front(), 128) << set[0].what;
    EXPECT_NEAR(start.back(), 128, 1) << set[0].what;
  }
}
