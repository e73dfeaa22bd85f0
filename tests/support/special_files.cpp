#include "special_files.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "files.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vt {

namespace {

bool make_folder(const std::string& path) {
  make_dirs(path);
  return file_exists(path);
}

bool make_long(const std::string& path) {
  write_file(path, kept_table() + std::string(1 << 20, 'j'));
  return true;
}

#if !defined(_WIN32)
bool make_zero_link(const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }
bool make_dangling(const std::string& path) {
  return symlink((path + ".gone").c_str(), path.c_str()) == 0;
}
bool make_mem_link(const std::string& path) {
  struct stat st;
  return stat("/proc/self/mem", &st) == 0 && S_ISREG(st.st_mode) &&
         symlink("/proc/self/mem", path.c_str()) == 0;
}
bool make_no_permission(const std::string& path) {
  if (geteuid() == 0) return false;
  write_file(path, kept_table());
  return chmod(path.c_str(), 0) == 0;
}
#endif

}  // namespace

std::string kept_table() {
  std::string t = "volume 3\nmusic 1\n";
  for (int i = 0; i < 10; i++)
    t += "Kept row " + std::to_string(i) + "\t" + std::to_string(50000 - i) + "\t9\n";
  return t;
}

bool make_fifo(const std::string& path) {
#if defined(_WIN32)
  (void)path;
  return false;
#else
  return mkfifo(path.c_str(), 0644) == 0;
#endif
}

std::vector<SpecialKind> not_regular_kinds() {
  std::vector<SpecialKind> kinds = {{"a folder", "not a regular file", false, false, make_folder}};
#if !defined(_WIN32)
  kinds.push_back({"a named pipe", "not a regular file", false, false, make_fifo});
  kinds.push_back({"a link to /dev/zero", "not a regular file", false, false, make_zero_link});
#endif
  return kinds;
}

std::vector<SpecialKind> unreadable_kinds() {
  std::vector<SpecialKind> kinds = not_regular_kinds();
  kinds.push_back({"over 1 MB", "longer than 1 MB", true, true, make_long});
#if !defined(_WIN32)
  kinds.push_back({"a link to nothing", "a link to a file that is not there", false, false, make_dangling});
  kinds.push_back({"a link to /proc/self/mem", "cannot read the file", true, true, make_mem_link});
  kinds.push_back({"no read permission", "permission denied", true, false, make_no_permission});
#endif
  return kinds;
}

}  // namespace vt

namespace vt {

struct PipeWatch::State {
  std::vector<std::string> pipes;
  int wait_ms;
  std::mutex lock;
  std::condition_variable wake;
  bool stop = false;
  std::atomic<bool> opened{false};
  std::thread thread;
};

PipeWatch::PipeWatch(std::vector<std::string> pipes, int wait_ms) : state(new State) {
  state->pipes = std::move(pipes);
  state->wait_ms = wait_ms;
  State* s = state;
  s->thread = std::thread([s] {
    std::unique_lock<std::mutex> hold(s->lock);
    if (s->wake.wait_for(hold, std::chrono::milliseconds(s->wait_ms), [s] { return s->stop; }))
      return;
    // A reader (or a writer) may come to a pipe at any time from now on:
    // keep letting them through until the test is over.
    while (!s->stop) {
#if !defined(_WIN32)
      for (const std::string& p : s->pipes) {
        // Without a reader this fails at once (ENXIO); with one waiting in
        // open, both get through, and the reader then sees the end.
        int fd = open(p.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          close(fd);
          s->opened = true;
        }
        // The same for a writer waiting in open: it gets through, and the
        // end it closes shows here as a hang-up (or its bytes).
        fd = open(p.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0) {
          pollfd look = {fd, POLLIN, 0};
          if (poll(&look, 1, 50) > 0 && (look.revents & (POLLIN | POLLHUP))) s->opened = true;
          close(fd);
        }
      }
#endif
      s->wake.wait_for(hold, std::chrono::milliseconds(20), [s] { return s->stop; });
    }
  });
}

PipeWatch::~PipeWatch() {
  {
    std::lock_guard<std::mutex> hold(state->lock);
    state->stop = true;
  }
  state->wake.notify_all();
  state->thread.join();
  delete state;
}

bool PipeWatch::had_to_open() const { return state->opened; }

}  // namespace vt
