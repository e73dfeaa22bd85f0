// scores.txt: the reader's clamping and partial reads, the writer and the
// reset.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "log_capture.h"
#include "special_files.h"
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

std::vector<std::string> strays(const std::string& folder, std::vector<std::string> known);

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
#if !defined(_WIN32)  // a full disk, as a limit on the size of files
  // The new file takes its bytes and then cannot keep them. The old file
  // stays whole, the new one goes, and the line says why.
  const std::string whole = "volume 1\nmusic 0\n" + rows(0, 10);
  vt::write_file(dir.file("scores.txt"), whole);
  ASSERT_TRUE(cfg_read_scores(dir.path.c_str()));
  vt::LogCapture log;
  {
    vt::LittleRoom full(16);
    cfg_write_scores(dir.path.c_str());
  }
  EXPECT_TRUE(log.has_line("cannot write " + dir.file("scores.txt") + ": File too large"));
  EXPECT_EQ(vt::read_file(dir.file("scores.txt")), whole);
  EXPECT_EQ(strays(dir.path, {"scores.txt"}), std::vector<std::string>{});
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

// The files left in a folder besides the ones named: no temporary file
// stays behind.
std::vector<std::string> strays(const std::string& folder, std::vector<std::string> known) {
  std::vector<std::string> found;
  int count = 0;
  char** names = SDL_GlobDirectory(folder.c_str(), nullptr, 0, &count);
  for (int i = 0; i < count; i++)
    if (std::find(known.begin(), known.end(), names[i]) == known.end()) found.push_back(names[i]);
  SDL_free(names);
  return found;
}

// The player's table is never lost to a file that cannot be read whole: it
// is moved aside as scores.txt.damaged at once (a rename reads nothing),
// the game plays on with the default table, and the first write (a click
// on a volume arrow is enough) leaves the old rows in scores.txt.damaged.
TEST_F(Scores, AFileThatCannotBeReadWholeKeepsItsRowsAside) {
  for (const vt::SpecialKind& k : vt::unreadable_kinds()) {
    SCOPED_TRACE(k.what);
    vt::TempDir folder;
    const std::string path = folder.file("scores.txt");
    if (!k.make(path)) continue;  // not on this system, or not for this user
    // What a regular file held (the others are never opened, here too).
    const std::string before = std::string(k.why) == "longer than 1 MB" ? vt::read_file(path) : std::string();
    old_table();
    {
      vt::LogCapture log;
      EXPECT_FALSE(cfg_read_scores(folder.path.c_str()));
      EXPECT_TRUE(log.has_line(std::string("scores.txt cannot be read (") + k.why +
                               "): moved to scores.txt.damaged"))
          << (log.lines.empty() ? "" : log.lines.front());
      EXPECT_TRUE(log.has_line("scores.txt: using the default table"));
    }
    for (int i = 0; i < 10; i++) expect_default_row(i);
    EXPECT_FALSE(vt::file_exists(path));

    sound_volume = 4;
    cfg_write_scores(folder.path.c_str());
    EXPECT_TRUE(cfg_scores_file_complete(folder.path.c_str()));
    EXPECT_EQ(vt::read_file(path).substr(0, 9), "volume 4\n");
    // What was there is kept whole (the table over 1 MB with its junk).
    if (!before.empty()) {
      EXPECT_EQ(vt::read_file(path + ".damaged"), before);
      EXPECT_NE(before.find("Kept row 9\t49991\t9\n"), std::string::npos);
    }
#if !defined(_WIN32)
    struct stat kept;
    EXPECT_EQ(lstat((path + ".damaged").c_str(), &kept), 0);
    chmod((path + ".damaged").c_str(), 0644);
#endif
    EXPECT_EQ(strays(folder.path, {"scores.txt", "scores.txt.damaged"}), std::vector<std::string>{});
  }
}

// The same when the file goes bad while the game runs (another program
// wrote it): the write that comes next keeps it aside first.
TEST_F(Scores, AFileThatGoesBadBeforeAWriteIsKeptAsideFirst) {
  vt::write_file(dir.file("scores.txt"), "volume 2\nmusic 1\n" + rows(0, 10));
  ASSERT_TRUE(cfg_read_scores(dir.path.c_str()));
  const std::string bad = vt::kept_table() + std::string(1 << 20, 'j');
  vt::write_file(dir.file("scores.txt"), bad);
  vt::LogCapture log;
  cfg_write_scores(dir.path.c_str());
  EXPECT_TRUE(log.has_line("scores.txt cannot be read (longer than 1 MB): moved to scores.txt.damaged"));
  EXPECT_EQ(vt::read_file(dir.file("scores.txt.damaged")), bad);
  EXPECT_TRUE(cfg_read_scores(dir.path.c_str()));
  EXPECT_STREQ(high_scores[9].name, "Row 9");
}

HighScore row(const char* name, int32_t score, int32_t wave = 1) {
  HighScore r{};
  plat_copy(r.name, sizeof r.name, name);
  r.score = score;
  r.wave = wave;
  return r;
}

// Enters a row where the game's high-score entry puts it.
void enter(const HighScore& r) {
  int at = 0;
  while (at < HIGH_SCORE_ROWS && high_scores[at].score >= r.score) at++;
  ASSERT_LT(at, HIGH_SCORE_ROWS);
  for (int i = HIGH_SCORE_ROWS - 2; i >= at; i--) high_scores[i + 1] = high_scores[i];
  high_scores[at] = r;
}

std::vector<std::string> names() {
  std::vector<std::string> n;
  for (const HighScore& r : high_scores) n.push_back(r.name);
  return n;
}

std::vector<std::string> names_in_file(const std::string& folder) {
  HighScore kept[HIGH_SCORE_ROWS];
  std::memcpy(kept, high_scores, sizeof kept);
  EXPECT_TRUE(cfg_read_scores(folder.c_str()));
  std::vector<std::string> n = names();
  std::memcpy(high_scores, kept, sizeof kept);
  return n;
}

// Two games on one folder: this one read the table, then the other wrote a
// row of its own. This game's next write merges rather than writing its
// stale table over the other's row; a reset in the other game is a change
// of its own too, which this game's write does not undo.
TEST_F(Scores, AWriteMergesTheRowsAnotherGameWroteSince) {
  vt::write_file(dir.file("scores.txt"), "volume 2\nmusic 1\n" + rows(0, 10));
  ASSERT_TRUE(cfg_read_scores(dir.path.c_str()));  // scores 900 .. 891

  // The other game enters "Theirs" (scoring 895) and writes.
  vt::write_file(dir.file("scores.txt"),
                 "volume 1\nmusic 0\n" + rows(0, 5) + "Theirs\t895\t2\n" + rows(5, 9));
  // This one enters "Mine" (899, after Row 1's 899) and changes the volume.
  enter(row("Mine", 899, 4));
  sound_volume = 5;
  cfg_write_scores(dir.path.c_str());
  const std::vector<std::string> want = {"Row 0", "Row 1", "Mine",   "Row 2", "Row 3",
                                         "Row 4", "Row 5", "Theirs", "Row 6", "Row 7"};
  EXPECT_EQ(names(), want) << "the table in memory is the merged one";
  EXPECT_EQ(names_in_file(dir.path), want);
  EXPECT_EQ(sound_volume, 5) << "this game's settings are the ones written";
  EXPECT_EQ(cfg_score_row(row("Mine", 899, 4)), 2);
  EXPECT_EQ(cfg_score_row(row("Mine", 899, 5)), -1);

  // The other game resets the table; this one, knowing nothing of it,
  // enters a row: the old rows do not come back.
  std::string reset = "volume 1\nmusic 0\n";
  for (int i = 0; i < 10; i++) reset += "Brindlex SW\t" + std::to_string(10000 - 1000 * i) + "\t1\n";
  vt::write_file(dir.file("scores.txt"), reset);
  enter(row("Late", 5500));
  cfg_write_scores(dir.path.c_str());
  std::vector<std::string> after(9, "Brindlex SW");
  after.insert(after.begin() + 5, "Late");
  EXPECT_EQ(names_in_file(dir.path), after);

  // A reset of this game's own drops whatever the file holds.
  vt::write_file(dir.file("scores.txt"), "volume 1\nmusic 0\n" + rows(0, 10));
  plat_copy(art_folder, sizeof art_folder, dir.path.c_str());
  cfg_reset_scores();
  EXPECT_EQ(names_in_file(dir.path), std::vector<std::string>(10, "Brindlex SW"));
}

// The merge itself: this game's table, the common ground and the other's.
TEST(ScoresMerge, KeepsWhatEitherSideChangedAndTheRest) {
  auto table = [](std::vector<HighScore> rows) {
    std::vector<HighScore> t = rows;
    for (int s = 100; (int)t.size() < HIGH_SCORE_ROWS; s -= 10) t.push_back(row("Base", s));
    return t;
  };
  const std::vector<HighScore> base = table({});
  const struct {
    const char* what;
    std::vector<HighScore> mine, theirs;
    int base_count;
    std::vector<std::string> want;  // the first names of the result
    int bases;                      // how many "Base" rows end it
  } cases[] = {
      {"nothing changed", base, base, 10, {}, 10},
      {"mine only", table({row("M", 500)}), base, 10, {"M"}, 9},
      {"theirs only", base, table({row("T", 500)}), 10, {"T"}, 9},
      {"both, each in its place", table({row("M", 500)}), table({row("T", 600)}), 10, {"T", "M"}, 8},
      {"the same score: mine first", table({row("M", 500)}), table({row("T", 500)}), 10, {"M", "T"}, 8},
      {"the same row on both sides is one row", table({row("Same", 500)}), table({row("Same", 500)}),
       10, {"Same"}, 9},
      // T goes in among the Base rows, at its score, and the lowest falls out.
      {"no common ground: every row of both", table({row("M", 500)}), table({row("T", 45)}), 0,
       {"M"}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HighScore mine[HIGH_SCORE_ROWS];
    std::copy(c.mine.begin(), c.mine.end(), mine);
    cfg_merge_scores(mine, base.data(), c.base_count, c.theirs.data());
    int i = 0;
    for (; i < (int)c.want.size(); i++) EXPECT_STREQ(mine[i].name, c.want[i].c_str()) << i;
    int bases = 0;
    for (; i < HIGH_SCORE_ROWS; i++) bases += std::strcmp(mine[i].name, "Base") == 0 ? 1 : 0;
    EXPECT_EQ(bases, c.bases);
    for (int j = 1; j < HIGH_SCORE_ROWS; j++) EXPECT_GE(mine[j - 1].score, mine[j].score) << j;
  }
}

// Two games writing the same folder's table at once, each entering rows
// one after another as fast as it can: every write succeeds, no temporary
// file is left, and the table ends as the ten best of all the rows both
// entered, so neither game ever wrote its table over the other's rows.
TEST(ScoresTwoGames, RowsEnteredAtOnceByTwoGamesAreAllKept) {
  vt::TempDir dir;
  std::string start = "volume 2\nmusic 1\n";
  for (int i = 0; i < 10; i++) start += "Brindlex SW\t" + std::to_string(10000 - 1000 * i) + "\t1\n";
  vt::write_file(dir.file("scores.txt"), start);
#if defined(_WIN32)
  std::string writer = std::string(VORPANE_BUILD_DIR) + "/score_writer.exe";
  for (char& c : writer)
    if (c == '/') c = '\\';
#else
  const std::string writer = std::string(VORPANE_BUILD_DIR) + "/score_writer";
#endif
  constexpr int ROWS = 150;
  struct Game {
    const char* name;
    const char* first;
    SDL_Process* process;
  } games[] = {{"Ada", "1000001", nullptr}, {"Bo", "1000002", nullptr}};
  const std::string count = std::to_string(ROWS);
  for (Game& g : games) {
    const char* args[] = {writer.c_str(), dir.path.c_str(), g.name, count.c_str(), g.first, "2", nullptr};
    SDL_PropertiesID props = SDL_CreateProperties();
    SDL_SetPointerProperty(props, SDL_PROP_PROCESS_CREATE_ARGS_POINTER, (void*)args);
    SDL_SetNumberProperty(props, SDL_PROP_PROCESS_CREATE_STDOUT_NUMBER, SDL_PROCESS_STDIO_APP);
    SDL_SetBooleanProperty(props, SDL_PROP_PROCESS_CREATE_STDERR_TO_STDOUT_BOOLEAN, true);
    g.process = SDL_CreateProcessWithProperties(props);
    SDL_DestroyProperties(props);
    ASSERT_NE(g.process, nullptr) << SDL_GetError();
  }
  for (Game& g : games) {
    // All it printed, to its end: a write that failed would have said so.
    size_t size = 0;
    int status = -1;
    char* said = static_cast<char*>(SDL_ReadProcess(g.process, &size, &status));
    const std::string output = said ? std::string(said, size) : std::string();
    SDL_free(said);
    SDL_DestroyProcess(g.process);
    EXPECT_EQ(status, 0) << g.name << ": " << output;
    EXPECT_EQ(output.find("cannot"), std::string::npos) << g.name << ": " << output;
  }
  // The ten best of 2 x 150 rows: Bo's scores are even, Ada's odd.
  std::vector<std::string> want;
  for (int score = 1000000 + 2 * ROWS; (int)want.size() < 10; score--)
    want.push_back(score % 2 == 0 ? "Bo " + std::to_string((score - 1000002) / 2 + 1)
                                  : "Ada " + std::to_string((score - 1000001) / 2 + 1));
  EXPECT_EQ(names_in_file(dir.path), want);
  EXPECT_EQ(strays(dir.path, {"scores.txt"}), std::vector<std::string>{});
}

}  // namespace
