// Reading aloud, the voice and speed submenus, the WAV export, and the
// dictionary commands of the "Спец" menu.
#include "shell/editor_text.h"
#include "shell/form1.h"
#include "shell/menu_captions.h"

namespace zv {

// Reading aloud runs on the speech worker, which these items will drive.
void TForm1::readmClick() {}
void TForm1::zupmClick() {}
void TForm1::stopmClick() {}

// The dictionary tools that these items will run.
void TForm1::nonagClick() {}
void TForm1::selmismClick() {}
void TForm1::rsortmClick() {}
void TForm1::difrmClick() {}
void TForm1::smvsmClick() {}
void TForm1::ProbmClick() {}
void TForm1::tuslkormClick() {}

void TForm1::vsClick(char voice) {
  speech_.SelectVoice(voice);
  glm->setTitle(VoiceCaption(voice));
}

void TForm1::fpClick(int speed) {
  speech_.SetSpeed(speed);
  fpm->setTitle(SpeedCaption(speed));
}

void TForm1::towavClick() {
  const auto name = dialogs_->ChooseSave();
  if (!name) return;
  const QString plain = RE1->toPlainText();
  textSnapshot_ = SnapshotOf(plain);
  // The editor counts a paragraph break as one character, the snapshot as two.
  const QTextCursor cursor = RE1->textCursor();
  const size_t begin = SnapshotPosition(plain, cursor.selectionStart());
  const size_t end = cursor.hasSelection() ? SnapshotPosition(plain, cursor.selectionEnd()) : textSnapshot_.size();
  speech_.ExportRange(textSnapshot_, begin, end, std::filesystem::path((*name + ".wav").toStdString()),
                      [this](char voice) { glm->setTitle(VoiceCaption(voice)); });
  setWindowTitle(" Готово");
}

}  // namespace zv
