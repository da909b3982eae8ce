// "Читай", "Пауза" and "Стоп": reading the editor's text aloud, line by
// line, on the speech worker, while the window stays usable.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio_device.h"
#include "engine/reading_view.h"
#include "engine/speech_system.h"
#include "engine/speech_worker.h"

namespace zv {

class ReadingCommands {
 public:
  // The speech worker is created suspended. The system must have its device.
  ReadingCommands(SpeechSystem& system, ReadingView& view);
  // Stops the reading as "Стоп" does.
  ~ReadingCommands();
  ReadingCommands(const ReadingCommands&) = delete;
  ReadingCommands& operator=(const ReadingCommands&) = delete;

  // "Читай", "Пауза" and "Стоп", on the UI thread. None of them waits for a line.
  void Read();
  void Pause();
  void Stop();

  ReadingState state() const { return worker_->state(); }
  // Speaks an echo on the UI thread unless a reading is under way, the
  // device is paused or the speaker is busy: then the echo is dropped.
  bool TrySpeakEcho(std::string_view codes);

  // Waits at most the limit for the current worker's thread to finish.
  bool WaitUntilDone(std::chrono::milliseconds limit) { return worker_->WaitUntilDone(limit); }

 private:
  struct Reading {
    SharedText text = std::make_shared<const std::string>();  // the editor's text when the reading began
    size_t begin = 0;
    size_t end = 0;
    int lineCount = 0;
  };

  void NewWorker();
  Reading TakeEditorText();
  void ReadAloud(TMyThread& worker);

  SpeechSystem& system_;
  AudioDevice& device_;
  ReadingView& view_;
  Reading reading_;  // written only while no worker runs
  std::unique_ptr<TMyThread> worker_;
};

}  // namespace zv
