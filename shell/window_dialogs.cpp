#include "shell/window_dialogs.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "shell/editor_font.h"

namespace zv {
namespace {

const QStringList kOpenFilters = {"всі (*)", "wtext (*txt)", "html (*htm)"};

}  // namespace

WindowDialogs::WindowDialogs(QWidget* window) : window_(window) {}

QFileDialog& WindowDialogs::OpenDialog() {
  if (!OD1) {
    OD1 = new QFileDialog(window_);
    OD1->setAcceptMode(QFileDialog::AcceptOpen);
    OD1->setFileMode(QFileDialog::AnyFile);  // typed names of missing files are accepted
    OD1->setNameFilters(kOpenFilters);
    OD1->setDirectory(openFolder_);
  }
  return *OD1;
}

QFileDialog& WindowDialogs::SaveDialog() {
  if (!SvD1) {
    SvD1 = new QFileDialog(window_);
    SvD1->setAcceptMode(QFileDialog::AcceptSave);
    SvD1->setFileMode(QFileDialog::AnyFile);
    SvD1->setOption(QFileDialog::DontConfirmOverwrite);
  }
  return *SvD1;
}

QFontDialog& WindowDialogs::FontDialog() {
  if (!FD1) {
    FD1 = new QFontDialog(window_);
    FD1->setCurrentFont(DialogStartFont());
  }
  return *FD1;
}

std::optional<OpenChoice> WindowDialogs::ChooseOpen() {
  QFileDialog& dialog = OpenDialog();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return OpenChoice{dialog.selectedFiles().first(),
                    static_cast<int>(kOpenFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QString> WindowDialogs::ChooseSave() {
  QFileDialog& dialog = SaveDialog();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QFont> WindowDialogs::ChooseFont() {
  QFontDialog& dialog = FontDialog();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

bool WindowDialogs::AskYesNo(const QString& question) {
  return QMessageBox::question(window_, QGuiApplication::applicationName(), question,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void WindowDialogs::ShowError(const QString& message) {
  QMessageBox::critical(window_, QGuiApplication::applicationName(), message);
}

void WindowDialogs::ShowAbout() {
  QMessageBox::about(window_, "Про Програму",
                     "Звучайка\nчитає український текст уголос і працює без погляду на екран.");
}

void WindowDialogs::SetOpenFolder(const QString& folder) {
  openFolder_ = folder;
  if (OD1) OD1->setDirectory(folder);
}

}  // namespace zv
