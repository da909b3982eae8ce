// "Читай", "Пауза" and "Стоп" on the speech worker, and the start-up steps
// that make them work: the audio device and the worker, created suspended.
#include "shell/form1.h"
#include "shell/startup_caption.h"

namespace zv {
namespace {

// A stopped worker only has to leave its line; this is far more than it needs.
constexpr std::chrono::seconds kWorkerLetsGo{5};

}  // namespace

void TForm1::StartSpeaking() {
  speech_.SetDevice(audio_.get());
  // Without a device the reading goes on silent; the caption says why, once.
  if (!audio_->Open()) setWindowTitle(WithoutSound(windowTitle(), audio_->openError()));
  reading_ = std::make_unique<ReadingCommands>(speech_, readingView_);
}

void TForm1::readmClick() {
  if (reading_) reading_->Read();
}

void TForm1::zupmClick() {
  if (reading_) reading_->Pause();
}

void TForm1::stopmClick() {
  if (reading_) reading_->Stop();
}

void TForm1::EndReading() {
  const ReadingState state = readingState();
  if (state != ReadingState::Reading && state != ReadingState::Paused) return;
  reading_->Stop();
  reading_->WaitUntilDone(kWorkerLetsGo);
}

}  // namespace zv
