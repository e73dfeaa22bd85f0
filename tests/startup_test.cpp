// The program as a whole: started as a process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// Runs a shell command; returns its exit status and all it printed.
int run(const std::string& command, std::string* output) {
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) output->append(buf, n);
  int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Startup, WithoutADisplayTheProgramGivesUpWithStatusOne) {
  std::string out;
  int code = run("SDL_VIDEO_DRIVER=no-such-driver " VORPANE_BUILD_DIR "/vorpane", &out);
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("vorpane: start, argc=1"), std::string::npos) << out;
  EXPECT_NE(out.find("SDL_Init failed: "), std::string::npos) << out;
  EXPECT_NE(out.find("vorpane: plat_init failed - giving up"), std::string::npos) << out;
}

}  // namespace
