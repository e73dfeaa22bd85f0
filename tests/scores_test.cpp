// scores.txt: the reader's clamping and partial reads, the writer and the
// reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "log_capture.h"
#include "platform/text.h"
#include "settings/artwork.h"
#include "settings/scores.h"
#include "test_support.h"

namespace {

std::string rows(int from, int to) {
  std::string t;
  for (int i = from; i < to; i++)
    t += "Row " + std::to_string(i) + "\t" + std::to_string(900 - i) + "\t" + std::to_string(i + 1) + "\n";
  return t;
}

// Puts a recognisable old table in place.
void old_table() {
  for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
    std::snprintf(high_scores[i].name, sizeof high_scores[i].name, "Old %d", i);
    high_scores[i].score = 7;
    high_scores[i].wave = 7;
  }
  sound_volume = 4;
  music_on = 0;
}

class Scores : public testing::Test {
 protected:
  void SetUp() override { old_table(); }
  bool read(const std::string& text) {
    vt::write_file(dir.file("scores.txt"), text);
    return cfg_read_scores(dir.path.c_str());
  }
  vt::TempDir dir;
};

TEST_F(Scores, ReadsTheSettingsAndTenRows) {
  EXPECT_TRUE(read("volume 5\r\nmusic 1\r\n" + rows(0, 10)));
  EXPECT_EQ(sound_volume, 5);
  EXPECT_EQ(music_on, 1);
  for (int i = 0; i < 10; i++) {
    EXPECT_STREQ(high_scores[i].name, ("Row " + std::to_string(i)).c_str());
    EXPECT_EQ(high_scores[i].score, 900 - i);
    EXPECT_EQ(high_scores[i].wave, i + 1);
  }
}

TEST_F(Scores, SettingsOutOfRangeAreClamped) {
  const struct {
    const char* text;
    int volume, music;
  } cases[] = {
      {"volume 9\nmusic 1\n", 2, 1},  {"volume -1\nmusic 0\n", 2, 0},
      {"volume 0\nmusic 5\n", 0, 1},  {"volume 3\nmusic -1\n", 3, 1},
      // 2^32 + 3 and 2^32 + 1 saturate rather than wrap to 3 and 1.
      {"volume 4294967299\nmusic 4294967297\n", 2, 1},
      {"volume4\nmusic\t0\n", 4, 0},  // scanf's rule: any blanks, even none
  };
  for (const auto& c : cases) {
    old_table();
    EXPECT_TRUE(read(c.text + rows(0, 10))) << c.text;
    EXPECT_EQ(sound_volume, c.volume) << c.text;
    EXPECT_EQ(music_on, c.music) << c.text;
  }
}

TEST_F(Scores, BadSettingLinesStopBeforeTheRows) {
  const struct {
    const char* text;
    int volume, music;
  } cases[] = {
      {" volume 3\nmusic 1\n", 4, 0},  // the word must start the line
      {"Volume 3\nmusic 1\n", 4, 0},
      {"volume 3\nmusik 1\n", 3, 0},   // the volume that parsed is kept
      {"volume 8\n", 2, 0},            // ...and clamped
      {"", 4, 0},
  };
  for (const auto& c : cases) {
    old_table();
    EXPECT_FALSE(read(c.text + rows(0, 10))) << c.text;
    EXPECT_EQ(sound_volume, c.volume) << c.text;
    EXPECT_EQ(music_on, c.music) << c.text;
    EXPECT_STREQ(high_scores[0].name, "Old 0") << c.text;
  }
}

TEST_F(Scores, ARowWithoutItsSecondTabEndsTheReadWithEarlierRowsKept) {
  EXPECT_FALSE(read("volume 1\nmusic 1\n" + rows(0, 3) + "Broken\t123\n" + rows(4, 10)));
  EXPECT_STREQ(high_scores[2].name, "Row 2");
  EXPECT_EQ(high_scores[2].score, 898);
  for (int i = 3; i < 10; i++) EXPECT_STREQ(high_scores[i].name, ("Old " + std::to_string(i)).c_str());

  old_table();
  EXPECT_FALSE(read("volume 1\nmusic 1\n" + rows(0, 9)));  // a row short
  EXPECT_STREQ(high_scores[8].name, "Row 8");
  EXPECT_STREQ(high_scores[9].name, "Old 9");
}

TEST_F(Scores, RowFieldsFollowTheirRules) {
  std::string name70(70, 'n');
  std::string text = "volume 1\nmusic 1\n";
  text += name70 + "\t1\t2\n";               // name cut to 63
  text += "Empty score\t\t5\n";               // two tabs in a row: score 0
  text += "Blanks  and  all\t  -42xyz\t+3\n";  // blanks before, sign, stop at a letter
  text += "Huge\t99999999999\t-99999999999\n"; // stops at the ends of 32 bits
  text += "No digits\tabc\t\n";
  text += rows(5, 10);
  text += "Eleventh\t1\t1\n";                 // ignored
  EXPECT_TRUE(read(text));
  EXPECT_EQ(std::string(high_scores[0].name), name70.substr(0, 63));
  EXPECT_EQ(high_scores[1].score, 0);
  EXPECT_EQ(high_scores[1].wave, 5);
  EXPECT_STREQ(high_scores[2].name, "Blanks  and  all");
  EXPECT_EQ(high_scores[2].score, -42);
  EXPECT_EQ(high_scores[2].wave, 3);
  EXPECT_EQ(high_scores[3].score, INT32_MAX);
  EXPECT_EQ(high_scores[3].wave, INT32_MIN);
  EXPECT_EQ(high_scores[4].score, 0);
  EXPECT_EQ(high_scores[4].wave, 0);

  // The eleventh row disappears at the next write.
  cfg_write_scores(dir.path.c_str());
  std::string written = vt::read_file(dir.file("scores.txt"));
  EXPECT_EQ(written.find("Eleventh"), std::string::npos);
  EXPECT_NE(written.find("Blanks  and  all\t-42\t3\n"), std::string::npos);
}

TEST_F(Scores, AMissingFileIsLoggedAndChangesNothing) {
  sound_volume = 9;  // not even clamped
  vt::LogCapture log;
  EXPECT_FALSE(cfg_read_scores(dir.path.c_str()));
  EXPECT_TRUE(log.has_line("cannot open scores.txt"));
  EXPECT_EQ(sound_volume, 9);
  EXPECT_STREQ(high_scores[0].name, "Old 0");
}

TEST_F(Scores, WritingAndReadingBackGivesTheSameTable) {
  sound_volume = 1;
  music_on = 1;
  std::strcpy(high_scores[3].name, "Name with blanks");
  high_scores[3].score = -5;
  cfg_write_scores(dir.path.c_str());
  EXPECT_FALSE(vt::file_exists(dir.file("scores.txt.tmp")));
  HighScore saved[HIGH_SCORE_ROWS];
  std::memcpy(saved, high_scores, sizeof saved);
  old_table();
  EXPECT_TRUE(cfg_read_scores(dir.path.c_str()));
  EXPECT_EQ(sound_volume, 1);
  EXPECT_EQ(music_on, 1);
  for (int i = 0; i < HIGH_SCORE_ROWS; i++) {
    EXPECT_STREQ(high_scores[i].name, saved[i].name);
    EXPECT_EQ(high_scores[i].score, saved[i].score);
    EXPECT_EQ(high_scores[i].wave, saved[i].wave);
  }
}

TEST_F(Scores, ATabInANameIsWrittenAsABlank) {
  std::strcpy(high_scores[0].name, "Tab\there");
  cfg_write_scores(dir.path.c_str());
  EXPECT_TRUE(cfg_read_scores(dir.path.c_str()));
  EXPECT_STREQ(high_scores[0].name, "Tab here");
  EXPECT_EQ(high_scores[0].score, 7);
}

TEST_F(Scores, AnUnwritableFolderIsSkippedSilently) {
  vt::LogCapture log;
  cfg_write_scores(dir.file("no/such/folder").c_str());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_STREQ(high_scores[0].name, "Old 0");
}

TEST_F(Scores, ResetWritesTheDefaultTableToTheArtworkFolder) {
  sound_volume = 3;
  music_on = 1;
  plat_copy(art_folder, sizeof art_folder, dir.path.c_str());
  cfg_reset_scores();
  std::string expected = "volume 3\nmusic 1\n";
  for (int i = 0; i < 10; i++) expected += "Brindlex SW\t" + std::to_string(10000 - 1000 * i) + "\t1\n";
  EXPECT_EQ(vt::read_file(dir.file("scores.txt")), expected);
  EXPECT_EQ(sound_volume, 3);

  // With no artwork loaded there is nowhere to write; the table still resets.
  art_folder[0] = '\0';
  old_table();
  cfg_reset_scores();
  EXPECT_STREQ(high_scores[9].name, "Brindlex SW");
  EXPECT_EQ(high_scores[9].score, 1000);
}

}  // namespace
