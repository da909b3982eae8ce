// The window's own dialogs as a user who works by ear meets them: every
// message box is spoken with the button that takes the focus, the file
// dialogs open in the text folder with an empty name, and when any dialog
// closes the next keys, delivered to the window as the desktop delivers
// them, reach the editor.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "engine/line_road.h"
#include "shell/find_dialog.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

using test::Cp;
using Heard = std::vector<std::string>;

class DialogsTest : public test::WindowTest {
 protected:
  void StartRecording() {
    StartWithOwnDialogs();
    form->setEchoSpeaker([this](std::string_view codes) {
      heard.emplace_back(codes);
      return true;
    });
    Editor()->setFocus();
  }
  QTextEdit* Editor() { return Part<QTextEdit>(form, "RE1"); }
  // A message as it is said: its codes after the whole line road.
  std::string Said(const QString& text) { return CodesOfLine(Cp(text.toStdString()), speech.road()); }

  // Runs act on the modal dialog once it shows, while the command that
  // opened it waits; act must close it.
  void WhenShown(std::function<void(QWidget&)> act) {
    auto* timer = new QTimer(form.get());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, form.get(), [timer, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      // Shown and active, with the focus inside, as the user meets it.
      EXPECT_TRUE(QTest::qWaitFor(
          [modal] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == modal; }, 5000))
          << "the dialog took the focus";
      act(*modal);
    });
    timer->start();
  }

  // Keys go to the active window, and from there to an open popup, if any,
  // or to the focused widget.
  void TypeIntoWindow(const QString& text) {
    for (const QChar c : text) QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
  }
  // The keys are the editor's again: no popup, the window active, the
  // editor focused, and typed letters land in it.
  void ExpectKeysReachTheEditor(const char* after) {
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }, 2000)) << after;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << after;
    EXPECT_EQ(QApplication::focusWidget(), Editor()) << after;
    Editor()->setPlainText("");
    TypeIntoWindow("qz");
    EXPECT_EQ(Editor()->toPlainText(), "qz") << after;
  }

  Heard heard;
};

// In a file dialog: the folder it shows and its name field as it opens,
// then the name typed as a user types it (the completion list shows on the
// way), and Enter.
struct FileDialogSeen {
  QString folder;
  QString name = "unset";
  bool nameFocused = false;
};

void TypeNameAndEnter(QWidget& modal, const QString& typed, FileDialogSeen& seen) {
  auto* dialog = qobject_cast<QFileDialog*>(&modal);
  auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
  if (!name) {
    ADD_FAILURE() << "not a file dialog with a name field";
    modal.close();
    return;
  }
  seen = {QDir(dialog->directory()).absolutePath(), name->text(),
          QTest::qWaitFor([name] { return QApplication::focusWidget() == name; }, 2000)};
  if (typed.isEmpty()) {
    QTest::keyClick(name, Qt::Key_Escape);
    return;
  }
  QTest::keyClicks(name, typed.left(typed.size() - 2));
  QTest::qWait(300);  // the file list is read in the background; the completion list follows
  QTest::keyClicks(name, typed.right(2));
  QTest::keyClick(name, Qt::Key_Return);
  if (dialog->isVisible()) dialog->reject();
}

TEST_F(DialogsTest, FileDialogsOpenInTheTextFolderWithAnEmptyFocusedNameAndGiveTheKeysBack) {
  data.Write("texts/kazka.txt", "казка");
  data.Write("texts/kazka2.txt", "друга");
  StartRecording();
  const QString texts = QDir(File("texts")).absolutePath();

  FileDialogSeen seen;
  WhenShown([&](QWidget& modal) { TypeNameAndEnter(modal, "texts/kazka.txt", seen); });
  form->openmClick();
  EXPECT_EQ(seen.folder, QDir(data.path().c_str()).absolutePath()) << "before a text: the data folder";
  EXPECT_EQ(seen.name, "");
  EXPECT_TRUE(seen.nameFocused);
  EXPECT_EQ(form->windowTitle(), texts + "/kazka.txt");
  ExpectKeysReachTheEditor("Open");

  // Each file dialog again: in the text folder, the old name gone.
  struct Case {
    const char* command;
    QString typed;    // empty: cancelled
    QString written;  // the file that the command writes
  };
  const Case cases[] = {{"sttfm", "out", "texts/out.txt"}, {"savm", "out.rtf", "texts/out.rtf"}, {"openm", "", ""}};
  for (const Case& c : cases) {
    WhenShown([&](QWidget& modal) { TypeNameAndEnter(modal, c.typed, seen); });
    Part<QAction>(form, c.command)->trigger();
    EXPECT_EQ(seen.folder, texts) << c.command;
    EXPECT_EQ(seen.name, "") << c.command;
    EXPECT_TRUE(seen.nameFocused) << c.command;
    if (!c.written.isEmpty()) {
      EXPECT_TRUE(QFileInfo::exists(File(c.written.toStdString()))) << c.command;
    }
    ExpectKeysReachTheEditor(c.command);
  }
}

TEST_F(DialogsTest, EveryOtherDialogGivesTheKeysBackWhenItCloses) {
  StartRecording();
  const std::pair<const char*, Qt::Key> closings[] = {
      {"fontsm", Qt::Key_Escape}, {"aboutpm", Qt::Key_Return}, {"towav", Qt::Key_Escape}};
  for (const auto& [command, closingKey] : closings) {
    const Qt::Key key = closingKey;  // clang 14 cannot capture a structured binding
    WhenShown([key](QWidget& modal) { QTest::keyClick(&modal, key); });
    Part<QAction>(form, command)->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << command;
    ExpectKeysReachTheEditor(command);
  }
}

TEST_F(DialogsTest, MessageBoxesAreSpokenWithTheButtonThatTakesTheFocus) {
  data.Write("lof", File("gone.txt").toStdString());
  StartRecording();
  ASSERT_FALSE(speech.echo()) << "spoken with the echo off";
  struct Case {
    const char* command;
    QString text;
    QString button;
  };
  const Case cases[] = {
      {"lastopm", "Cannot open file " + File("gone.txt"), "Гаразд"},
      {"aboutpm", "Звучайка читає український текст уголос і працює без погляду на екран.", "Гаразд"},
  };
  for (const Case& c : cases) {
    heard.clear();
    Heard whenShown;
    WhenShown([&](QWidget& modal) {
      whenShown = heard;
      QTest::keyClick(&modal, Qt::Key_Return);
    });
    Part<QAction>(form, c.command)->trigger();
    EXPECT_EQ(whenShown, (Heard{Said(c.text), Said(c.button)})) << c.command;
    ExpectKeysReachTheEditor(c.command);
  }
}

TEST_F(DialogsTest, TheSaveQuestionIsSpokenAndTabSpeaksTheOtherButton) {
  const test::CorrFiles corr = test::CorrFilesFor({{"аа", '0'}, {"яяя", '0'}});
  data.Write("skfs/skf", corr.skf);
  data.Write("skfs/wif", corr.wif);
  data.Write("skfs/wlf", corr.wlf);
  StartRecording();
  Editor()->setPlainText("мо\\ва");
  Editor()->selectAll();
  form->tuslkormClick();
  ASSERT_TRUE(speech.corrDictionary().CorrChanged());

  Heard whenShown;
  WhenShown([&](QWidget& modal) {
    QTest::keyClick(&modal, Qt::Key_Tab);
    whenShown = heard;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // "Ні"
  });
  form->close();
  EXPECT_EQ(whenShown, (Heard{Said("Зберегти зміни в СловКор?"), Said("Так"), Said("Ні")}));
  EXPECT_EQ(data.Read("skfs/skf"), corr.skf) << "answered No";
}

TEST_F(DialogsTest, FindGivesTheKeysBackToTheEditorAtTheMatch) {
  StartRecording();
  Editor()->setPlainText("one two three two");
  form->fitmClick();
  auto* find = Part<FindDialog>(form, "FiD1");
  ASSERT_TRUE(QTest::qWaitForWindowActive(find));
  QTest::keyClicks(find->searchText(), "two");
  QTest::keyClick(find->searchText(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }, 2000));
  EXPECT_EQ(QApplication::focusWidget(), Editor());
  EXPECT_EQ(Editor()->textCursor().selectionStart(), 4);
  TypeIntoWindow("qz");
  EXPECT_EQ(Editor()->toPlainText(), "one qz three two") << "typed over the match";

  // Closing the find dialog gives the keys back too.
  form->fitmClick();
  ASSERT_TRUE(QTest::qWaitForWindowActive(find));
  QTest::keyClick(find, Qt::Key_Escape);
  ExpectKeysReachTheEditor("closing Find");
}

}  // namespace
}  // namespace zv
