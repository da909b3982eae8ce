// Fakes of the window and of the audio device for reading aloud.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/block_audio_device.h"
#include "engine/reading_view.h"
#include "frontend/unicode_cp1251.h"

namespace zv::test {

// A device whose clock the test drives: Advance(n) plays the next n samples
// and, with no delay of its own, ends a Play whose last sample it took.
class FakeClockDevice : public BlockAudioDevice {
 public:
  explicit FakeClockDevice(std::chrono::milliseconds stallLimit = kStallLimit) : BlockAudioDevice(stallLimit) {}
  bool Open() override {
    SetOpened(true);
    return true;
  }
  size_t Advance(size_t n) {
    std::vector<uint8_t> out(n);
    const size_t taken = Pull(out);
    played.insert(played.end(), out.begin(), out.begin() + static_cast<long>(taken));
    Pull({});
    return taken;
  }
  std::vector<uint8_t> played;  // the samples heard, in order
};

// A device that plays every line at once and keeps it.
class InstantDevice : public AudioDevice {
 public:
  bool Open() override { return true; }
  void Play(std::span<const uint8_t> samples, std::stop_token) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(samples.begin(), samples.end());
  }
  void Restart() override { paused_ = false; }
  void Reset() override {}
  bool paused() const override { return paused_; }
  std::vector<std::vector<uint8_t>> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 protected:
  void HoldOutput() override { paused_ = true; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::vector<uint8_t>> lines_;
  std::atomic<bool> paused_ = false;
};

// The window: it records its changes as readable UTF-8 events. Posted tasks
// run at once on the posting thread, or, queued, when the test (the UI
// thread) runs them.
class FakeView : public ReadingView {
 public:
  explicit FakeView(bool queued = false) : queued_(queued) {}

  // The editor's text, given in UTF-8 with CR LF, and its selection.
  void SetText(std::string_view utf8, size_t start = 0, size_t length = 0) {
    text_ = Utf8ToCp1251(utf8);
    selection_ = {start, length};
  }

  SharedText EditorText() override { return std::make_shared<const std::string>(text_); }
  EditorSelection Selection() override { return selection_; }
  int LineCount() override { return LineAt(text_.size()); }
  void StoreTextSnapshot(SharedText text) override { snapshot = *text; }
  void SetSelectionBold() override { Record("bold " + Range()); }

  void LineReached(size_t start, size_t length, int lineCount) override {
    selection_ = {start, length};
    Record("select " + Range());
    Record("lines " + std::to_string(lineCount));
  }
  void PictureMarked(std::string_view digits) override { Record("picture " + std::string(digits)); }
  void VoiceSwitched(char voice) override { Record(std::string("voice ") + voice); }

  void PostToUi(std::function<void()> task) override {
    if (!queued_) {
      task();
      return;
    }
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(task));
    posted_.notify_all();
  }

  // Runs the next queued task, waiting at most the limit for one.
  bool RunOne(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::function<void()> task;
    {
      std::unique_lock lock(queueMutex_);
      if (!posted_.wait_for(lock, limit, [&] { return !queue_.empty(); })) return false;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
    return true;
  }
  // Waits at most the limit for a task to be queued, without running it.
  bool WaitForTask(std::chrono::milliseconds limit) {
    std::unique_lock lock(queueMutex_);
    return posted_.wait_for(lock, limit, [&] { return !queue_.empty(); });
  }
  // Runs the tasks queued so far.
  void RunQueued() {
    while (RunOne(std::chrono::milliseconds(0))) {
    }
  }

  std::vector<std::string> events;
  std::string snapshot;

 private:
  void Record(std::string event) { events.push_back(std::move(event)); }
  std::string Range() const { return std::to_string(selection_.start) + " " + std::to_string(selection_.length); }
  int LineAt(size_t position) const {
    int line = 1;
    for (size_t i = 0; i + 1 < text_.size() && i < position; ++i)
      if (text_[i] == '\r' && text_[i + 1] == '\n') ++line;
    return line;
  }

  bool queued_;
  std::string text_;
  EditorSelection selection_;
  std::mutex queueMutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace zv::test
