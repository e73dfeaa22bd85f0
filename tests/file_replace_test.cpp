// Writing a file whole through a new file and a rename: what stands at the
// name (an old file, a link, a named pipe, a folder) and what a failure
// leaves; and folders of the program's own, made in place of a link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#if !defined(_WIN32)
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "test_support.h"

namespace {

// The names in a folder, sorted: a write leaves no new file of its own
// behind, whichever way it ends.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

PlatReplaceResult replace(const std::string& path, const std::string& text,
                          const char** why = nullptr) {
  return plat_replace_file(path.c_str(), text.data(), text.size(), true, why);
}

#if !defined(_WIN32)
bool is_link(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
bool is_real_folder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
#endif

}  // namespace

TEST(FileReplace, NewAndOldFilesGetTheWholeText) {
  vt::TempDir dir;
  const std::string path = dir.file("thanks.txt");
  EXPECT_EQ(replace(path, "first\n"), PLAT_REPLACED);
  EXPECT_EQ(vt::read_file(path), "first\n");
  EXPECT_EQ(replace(path, "second, longer\n"), PLAT_REPLACED);
  EXPECT_EQ(vt::read_file(path), "second, longer\n");
  EXPECT_EQ(replace(path, ""), PLAT_REPLACED);
  EXPECT_TRUE(vt::file_exists(path));
  EXPECT_EQ(vt::read_file(path), "");
  EXPECT_EQ(plat_replace_file(path.c_str(), "x", 1, false), PLAT_REPLACED);
  EXPECT_EQ(vt::read_file(path), "x");
  EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"thanks.txt"});
}

TEST(FileReplace, FailuresLeaveTheOldFileAndNoNewOne) {
  vt::TempDir dir;
  const char* why = nullptr;
  EXPECT_EQ(replace(dir.file("no/such/folder/a.txt"), "x", &why), PLAT_REPLACE_NO_FILE);
  ASSERT_NE(why, nullptr);
  EXPECT_STRNE(why, "");

  // A folder standing at the name takes no file.
  vt::make_dirs(dir.file("taken"));
  vt::write_file(dir.file("taken/inside.txt"), std::string("kept"));
  why = nullptr;
  EXPECT_EQ(replace(dir.file("taken"), "x", &why), PLAT_REPLACE_NO_RENAME);
  ASSERT_NE(why, nullptr);
  EXPECT_STRNE(why, "");
  EXPECT_EQ(vt::read_file(dir.file("taken/inside.txt")), "kept");
  EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"taken"});

  const std::string too_long = dir.file(std::string(1300, 'n'));
  EXPECT_EQ(replace(too_long, "x", &why), PLAT_REPLACE_NO_FILE);
  EXPECT_STREQ(why, "path too long");
}

#if !defined(_WIN32)
// A full disk, as a limit on the size of any file this process writes (in
// a child of the test, which reports the result on its standard error).
void limit_file_size() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit = {1024, 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
}

void replace_and_report(const std::string& path, size_t size) {
  limit_file_size();
  const char* why = "";
  const PlatReplaceResult r = replace(path, std::string(size, 'b'), &why);
  std::fprintf(stderr, "result %d: %s\n", (int)r, why);
  std::exit(0);
}

// The bytes stop short at the write (a large file) or at the flush (a small
// one still in the buffer), and the old file stays whole.
TEST(FileReplace, AFullDiskKeepsTheOldFile) {
  vt::TempDir dir;
  const std::string path = dir.file("scores.txt");
  vt::write_file(path, std::string("old\n"));
  for (size_t size : {(size_t)3000, (size_t)1 << 20}) {
    EXPECT_EXIT(replace_and_report(path, size), testing::ExitedWithCode(0),
                "result 2: File too large");
    EXPECT_EQ(vt::read_file(path), "old\n") << size;
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"scores.txt"}) << size;
  }
}

// What stands at the name is replaced, never opened: a link's target keeps
// its bytes, and a named pipe (whose open would wait for a writer) is gone.
TEST(FileReplace, LinksAndPipesAtTheNameAreReplaced) {
  vt::TempDir dir, elsewhere;
  const std::string target = elsewhere.file("victim.txt");
  vt::write_file(target, std::string("not yours\n"));
  ASSERT_EQ(symlink(target.c_str(), dir.file("thanks.txt").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.file("nothing").c_str(), dir.file("dangling.txt").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.file("pipe.bmp").c_str(), 0644), 0);
  alarm(20);  // a write that waits on the pipe ends the test program
  for (const char* name : {"thanks.txt", "dangling.txt", "pipe.bmp"}) {
    EXPECT_EQ(replace(dir.file(name), "ours\n"), PLAT_REPLACED) << name;
    EXPECT_FALSE(is_link(dir.file(name))) << name;
    EXPECT_EQ(vt::read_file(dir.file(name)), "ours\n") << name;
  }
  alarm(0);
  EXPECT_EQ(vt::read_file(target), "not yours\n");
  EXPECT_EQ(names_in(elsewhere.path), std::vector<std::string>{"victim.txt"});
}

// Every name the new file may take is planted with a link: none is
// followed, and the write fails without touching the old file.
TEST(FileReplace, ANewFileIsNeverOpenedThroughALinkPlantedAtItsName) {
  vt::TempDir dir, elsewhere;
  const std::string path = dir.file("options.txt");
  vt::write_file(path, std::string("old\n"));
  const std::string target = elsewhere.file("victim.txt");
  vt::write_file(target, std::string("not yours\n"));
  std::vector<std::string> planted;
  for (int i = 0; i < 2000; i++) {
    planted.push_back(path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(i));
    ASSERT_EQ(symlink(target.c_str(), planted.back().c_str()), 0);
  }
  const char* why = nullptr;
  EXPECT_EQ(replace(path, "new\n", &why), PLAT_REPLACE_NO_FILE);
  EXPECT_STREQ(why, "File exists");
  EXPECT_EQ(vt::read_file(path), "old\n");
  EXPECT_EQ(vt::read_file(target), "not yours\n");
  for (const std::string& p : planted) std::remove(p.c_str());
  EXPECT_EQ(replace(path, "new\n"), PLAT_REPLACED);
  EXPECT_EQ(vt::read_file(path), "new\n");
  EXPECT_EQ(vt::read_file(target), "not yours\n");
}

TEST(FileReplace, OwnFoldersReplaceLinksAndKeepWhatIsThere) {
  vt::TempDir dir, elsewhere;
  vt::write_file(elsewhere.file("keep.txt"), std::string("theirs"));
  ASSERT_EQ(symlink(elsewhere.path.c_str(), dir.file("spr").c_str()), 0);
  ASSERT_EQ(symlink(elsewhere.file("none").c_str(), dir.file("snd").c_str()), 0);
  vt::make_dirs(dir.file("packs"));
  vt::write_file(dir.file("packs/x.txt"), std::string("x"));
  vt::write_file(dir.file("plain"), std::string("a file"));

  EXPECT_TRUE(plat_make_own_folder(dir.file("spr").c_str()));
  EXPECT_TRUE(is_real_folder(dir.file("spr")));
  EXPECT_TRUE(plat_make_own_folder(dir.file("snd").c_str()));
  EXPECT_TRUE(is_real_folder(dir.file("snd")));
  EXPECT_TRUE(plat_make_own_folder(dir.file("packs").c_str()));
  EXPECT_EQ(vt::read_file(dir.file("packs/x.txt")), "x");
  EXPECT_TRUE(plat_make_own_folder(dir.file("new").c_str()));
  EXPECT_TRUE(is_real_folder(dir.file("new")));
  // A file in the way is not the program's to remove.
  EXPECT_FALSE(plat_make_own_folder(dir.file("plain").c_str()));
  EXPECT_EQ(vt::read_file(dir.file("plain")), "a file");
  EXPECT_TRUE(plat_make_own_folder(dir.file("new/deeper").c_str()));
  EXPECT_TRUE(is_real_folder(dir.file("new/deeper")));

  EXPECT_EQ(names_in(elsewhere.path), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(vt::read_file(elsewhere.file("keep.txt")), "theirs");
}
#endif
