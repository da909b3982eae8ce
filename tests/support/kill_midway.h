// Kills a process in the middle of a save, over and over, to show that what
// is left on disk is always one whole version.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace zv::test {

// A child process runs save(0), save(1), save(0), ... without end and is
// killed at `kills` different moments; after each kill, check() looks at the
// files. The moments spread over the first three rounds of saves, as long
// as the saves take here.
inline void KillWhileSaving(const std::function<void(int version)>& save, const std::function<void()>& check,
                            int kills) {
  const auto begin = std::chrono::steady_clock::now();
  save(1);
  save(0);
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
  for (int k = 0; k < kills; ++k) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int version = 0;; version ^= 1) save(version);
    }
    // Up to six rounds: under load a forked save runs slower than the measured one.
    std::this_thread::sleep_for(round * 6 * (k * 37 % kills) / kills);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    check();
  }
}

// While alive, writes that grow a file past `bytes` fail (EFBIG) instead of
// stopping the process: a disk that fills up in the middle of a save.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace zv::test
