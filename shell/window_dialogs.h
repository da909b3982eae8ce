// The real dialogs of the main window: OD1, SvD1 and FD1, made at their first
// use and kept for the whole run, so that each remembers its filter or font.
// A user who works by ear hears every message box and the button that takes
// the focus, and finds the keys in the editor again when a dialog closes.
#pragma once

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "shell/dialogs.h"

namespace zv {

class WindowDialogs : public Dialogs {
 public:
  // speak: says a text aloud; editor: where the focus goes back.
  WindowDialogs(QWidget* window, QWidget* editor, std::function<void(const QString&)> speak);

  std::optional<OpenChoice> ChooseOpen(const QString& folder) override;
  std::optional<QString> ChooseSave(const QString& folder) override;
  std::optional<QFont> ChooseFont() override;
  bool AskYesNo(const QString& question) override;
  void ShowError(const QString& message) override;
  void ShowAbout() override;

 private:
  QFileDialog& OpenDialog();
  QFileDialog& SaveDialog();
  QFontDialog& FontDialog();
  // Shows the dialog until it closes; then the editor has the keys again.
  int Run(QDialog& dialog);
  // The file dialog in the folder, its name field empty and focused.
  int RunFileDialog(QFileDialog& dialog, const QString& folder);
  // Speaks the message, then each button as it takes the focus.
  int RunMessage(QMessageBox& box);

  QWidget* window_;
  QWidget* editor_;
  std::function<void(const QString&)> speak_;
  QFileDialog* OD1 = nullptr;
  QFileDialog* SvD1 = nullptr;
  QFontDialog* FD1 = nullptr;
};

}  // namespace zv
