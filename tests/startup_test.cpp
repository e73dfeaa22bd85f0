// The program as a whole: started as a process, headless, with its player
// folders in a scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "artwork_fixture.h"
#include "test_support.h"

namespace {

// Runs the game with the given environment and arguments; returns its exit
// status and all it printed. A run that has not ended after `seconds` gets
// SIGTERM, which SDL turns into a quit request.
int run_game(const vt::TempDir& home, const std::string& env, const std::string& args,
             int seconds, std::string* output) {
  const std::string command = "HOME='" + home.path + "' XDG_DATA_HOME='" + home.path +
                              "/data' SDL_AUDIO_DRIVER=dummy " + env + " timeout --preserve-status -s TERM " +
                              std::to_string(seconds) + " " VORPANE_BUILD_DIR "/vorpane " + args +
                              " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output->append(buf, n);
  int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool has(const std::string& out, const std::string& line) { return out.find(line) != std::string::npos; }

TEST(Startup, WithoutADisplayTheProgramGivesUpWithStatusOne) {
  vt::TempDir home;
  std::string out;
  EXPECT_EQ(run_game(home, "SDL_VIDEO_DRIVER=no-such-driver", "", 10, &out), 1) << out;
  EXPECT_TRUE(has(out, "vorpane: start, argc=1")) << out;
  EXPECT_TRUE(has(out, "SDL_Init failed: ")) << out;
  EXPECT_TRUE(has(out, "vorpane: plat_init failed - giving up")) << out;
}

TEST(Startup, AGoodArtworkFolderArgumentIsUsedAsItIs) {
  vt::TempDir home, art;
  vt::write_artwork(art.path);
  std::string out;
  EXPECT_EQ(run_game(home, "SDL_VIDEO_DRIVER=offscreen", "'" + art.path + "'", 3, &out), 0) << out;
  EXPECT_TRUE(has(out, "vorpane: start, argc=2")) << out;
  EXPECT_TRUE(has(out, "vorpane: artwork guess '" + art.path + "'")) << out;
  EXPECT_TRUE(has(out, "vorpane: window and renderer up")) << out;
  EXPECT_FALSE(has(out, "no artwork")) << out;
  EXPECT_FALSE(vt::file_exists(home.path + "/data/vorpane-sdl3/vorpane/assets-path.txt"));
}

TEST(Startup, AFolderWithoutArtworkEndsWithStatusOne) {
  vt::TempDir home, empty;
  std::string out;
  EXPECT_EQ(run_game(home, "SDL_VIDEO_DRIVER=offscreen", "'" + empty.path + "'", 10, &out), 1)
      << out;
  EXPECT_TRUE(has(out, "no artwork in '" + empty.path + "' - asking")) << out;
}

}  // namespace
