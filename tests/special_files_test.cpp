// Named pipes (and other files that are not regular) in place of every file
// the game reads from outside: each is refused at once, by its path and
// with the reason, and the game goes on as it does for any file it cannot
// read. A pipe would otherwise hold the reader in its open() for good; a
// watch lets such a reader go after a while, so that the fault shows as a
// failure here rather than as a test that never ends.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "artwork_fixture.h"
#include "game/recording.h"
#include "log_capture.h"
#include "platform/log.h"
#include "platform/path.h"
#include "settings/artwork.h"
#include "settings/location.h"
#include "settings/make_artwork.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "setup/zip_finder.h"
#include "sound/sound.h"
#include "special_files.h"
#include "test_support.h"

namespace {

// Whether the platform's log (what the diagnostics page shows) holds text.
bool in_platform_log(const std::string& text) {
  for (int i = 0; i < plat_log_held(); i++)
    if (text == plat_log_line(i)) return true;
  return false;
}

std::string last(const vt::LogCapture& log) {
  return log.lines.empty() ? "(nothing logged)" : log.lines.back();
}

class SpecialFiles : public testing::Test {
 protected:
  void SetUp() override {
    art_pack = 0;
    cfg_options_read_once = false;
    plat_special_files = PlatSpecialFiles{};
  }
};

// Every file of an artwork folder, one at a time: a required one fails the
// load and is named with the reason, also in the platform's log, and is
// counted for the start-up's message; an optional one (a page's picture,
// thanks.txt, a sound) and the player's scores.txt leave the load whole.
TEST_F(SpecialFiles, APipeInTheArtworkFolderIsRefusedByItsPath) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no named pipes among its files";
#endif
  const struct {
    const char* file;
    bool loads;
    const char* line;  // PATH stands for the pipe's path
  } cases[] = {
      {"title_logo.bmp", false, "cannot load PATH: not a regular file"},
      {"spr/shooter.bmp", false, "cannot load PATH: not a regular file"},
      {"spr/shooter.spr", false, "cannot open PATH: not a regular file"},
      {"font_geneva9.bmp", false, "cannot load PATH: not a regular file"},
      {"font_geneva9.fnt", false, "cannot open PATH: not a regular file"},
      {"cursor_hand.cur", false, "cannot open PATH: not a regular file"},
      {"strings.txt", false, "cannot open PATH: not a regular file"},
      {"about_1.txt", false, "cannot open PATH: not a regular file"},
      {"poem.txt", false, "cannot open PATH: not a regular file"},
      {"about_0_img0.bmp", true, "cannot load PATH: not a regular file"},
      {"thanks.txt", true, "skipping PATH: not a regular file"},
      {"snd/1.wav", true, "cannot load PATH: not a regular file"},
      {"snd/music_loop.wav", true, "cannot load PATH: not a regular file"},
      {"scores.txt", true, "scores.txt cannot be read (not a regular file): moved to scores.txt.damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    vt::TempDir dir;
    vt::write_artwork(dir.path);
    const std::string path = dir.file(c.file);
    std::remove(path.c_str());
    ASSERT_TRUE(vt::make_fifo(path));
    std::string line = c.line;
    if (line.find("PATH") != std::string::npos) line.replace(line.find("PATH"), 4, path);

    plat_special_files = PlatSpecialFiles{};
    vt::PipeWatch watch({path});
    vt::LogCapture log;
    EXPECT_EQ(art_load_all(dir.path.c_str()), c.loads);
    EXPECT_FALSE(watch.had_to_open()) << "the load waited on the pipe";
    EXPECT_TRUE(log.has_line(line)) << line << "\n" << last(log);
    EXPECT_TRUE(in_platform_log(line));
    EXPECT_EQ(plat_special_files.count, 1);
    EXPECT_STREQ(plat_special_files.first, path.c_str());
  }
}

// A pack's files are read only when the pack is chosen: a pipe among them
// is refused then, by its path, and the rest of the pack still loads.
TEST_F(SpecialFiles, APipeInAChosenPackIsRefusedByItsPath) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no named pipes among its files";
#endif
  const struct {
    int pack;
    const char* file;
    const char* line;
  } cases[] = {
      {1, "packs/dovetons/spr/gecko.bmp", "cannot load PATH: not a regular file"},
      {2, "packs/felters/spr/flea.spr", "cannot open PATH: not a regular file"},
      {3, "packs/voidward/snd/music_loop.wav", "cannot load PATH: not a regular file"},
      {3, "packs/voidward/snd/0.wav", "cannot load PATH: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    vt::TempDir dir;
    vt::write_artwork(dir.path);
    vt::write_pack_sheet(dir.path, "dovetons", "gecko", 50);
    vt::write_pack_sheet(dir.path, "dovetons", "flea", 51);
    vt::write_pack_sheet(dir.path, "felters", "flea", 52);
    vt::write_pack_sound(dir.path, "voidward", "music_loop", 22050);
    vt::write_pack_sound(dir.path, "voidward", "0", 11025);
    vt::write_pack_sound(dir.path, "voidward", "1", 11025);
    const std::string path = dir.file(c.file);
    std::remove(path.c_str());
    ASSERT_TRUE(vt::make_fifo(path));
    std::string line = c.line;
    line.replace(line.find("PATH"), 4, path);

    art_pack = 0;
    vt::PipeWatch watch({path});
    ASSERT_TRUE(art_load_all(dir.path.c_str())) << "pack 0 never reads the pack's files";
    vt::LogCapture log;
    art_set_pack(c.pack);
    EXPECT_FALSE(watch.had_to_open()) << "choosing the pack waited on the pipe";
    EXPECT_TRUE(log.has_line(line)) << line << "\n" << last(log);
    if (c.pack == 1) {
      EXPECT_EQ(art.flea.frames, 3) << "the pack's other sheets load";
    }
    if (c.pack == 3) {
      EXPECT_EQ(snd_bank.clips[1].audio.freq, 11025) << "and its other sounds";
    }
    art_set_pack(0);
  }
}

// The files of the game that are not artwork: the player's options, the
// remembered folder, a recording given to --replay, a zip the finder or the
// player comes upon, a write test left behind (written, not read, but a
// pipe would hold the write as well), the one file that tells an artwork
// folder.
TEST_F(SpecialFiles, APipeInPlaceOfAnyOtherFileIsRefused) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows has no named pipes among its files";
#endif
  vt::TempDir dir;
  const struct {
    const char* what;
    const char* name;  // the pipe, in dir
    std::function<void(const std::string& path)> check;
  } cases[] = {
      {"options.txt", "options.txt",
       [&](const std::string& path) {
         vt::LogCapture log;
         cfg_read_options(dir.path.c_str());
         EXPECT_TRUE(log.has_line("options.txt cannot be read (not a regular file): moved to "
                                  "options.txt.damaged"))
             << last(log);
         EXPECT_FALSE(cfg_options_read_once);
         EXPECT_FALSE(vt::file_exists(path)) << "moved aside";
       }},
      {"assets-path.txt", "assets-path.txt",
       [&](const std::string& path) {
         static std::string pref;
         pref = dir.path + "/";
         art_places.pref_path = [](const char*, const char*) { return SDL_strdup(pref.c_str()); };
         art_places.base_path = []() -> const char* { return nullptr; };
         vt::LogCapture log;
         char list[ART_CANDIDATES_MAX][PLAT_PATH_BYTES];
         EXPECT_EQ(art_folder_candidates(list, ART_CANDIDATES_MAX), 2) << "no remembered folder";
         EXPECT_TRUE(log.has_line("cannot read " + path + ": not a regular file")) << last(log);
       }},
      {"a recording", "game.vprec",
       [&](const std::string& path) {
         GameRecording rec;
         char error[GAME_REC_ERROR_BYTES];
         EXPECT_FALSE(game_rec_load(path.c_str(), &rec, error, sizeof error));
         EXPECT_EQ(std::string(error), "cannot read " + path + ": not a regular file");
       }},
      {"a zip the finder comes upon", "Vorpane 1.0.3.zip",
       [&](const std::string&) {
         char found[PLAT_PATH_BYTES];
         EXPECT_FALSE(setup_find_zip_in(dir.path.c_str(), found, sizeof found));
       }},
      {"a zip the player chose", "picked.zip",
       [&](const std::string& path) {
         char error[300];
         EXPECT_FALSE(art_make_artwork(path.c_str(), dir.file("out").c_str(), nullptr, nullptr,
                                       error, sizeof error));
         EXPECT_EQ(std::string(error), "Cannot read '" + path + "': not a regular file.");
       }},
      {"a write test left behind", ".write-test",
       [&](const std::string& path) {
         EXPECT_TRUE(art_folder_writable(dir.path.c_str()));
         EXPECT_FALSE(plat_file_present(path.c_str()));
       }},
      {"the artwork folder's mark", "art/spr/shooter.bmp",
       [&](const std::string&) { EXPECT_FALSE(art_folder_has_artwork(dir.file("art").c_str())); }},
  };
  vt::make_dirs(dir.file("art/spr"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file(c.name);
    ASSERT_TRUE(vt::make_fifo(path));
    {
      vt::PipeWatch watch({path});
      c.check(path);
      EXPECT_FALSE(watch.had_to_open()) << "the reader waited on the pipe";
    }
    std::remove(path.c_str());
  }
}

// What is not a regular file is refused before it is opened, and the
// reasons tell its kinds apart from a file that is simply not there.
TEST_F(SpecialFiles, TheReasonsOfTheOpen) {
  vt::TempDir dir;
  int n = 0;
  for (const vt::SpecialKind& k : vt::unreadable_kinds()) {
    SCOPED_TRACE(k.what);
    const std::string path = dir.file("kind" + std::to_string(n++));
    if (!k.make(path)) continue;
    vt::PipeWatch watch({path});
    const char* why = nullptr;
    EXPECT_EQ(plat_is_regular_file(path.c_str(), &why), k.regular);
    if (!k.regular) {
      EXPECT_STREQ(why, k.why);
    }
    EXPECT_TRUE(plat_file_present(path.c_str()));
    FILE* f = plat_open_regular(path.c_str(), &why);
    EXPECT_EQ(f != nullptr, k.opens);
    if (f) std::fclose(f);
    if (!k.opens) {
      EXPECT_STREQ(why, k.why);
    }
    SDL_IOStream* io = plat_io_open_regular(path.c_str(), &why);
    EXPECT_EQ(io != nullptr, k.opens);
    if (io) SDL_CloseIO(io);
    size_t size = 1;
    EXPECT_EQ(plat_read_text_file(path.c_str(), &size, &why), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_STREQ(why, k.why);
    EXPECT_FALSE(watch.had_to_open());
  }
  const char* why = nullptr;
  EXPECT_FALSE(plat_is_regular_file(dir.file("nothing").c_str(), &why));
  EXPECT_EQ(why, PLAT_CANNOT_OPEN);
  EXPECT_FALSE(plat_file_present(dir.file("nothing").c_str()));
  EXPECT_FALSE(plat_file_exists(dir.file("nothing").c_str()));

  // A regular file reads through every door, SDL's stream included.
  vt::write_file(dir.file("plain"), std::string("twelve bytes"));
  EXPECT_TRUE(plat_is_regular_file(dir.file("plain").c_str()));
  EXPECT_TRUE(plat_file_exists(dir.file("plain").c_str()));
  SDL_IOStream* io = plat_io_open_regular(dir.file("plain").c_str());
  ASSERT_NE(io, nullptr);
  EXPECT_EQ(SDL_GetIOSize(io), 12);
  char buf[8] = {};
  EXPECT_EQ(SDL_SeekIO(io, 7, SDL_IO_SEEK_SET), 7);
  EXPECT_EQ(SDL_ReadIO(io, buf, sizeof buf), 5u);
  EXPECT_EQ(std::string(buf, 5), "bytes");
  EXPECT_EQ(SDL_GetIOStatus(io), SDL_IO_STATUS_EOF);
  EXPECT_EQ(SDL_WriteIO(io, "x", 1), 0u) << "read only";
  EXPECT_TRUE(SDL_CloseIO(io));
}

// An optional file (thanks.txt, a sound, a page's picture) that is there
// but cannot be read is skipped with a line that says what is wrong with
// it; one that is not there at all is skipped without a word, and neither
// keeps the artwork from loading.
TEST_F(SpecialFiles, AnOptionalFileThatCannotBeReadIsSkippedWithALine) {
  const struct {
    const char* file;
    const char* line;  // PATH and WHY stand for the file's path and what is wrong
  } files[] = {
      {"thanks.txt", "skipping PATH: WHY"},
      {"snd/1.wav", "cannot load PATH: WHY"},
      {"snd/music_start.wav", "cannot load PATH: WHY"},
      {"about_0_img0.bmp", "cannot load PATH: WHY"},
  };
  vt::TempDir dir;
  vt::write_artwork(dir.path);
  int n = 0;
  for (const auto& f : files) {
    const std::string path = dir.file(f.file), away = path + ".away";
    ASSERT_EQ(std::rename(path.c_str(), away.c_str()), 0);
    for (const vt::SpecialKind& k : vt::unreadable_kinds()) {
      if (std::string(k.why) == "longer than 1 MB" || std::string(k.why) == "cannot read the file")
        continue;  // these open: what they hold is the file's own reader's matter
      SCOPED_TRACE(std::string(f.file) + " as " + k.what);
      if (!k.make(path)) continue;
      std::string line = f.line;
      line.replace(line.find("PATH"), 4, path);
      line.replace(line.find("WHY"), 3, k.why);
      vt::PipeWatch watch({path});
      vt::LogCapture log;
      EXPECT_TRUE(art_load_all(dir.path.c_str()));
      EXPECT_TRUE(log.has_line(line)) << line << "\n" << last(log);
      EXPECT_FALSE(watch.had_to_open());
      vt::remove_tree(path);
      n++;
    }
    // Not there at all: not a word about it.
    vt::LogCapture log;
    EXPECT_TRUE(art_load_all(dir.path.c_str()));
    EXPECT_FALSE(log.has(path)) << last(log);
    ASSERT_EQ(std::rename(away.c_str(), path.c_str()), 0);
  }
  EXPECT_GE(n, 4) << "at least a folder in place of each file";
}

}  // namespace
