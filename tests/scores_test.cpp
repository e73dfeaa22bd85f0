// scores.txt: the reader's clamping and partial reads, the writer and the
// reset.
#include <gtest/gtest.h>
#include <unistd.h>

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

// The default row i, as a reset makes it.
void expect_default_row(int i) {
  EXPECT_STREQ(high_scores[i].name, "Brindlex SW") << i;
  EXPECT_EQ(high_scores[i].score, 10000 - 1000 * i) << i;
  EXPECT_EQ(high_scores[i].wave, 1) << i;
}

// A damaged line is read over: its setting keeps the default (volume 2,
// music 1), its row the default row, and every other line still reads.
TEST_F(Scores, BadLinesKeepTheirDefaultsAndTheRestStillReads) {
  const struct {
    const char* text;
    int volume, music;
  } cases[] = {
      {" volume 3\nmusic 0\n", 2, 0},  // the word must start the line
      {"Volume 3\nmusic 0\n", 2, 0},
      {"volume 3\nmusik 0\n", 3, 1},
      {"volume 8\nmusic\n", 2, 1},     // out of range, and no number
  };
  for (const auto& c : cases) {
    old_table();
    EXPECT_FALSE(read(c.text + rows(0, 10))) << c.text;
    EXPECT_EQ(sound_volume, c.volume) << c.text;
    EXPECT_EQ(music_on, c.music) << c.text;
    EXPECT_STREQ(high_scores[0].name, "Row 0") << c.text;
    EXPECT_STREQ(high_scores[9].name, "Row 9") << c.text;
  }

  old_table();
  EXPECT_FALSE(read("volume 1\nmusic 0\n" + rows(0, 3) + "Broken\t123\n" + rows(4, 10)));
  EXPECT_STREQ(high_scores[2].name, "Row 2");
  EXPECT_EQ(high_scores[2].score, 898);
  expect_default_row(3);
  EXPECT_STREQ(high_scores[4].name, "Row 4");
  EXPECT_EQ(high_scores[9].wave, 10);
  EXPECT_EQ(sound_volume, 1);
  EXPECT_EQ(music_on, 0);
}

// Cut short, emptied or damaged: what reads is kept, the rest is the
// default table, one line says so, and the file is kept as it was beside.
TEST_F(Scores, ADamagedFileIsKeptBesideAndPlayGoesOn) {
  const std::string whole = "volume 4\nmusic 0\n" + rows(0, 10);
  const struct {
    const char* what;
    std::string text;
    int rows_read;  // rows 0..rows_read - 1 come from the file
    int volume;
  } cases[] = {
      {"cut in a row", whole.substr(0, whole.find("Row 6") + 7), 6, 4},
      {"cut after the settings", "volume 4\nmusic 0\n", 0, 4},
      {"empty", "", 0, 2},
      {"binary", std::string("\x01\x02\0\xff\n\n", 6), 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    old_table();
    vt::LogCapture log;
    EXPECT_FALSE(read(c.text));
    EXPECT_TRUE(log.has_line("scores.txt is damaged: using the default table for the rest"));
    for (int i = 0; i < 10; i++) {
      if (i < c.rows_read)
        EXPECT_STREQ(high_scores[i].name, ("Row " + std::to_string(i)).c_str());
      else
        expect_default_row(i);
    }
    EXPECT_EQ(sound_volume, c.volume);
    EXPECT_EQ(vt::read_file(dir.file("scores.txt.damaged")), c.text);
    EXPECT_EQ(vt::read_file(dir.file("scores.txt")), c.text);  // untouched until a write
    EXPECT_FALSE(vt::file_exists(dir.file("scores.txt.damaged.tmp")));
  }
  // A whole file reads without a word and keeps no copy of itself.
  std::remove(dir.file("scores.txt.damaged").c_str());
  vt::LogCapture log;
  EXPECT_TRUE(read(whole));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(vt::file_exists(dir.file("scores.txt.damaged")));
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

TEST_F(Scores, AMissingFileGivesTheDefaults) {
  vt::LogCapture log;
  EXPECT_FALSE(cfg_read_scores(dir.path.c_str()));
  EXPECT_TRUE(log.has_line("cannot open scores.txt"));
  EXPECT_TRUE(log.has_line("scores.txt is missing: using the default table"));
  EXPECT_EQ(sound_volume, 2);
  EXPECT_EQ(music_on, 1);
  for (int i = 0; i < 10; i++) expect_default_row(i);
  EXPECT_FALSE(vt::file_exists(dir.file("scores.txt.damaged")));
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

TEST_F(Scores, AWriteThatFailsSaysSoAndKeepsTheTable) {
  {
    vt::LogCapture log;
    const std::string folder = dir.file("no/such/folder");
    cfg_write_scores(folder.c_str());
    EXPECT_TRUE(log.has_line("cannot write " + folder + "/scores.txt: No such file or directory"));
    EXPECT_STREQ(high_scores[0].name, "Old 0");
  }
#if !defined(_WIN32)  // Windows has no full device to link to
  // A full disk: the temporary file takes its bytes and then cannot keep
  // them. The old file stays whole, the temporary one goes, and the line
  // says why.
  vt::write_file(dir.file("scores.txt"), std::string("volume 1\n"));
  ASSERT_EQ(symlink("/dev/full", dir.file("scores.txt.tmp").c_str()), 0);
  vt::LogCapture log;
  cfg_write_scores(dir.path.c_str());
  EXPECT_TRUE(log.has_line("cannot write " + dir.file("scores.txt") + ": No space left on device"));
  EXPECT_EQ(vt::read_file(dir.file("scores.txt")), "volume 1\n");
  EXPECT_FALSE(vt::file_exists(dir.file("scores.txt.tmp")));
#endif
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
