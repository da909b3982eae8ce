// The voice and speed submenus and the WAV export.
#include "shell/form1.h"
#include "shell/menu_captions.h"

namespace zv {

void TForm1::vsClick(char voice) {
  speech_.SelectVoice(voice);
  glm->setTitle(VoiceCaption(voice));
}

void TForm1::fpClick(int speed) {
  speech_.SetSpeed(speed);
  fpm->setTitle(SpeedCaption(speed));
}

void TForm1::towavClick() {
  const auto name = dialogs_->ChooseSave(DialogFolder());
  if (!name) return;
  // The export needs the speaker that a reading holds.
  EndReading();
  textSnapshot_ = readingView_.EditorText();
  const EditorSelection selection = readingView_.Selection();
  const size_t end = selection.length > 0 ? selection.start + selection.length : textSnapshot().size();
  const QString file = *name + ".wav";
  if (!speech_.ExportRange(textSnapshot(), selection.start, end, std::filesystem::path(file.toStdString()),
                           [this](char voice) { glm->setTitle(VoiceCaption(voice)); })) {
    // A line that could not be written leaves the file short: not done.
    dialogs_->ShowError("Cannot create file " + file);
    return;
  }
  setWindowTitle(" Готово");
}

}  // namespace zv
