// The program as a whole: started as a process, headless, with its player
// folders in a scratch folder.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "artwork_fixture.h"
#include "test_support.h"

namespace {

struct Env {
  const char* name;
  std::string value;
};

// Runs the game with its player folders in home, the given environment and
// one optional argument, in the working folder cwd (when not empty);
// returns its exit status and all it printed. When
// `ready` is not empty, the game gets SIGTERM (which SDL turns into a quit
// request) once it has printed that text; a game that runs for a minute is
// killed.
int run_game_args(const vt::TempDir& home, const std::vector<Env>& env,
                  std::vector<const char*> args, const std::string& ready, std::string* output,
                  const std::string& cwd = "") {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    setenv("HOME", home.path.c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path + "/data").c_str(), 1);
    for (const Env& e : env) setenv(e.name, e.value.c_str(), 1);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    const char* game = VORPANE_BUILD_DIR "/vorpane";
    args.insert(args.begin(), game);
    args.push_back(nullptr);
    execv(game, const_cast<char* const*>(args.data()));
    _exit(127);
  }
  close(fds[1]);
  const auto start = std::chrono::steady_clock::now();
  bool signalled = false;
  for (;;) {
    pollfd p = {fds[0], POLLIN, 0};
    if (poll(&p, 1, 200) > 0) {
      char buf[4096];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      output->append(buf, (size_t)n);
    }
    if (!signalled && !ready.empty() && output->find(ready) != std::string::npos) {
      kill(pid, SIGTERM);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) kill(pid, SIGKILL);
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_game(const vt::TempDir& home, const std::vector<Env>& env, const char* arg,
             const std::string& ready, std::string* output, const std::string& cwd = "") {
  std::vector<const char*> args;
  if (arg) args.push_back(arg);
  return run_game_args(home, env, args, ready, output, cwd);
}

bool has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(Startup, WithoutADisplayTheProgramGivesUpWithStatusOne) {
  vt::TempDir home;
  std::string out;
  EXPECT_EQ(run_game(home, {{"SDL_VIDEO_DRIVER", "no-such-driver"}}, nullptr, "", &out), 1) << out;
  EXPECT_TRUE(has(out, "vorpane: start, argc=1")) << out;
  EXPECT_TRUE(has(out, "SDL_Init failed: ")) << out;
  EXPECT_TRUE(has(out, "vorpane: plat_init failed - giving up")) << out;
}

TEST(Startup, AGoodArtworkFolderArgumentIsUsedAsItIs) {
  vt::TempDir home, art;
  vt::write_artwork(art.path);
  std::string out;
  EXPECT_EQ(run_game(home, {}, art.path.c_str(), "vorpane: window and renderer up", &out), 0) << out;
  EXPECT_TRUE(has(out, "vorpane: start, argc=2")) << out;
  EXPECT_TRUE(has(out, "vorpane: artwork guess '" + art.path + "'")) << out;
  EXPECT_TRUE(has(out, "vorpane: window and renderer up")) << out;
  EXPECT_FALSE(has(out, "no artwork")) << out;
  EXPECT_FALSE(vt::file_exists(home.path + "/data/vorpane-sdl3/vorpane/assets-path.txt"));
}

// Started without an argument, the game guesses the folder again once the
// platform is up and reads its options.txt again before loading. That second
// read is the first to honour a "pack" line, and at that moment no artwork
// folder is known yet: the pack's sheets are looked for at "/spr/..." and
// fail, and the load that follows repairs them. With the folder given as
// the argument there is no second read before loading.
TEST(Startup, WithoutAnArgumentTheFolderIsGuessedAndItsOptionsReadAgain) {
  vt::TempDir home, work;
  const std::string art = work.file("vorpane_classic_assets");
  vt::write_artwork(art);
  vt::write_file(art + "/options.txt", std::string("pack 2\n"));
  const std::string second_read = "cannot load /spr/wpn_lock.bmp";
  std::string out;
  EXPECT_EQ(run_game(home, {}, nullptr, second_read, &out, work.path), 0) << out;
  EXPECT_TRUE(has(out, "vorpane: start, argc=1")) << out;
  EXPECT_TRUE(has(out, "vorpane: artwork guess 'vorpane_classic_assets'")) << out;
  EXPECT_TRUE(has(out, "cannot load /spr/shroom.bmp")) << out;
  EXPECT_LT(out.find("vorpane: window and renderer up"), out.find("cannot load /spr/shroom.bmp"))
      << "the second read comes after the platform is up";

  std::string given;
  EXPECT_EQ(run_game(home, {}, art.c_str(), "vorpane: window and renderer up", &given, work.path), 0)
      << given;
  EXPECT_FALSE(has(given, "cannot load /spr/")) << given;
}

// The window opens where options.txt says it was left, cut to the display
// it is on now (the offscreen system's is 1024 x 768), and a quit writes
// the place it had back, keeping every other line.
TEST(Startup, TheWindowOpensWhereItWasLeftAndItsPlaceIsKept) {
  vt::TempDir home, art;
  vt::write_artwork(art.path);
  vt::write_file(art.file("options.txt"),
                 std::string("mousespeed 300\nwinx 20\nwiny 10\nwinw 3000\nwinh 2000\n"));
  std::string out;
  EXPECT_EQ(run_game(home, {}, art.path.c_str(), "vorpane: playing on the artwork", &out), 0) << out;
  const std::string options = vt::read_file(art.file("options.txt"));
  EXPECT_TRUE(has(options, "mousespeed 300\n")) << options;
  EXPECT_TRUE(has(options, "winx 0\nwiny 0\nwinw 1024\nwinh 768\nfullscreen 0\n")) << options;

  // Where it fits, it comes back as it was: nothing to write.
  vt::write_file(art.file("options.txt"), std::string("winx 30\nwiny 40\nwinw 700\nwinh 500\n"));
  out.clear();
  EXPECT_EQ(run_game(home, {}, art.path.c_str(), "vorpane: playing on the artwork", &out), 0) << out;
  EXPECT_EQ(vt::read_file(art.file("options.txt")), "winx 30\nwiny 40\nwinw 700\nwinh 500\n");
}

// Without artwork and without a display the asking route runs as far as it
// can: the question, the pickers and the browser give nothing headless,
// and the program ends after the "Vorpane needs its artwork" message.
TEST(Startup, WithoutArtworkOrADisplayTheProgramAsksThenEndsWithStatusOne) {
  vt::TempDir home, work;
  // A genuine download in the working folder: headless, nobody looks.
  vt::write_file(work.file("vorpane-demo.zip"),
                 vt::read_file(VORPANE_BUILD_DIR "/demo/vorpane-demo.zip"));
  std::string out;
  EXPECT_EQ(run_game(home, {}, nullptr, "", &out, work.path), 1) << out;
  const char* const in_order[] = {
      "vorpane: artwork guess 'assets'",
      "no artwork in 'assets' - asking",
      "Where is your copy of Vorpane?: This build does not include the game's artwork",
      "vorpane: no display - not opening the browser",
      "vorpane: picker returned 0, ''",
      "Vorpane needs its artwork: This build does not include the game's artwork, fonts or "
      "sounds - they are Brindlex Software's. Point the game at your Vorpane 1.0.3 zip and it "
      "will make its own. See README.md.",
  };
  size_t from = 0;
  for (const char* line : in_order) {
    const size_t found = out.find(line, from);
    ASSERT_NE(found, std::string::npos) << line << "\n" << out;
    from = found;
  }
  EXPECT_FALSE(has(out, "found a game zip")) << out;
  EXPECT_FALSE(has(out, "Where is the artwork?")) << "the folder picker stays away headless";
  EXPECT_FALSE(vt::file_exists(home.path + "/data/vorpane-sdl3/vorpane/assets-path.txt"));
}

TEST(Startup, AFolderArgumentWithoutArtworkIsAskedAboutTheSameWay) {
  vt::TempDir home, empty;
  std::string out;
  EXPECT_EQ(run_game(home, {}, empty.path.c_str(), "", &out), 1) << out;
  EXPECT_TRUE(has(out, "no artwork in '" + empty.path + "' - asking")) << out;
  EXPECT_TRUE(has(out, "vorpane: picker returned 0, ''")) << out;
}

// "--replay FILE": a file that is no recording is refused in one line with
// status 1 before any window opens; a missing file name is a usage error.
TEST(Startup, AReplayOfANonRecordingSaysWhyInOneLine) {
  vt::TempDir home, art;
  vt::write_file(art.file("junk.vprec"), std::string("VPREC\r\n\x1a\x07\x00", 10));
  vt::write_file(art.file("text.vprec"), std::string("volume 3\n"));
  const struct {
    std::vector<const char*> args;
    int status;
    std::string says;
  } cases[] = {
      {{"--replay", "junk.vprec"}, 1, "junk.vprec: a recording of format version 7; this build reads version 1"},
      {{"--replay", "text.vprec"}, 1, "text.vprec: not a Vorpane recording"},
      {{"--replay", "missing.vprec"}, 1, "missing.vprec: cannot open missing.vprec"},
      {{"--replay"}, 2, "usage: vorpane [ARTWORK_FOLDER] | vorpane --replay FILE [ARTWORK_FOLDER]"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(run_game_args(home, {}, c.args, "", &out, art.path), c.status) << out;
    EXPECT_TRUE(has(out, c.says)) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
}

}  // namespace
