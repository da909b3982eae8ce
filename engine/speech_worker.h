// The speech worker: one reading on a thread of its own, started, held and
// ended by the reading commands.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zv {

enum class ReadingState { Ready, Reading, Paused, Ended };

class TMyThread {
 public:
  // Created suspended: Resume starts the thread, which runs execute once.
  explicit TMyThread(std::function<void(TMyThread&)> execute);
  // Ends the worker and waits for its thread, which no longer waits for
  // anything once ended.
  ~TMyThread();
  TMyThread(const TMyThread&) = delete;
  TMyThread& operator=(const TMyThread&) = delete;

  void Resume();     // ready or paused: reading
  void Suspend();    // reading: paused
  void Terminate();  // any state: ended, and the stop is requested
  ReadingState state() const;

  // The worker's side: waits while held; false once ended.
  bool Going();
  std::stop_token stopToken() const { return stop_.get_token(); }

  // Waits at most the limit for the thread to have left execute.
  bool WaitUntilDone(std::chrono::milliseconds limit);

 private:
  void Execute();

  std::function<void(TMyThread&)> execute_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  ReadingState state_ = ReadingState::Ready;
  bool done_ = false;
  std::stop_source stop_;
  std::thread thread_;
};

}  // namespace zv
