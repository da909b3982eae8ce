#include "cli/stop_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>

namespace zv::say {
namespace {

std::recursive_mutex stopLock;
std::string unfinished;  // guarded by stopLock

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void StopOnSignals() {
  const sigset_t set = StopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread([set] {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    std::lock_guard hold(stopLock);
    if (!unfinished.empty()) ::unlink(unfinished.c_str());
    // No destructors: the main thread may be inside any of them.
    ::_exit(128 + signal);
  }).detach();
}

void SetUnfinishedFile(const std::filesystem::path& file) {
  std::lock_guard hold(stopLock);  // recursive: the caller may hold it already
  unfinished = file.string();
}

std::unique_lock<std::recursive_mutex> HoldStop() { return std::unique_lock(stopLock); }

}  // namespace zv::say
