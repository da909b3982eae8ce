/*
 * Turns SIGTERM into a call on the event loop's thread through a self-pipe that a socket notifier
 * watches.
 */
#include "shell/termination_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zv {
namespace {

int gPipe[2] = {-1, -1};

void OnSignal(int) {
  // errno is put back because write may change it under the code the signal interrupted.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);  // full pipe: one is already waiting
  errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> react) : react_(std::move(react)) {
  // If the pipe cannot be made, no notifier or handler is installed and the destructor then does
  // nothing.
  if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Draining every pending byte makes several quick signals give a single reaction.
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {
    }
    react_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal::~TerminationSignal() {
  if (!notifier_) return;
  std::signal(SIGTERM, SIG_DFL);
  close(gPipe[0]);
  close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

}  // namespace zv
