// The real dialogs of the main window: OD1, SvD1 and FD1, made at their first
// use and kept for the whole run, so that each remembers its last folder,
// name, filter or font.
#pragma once

#include <QFileDialog>
#include <QFontDialog>
#include <QWidget>

#include "shell/dialogs.h"

namespace zv {

class WindowDialogs : public Dialogs {
 public:
  explicit WindowDialogs(QWidget* window);

  std::optional<OpenChoice> ChooseOpen() override;
  std::optional<QString> ChooseSave() override;
  std::optional<QFont> ChooseFont() override;
  bool AskYesNo(const QString& question) override;
  void ShowError(const QString& message) override;
  void ShowAbout() override;
  void SetOpenFolder(const QString& folder) override;

 private:
  QFileDialog& OpenDialog();
  QFileDialog& SaveDialog();
  QFontDialog& FontDialog();

  QWidget* window_;
  QString openFolder_;
  QFileDialog* OD1 = nullptr;
  QFileDialog* SvD1 = nullptr;
  QFontDialog* FD1 = nullptr;
};

}  // namespace zv
