#include "engine/reading_commands.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/line_cutter.h"

namespace zv {
namespace {

// Waits until the UI thread has carried out every task posted so far; false
// when the reading is stopped first.
bool UiCaughtUp(ReadingView& view, std::stop_token stop) {
  struct Fence {
    std::mutex mutex;
    std::condition_variable_any passed;
    bool reached = false;
  };
  auto fence = std::make_shared<Fence>();
  view.PostToUi([fence] {
    std::lock_guard lock(fence->mutex);
    fence->reached = true;
    fence->passed.notify_all();
  });
  std::unique_lock lock(fence->mutex);
  return fence->passed.wait(lock, stop, [&] { return fence->reached; });
}

// The worker's side of the walk: the window is changed on the UI thread, and
// a change that comes there after "Стоп" is dropped.
class WorkerListener : public LineListener {
 public:
  WorkerListener(TMyThread& worker, SpeechSystem& system, ReadingView& view, int lineCount)
      : worker_(worker), stop_(worker.stopToken()), system_(system), view_(view), lineCount_(lineCount) {}

  bool Going() override { return worker_.Going(); }

  void SwitchVoice(char voice) override {
    system_.SelectVoice(voice);
    Change([voice](ReadingView& view) { view.VoiceSwitched(voice); });
  }

  void Picture(std::string_view digits) override {
    Change([digits = std::string(digits)](ReadingView& view) { view.PictureMarked(digits); });
  }

  void LineGathered(size_t start, size_t length) override {
    Change([start, length, lines = lineCount_](ReadingView& view) { view.LineReached(start, length, lines); });
  }

  // The window shows the line before it is heard.
  void Speak(std::string_view codes) override {
    if (UiCaughtUp(view_, stop_)) system_.SpeakCodes(codes, stop_);
  }

 private:
  void Change(std::function<void(ReadingView&)> change) {
    view_.PostToUi([stop = stop_, &view = view_, change = std::move(change)] {
      if (!stop.stop_requested()) change(view);
    });
  }

  TMyThread& worker_;
  std::stop_token stop_;
  SpeechSystem& system_;
  ReadingView& view_;
  int lineCount_;
};

}  // namespace

ReadingCommands::ReadingCommands(SpeechSystem& system, ReadingView& view)
    : system_(system), device_(*system.device()), view_(view) {
  NewWorker();
}

ReadingCommands::~ReadingCommands() {
  Stop();
  worker_.reset();
}

void ReadingCommands::Read() {
  system_.SetEcho(false);
  if (device_.pausedOnce()) device_.Restart();
  if (worker_->state() == ReadingState::Ended) NewWorker();
  if (worker_->state() == ReadingState::Ready) reading_ = TakeEditorText();
  worker_->Resume();
}

void ReadingCommands::Pause() {
  device_.Pause();
  worker_->Suspend();
}

// The stop is requested before the reset, so that a line the worker is just
// handing to the device is not played either.
void ReadingCommands::Stop() {
  worker_->Terminate();
  device_.Reset();
}

bool ReadingCommands::TrySpeakEcho(std::string_view codes) {
  const ReadingState state = worker_->state();
  if (state == ReadingState::Reading || state == ReadingState::Paused || device_.paused()) return false;
  return system_.TrySpeakCodes(codes);
}

void ReadingCommands::NewWorker() {
  worker_.reset();  // the old thread is gone before reading_ is written again
  worker_ = std::make_unique<TMyThread>([this](TMyThread& worker) { ReadAloud(worker); });
}

// Read on the UI thread as the worker starts.
ReadingCommands::Reading ReadingCommands::TakeEditorText() {
  Reading r;
  r.text = view_.EditorText();
  view_.StoreTextSnapshot(r.text);
  r.lineCount = view_.LineCount();
  const EditorSelection selection = view_.Selection();
  r.begin = std::min(selection.start, r.text->size());
  r.end = r.text->size();
  if (selection.length > 0) {
    r.end = std::min(selection.start + selection.length, r.text->size());
    view_.SetSelectionBold();
  }
  return r;
}

void ReadingCommands::ReadAloud(TMyThread& worker) {
  WorkerListener listener(worker, system_, view_, reading_.lineCount);
  CutLines(*reading_.text, reading_.begin, reading_.end, system_.road(), kReadingCut, listener);
  UiCaughtUp(view_, worker.stopToken());  // the last line's changes are made before the reading ends
}

}  // namespace zv
