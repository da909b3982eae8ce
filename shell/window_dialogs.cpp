/*
 * Implements the Dialogs interface with Qt dialogs. File and font dialogs are made lazily as
 * children of the window and reused, and each run goes through Run so the editor gets the keys
 * back afterwards. Message boxes are built per call on the stack, get Ukrainian button captions,
 * speak their text first, and speak each button through a focus filter the box owns.
 */
#include "shell/window_dialogs.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>

#include "shell/editor_focus.h"
#include "shell/editor_font.h"

namespace zv {
namespace {

// Order matters: ChooseOpen reports a filter's position plus one, so "всі (*)" gives 1 and a
// filter not in this list gives 0.
const QStringList kOpenFilters = {"всі (*)", "wtext (*txt)", "html (*htm)"};

// Speaks a button's name when it takes the focus, by Tab or at the start.
class ButtonNames : public QObject {
 public:
  ButtonNames(QObject* parent, std::function<void(const QString&)> speak)
      : QObject(parent), speak_(std::move(speak)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // The '&' that marks a shortcut letter is removed so it is not part of the spoken name.
      if (auto* button = qobject_cast<QAbstractButton*>(watched)) speak_(QString(button->text()).remove('&'));
    }
    // The base filter does not consume the event, so the button still takes the focus.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(const QString&)> speak_;
};

}  // namespace

WindowDialogs::WindowDialogs(QWidget* window, QWidget* editor, std::function<void(const QString&)> speak)
    : window_(window), editor_(editor), speak_(std::move(speak)) {}

QFileDialog& WindowDialogs::OpenDialog() {
  // Made once with the window as parent, which owns it; later runs reuse it with its last filter.
  if (!OD1) {
    OD1 = new QFileDialog(window_);
    OD1->setAcceptMode(QFileDialog::AcceptOpen);
    OD1->setFileMode(QFileDialog::AnyFile);  // typed names of missing files are accepted
    OD1->setNameFilters(kOpenFilters);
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
    // The start font is set only at creation; afterwards the dialog keeps the last one chosen.
    FD1->setCurrentFont(DialogStartFont());
  }
  return *FD1;
}

int WindowDialogs::Run(QDialog& dialog) {
  const int result = dialog.exec();
  ReturnKeysTo(*editor_);
  return result;
}

int WindowDialogs::RunFileDialog(QFileDialog& dialog, const QString& folder) {
  // Qt's own dialog: its name field is the one cleared and focused here.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(folder);
  // Clears a name left from an earlier run.
  dialog.selectFile(QString());
  // The name field is found by its object name in Qt's widget dialog; if no such child exists, the
  // dialog runs without the clearing and focusing.
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
    name->clear();
    // Once shown: showing it the first time focuses the file list.
    QTimer::singleShot(0, name, [name] { name->setFocus(Qt::OtherFocusReason); });
  }
  return Run(dialog);
}

int WindowDialogs::RunMessage(QMessageBox& box) {
  if (auto* yes = box.button(QMessageBox::Yes)) yes->setText("Так");
  if (auto* no = box.button(QMessageBox::No)) no->setText("Ні");
  if (auto* ok = box.button(QMessageBox::Ok)) ok->setText("Гаразд");
  // The text first: the button that takes the focus as the box shows follows.
  speak_(box.text());
  // The filter is a child of the box, so it goes when the box does.
  auto* names = new ButtonNames(&box, speak_);
  for (QAbstractButton* button : box.buttons()) button->installEventFilter(names);
  return Run(box);
}

std::optional<OpenChoice> WindowDialogs::ChooseOpen(const QString& folder) {
  QFileDialog& dialog = OpenDialog();
  // A cancel, or an accept with no file, gives no choice.
  if (RunFileDialog(dialog, folder) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return OpenChoice{dialog.selectedFiles().first(),
                    static_cast<int>(kOpenFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QString> WindowDialogs::ChooseSave(const QString& folder) {
  QFileDialog& dialog = SaveDialog();
  if (RunFileDialog(dialog, folder) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QFont> WindowDialogs::ChooseFont() {
  QFontDialog& dialog = FontDialog();
  if (Run(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

bool WindowDialogs::AskYesNo(const QString& question) {
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationName(), question,
                  QMessageBox::Yes | QMessageBox::No, window_);
  // Any close but Yes counts as no.
  return RunMessage(box) == QMessageBox::Yes;
}

void WindowDialogs::ShowError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationName(), message, QMessageBox::Ok, window_);
  RunMessage(box);
}

void WindowDialogs::ShowAbout() {
  QMessageBox box(QMessageBox::Information, "Про Програму",
                  "Звучайка\nчитає український текст уголос і працює без погляду на екран.", QMessageBox::Ok,
                  window_);
  RunMessage(box);
}

}  // namespace zv
