/*
 * Runs one reading on its own thread. Under mutex_, the first Resume moves it from Ready to
 * Reading and starts the thread; Suspend and Resume toggle Reading and Paused; Terminate, or the
 * end of execute, ends it. The worker calls Going before each step, and changed_ wakes both it and
 * WaitUntilDone.
 */
#include "engine/speech_worker.h"

namespace zv {

TMyThread::TMyThread(std::function<void(TMyThread&)> execute) : execute_(std::move(execute)) {}

TMyThread::~TMyThread() {
  // Terminate comes first so that a paused Going or Execute's final wait returns; without it join
  // could block forever.
  Terminate();
  if (thread_.joinable()) thread_.join();
}

void TMyThread::Resume() {
  std::lock_guard lock(mutex_);
  if (state_ == ReadingState::Ready) {
    state_ = ReadingState::Reading;
    thread_ = std::thread(&TMyThread::Execute, this);
  } else if (state_ == ReadingState::Paused) {
    state_ = ReadingState::Reading;
    changed_.notify_all();
  }
}

void TMyThread::Suspend() {
  std::lock_guard lock(mutex_);
  if (state_ == ReadingState::Reading) state_ = ReadingState::Paused;
}

void TMyThread::Terminate() {
  {
    std::lock_guard lock(mutex_);
    state_ = ReadingState::Ended;
    changed_.notify_all();
  }
  stop_.request_stop();
}

ReadingState TMyThread::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

bool TMyThread::Going() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return state_ != ReadingState::Paused; });
  return state_ == ReadingState::Reading;
}

bool TMyThread::WaitUntilDone(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return done_; });
}

void TMyThread::Execute() {
  execute_(*this);
  std::unique_lock lock(mutex_);
  // A reading paused at its very end ends when it is let go on.
  changed_.wait(lock, [&] { return state_ != ReadingState::Paused; });
  state_ = ReadingState::Ended;
  done_ = true;
  changed_.notify_all();
}

}  // namespace zv
