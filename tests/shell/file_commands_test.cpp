/*
 * Drives the window's file, help and export commands through their menu actions, with dialog
 * answers queued beforehand in the fixture's dialogs object and results checked in the test's data
 * folder. Open and SaveAs push one answer and then trigger the action. Triggering with nothing
 * queued acts as a cancel, which several tests use to show that cancelling leaves the caption, the
 * record and the error list unchanged. Error messages are read back from dialogs->errors in the
 * order they were raised.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QTextCursor>
#include <QUrl>

#include "io/read_file.h"
#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

using test::Cp;

class FileCommandsTest : public test::WindowTest {
 protected:
  // The filter is the index of the chosen file-type filter: 1 loads the file as it is, while 3
  // strips HTML tags, as the tag test shows.
  void Open(const QString& path, int filter = 1) {
    dialogs->opens.push_back(OpenChoice{path, filter});
    Part<QAction>(form, "openm")->trigger();
  }
  void SaveAs(QAction* command, const QString& path) {
    dialogs->saves.push_back(path);
    command->trigger();
  }
  QString Text() const { return Part<QTextEdit>(form, "RE1")->toPlainText(); }
};

// Catches the help document instead of starting a viewer.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  // Must be a slot named open, because setUrlHandler is given the handler's method by that name;
  // this is why the class needs Q_OBJECT and the moc include at the end of the file.
  void open(const QUrl& url) { urls << url; }
};

TEST_F(FileCommandsTest, SaveRtfThenOpenGivesTheSameTextAndFormatting) {
  Start();
  QTextCursor c(Part<QTextEdit>(form, "RE1")->document());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText("Звичайне ");
  c.insertText("жирне", bold);
  c.insertBlock();
  c.insertText("другий рядок");
  SaveAs(Part<QAction>(form, "savm"), File("saved.rtf"));
  ASSERT_TRUE(std::filesystem::exists(data.path() / "saved.rtf"));  // no extension added
  EXPECT_TRUE(data.Read("saved.rtf").starts_with("{\\rtf1"));

  Part<QAction>(form, "clm")->trigger();
  Open(File("saved.rtf"));
  EXPECT_EQ(Text(), "Звичайне жирне\nдругий рядок");
  QTextCursor at(Part<QTextEdit>(form, "RE1")->document());
  // A cursor's charFormat is that of the character before it. "Звичайне " fills positions 0 to 8
  // and "жирне" fills 9 to 13, so position 11 reads the format of position 10, inside the bold
  // word.
  at.setPosition(11);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(form->windowTitle(), File("saved.rtf"));
  EXPECT_EQ(form->lastFileName(), File("saved.rtf"));
  EXPECT_EQ(form->textFolder().toStdString(), data.path().string() + "/");
  EXPECT_EQ(form->textName(), "saved.rtf");
}

TEST_F(FileCommandsTest, SaveTxtAppendsTxtWritesUtf8WithCrLfAndTakesTheSnapshot) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("п’ять\nрядок 2");
  SaveAs(Part<QAction>(form, "sttfm"), File("вихід.txt"));
  // The Txt save always appends .txt, so "вихід.txt" becomes "вихід.txt.txt". The file keeps the
  // typographic apostrophe in UTF-8, while the cp1251 snapshot holds a plain one.
  EXPECT_EQ(data.Read("вихід.txt.txt"), "п’ять\r\nрядок 2");
  EXPECT_EQ(form->textSnapshot(), Cp("п'ять\r\nрядок 2"));

  Open(File("вихід.txt.txt"));
  EXPECT_EQ(Text(), "п’ять\nрядок 2");

  // Cancel still takes the snapshot; Esc puts it back.
  Part<QTextEdit>(form, "RE1")->setPlainText("знімок");
  // Nothing is queued in dialogs->saves, so the dialog is cancelled, yet the snapshot of "знімок"
  // is taken; that snapshot is what Esc restores.
  Part<QAction>(form, "sttfm")->trigger();
  Part<QTextEdit>(form, "RE1")->setPlainText("змінено");
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_Escape);
  EXPECT_EQ(Text(), "знімок");
}

TEST_F(FileCommandsTest, OpenReadsCp1251TextAndStripsTagsOnlyWithTheHtmlFilter) {
  data.Write("старе.txt", Cp("Текст у cp1251"));
  data.Write("page.htm", "<p>Слово <b>жирне</b></p>\n&amp;");
  data.Write("notes.txt", "a <i>b</i>");
  Start();
  Open(File("старе.txt"));
  EXPECT_EQ(Text(), "Текст у cp1251");
  Open(File("page.htm"), 1);
  EXPECT_EQ(Text(), "<p>Слово <b>жирне</b></p>\n&amp;");
  Open(File("notes.txt"), 3);
  EXPECT_EQ(Text(), "a b");
}

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedKeepsTheEditorButTakesTheName) {
  data.Write("a.txt", "перший");
  Start();
  Open(File("a.txt"));
  Open(File("missing.txt"));
  EXPECT_EQ(dialogs->errors, QStringList{"Cannot open file " + File("missing.txt")});
  EXPECT_EQ(Text(), "перший");
  EXPECT_EQ(form->windowTitle(), File("a.txt"));
  EXPECT_EQ(form->textName(), "a.txt");
  EXPECT_EQ(form->lastFileName(), File("missing.txt"));

  // Cancel changes nothing.
  Part<QAction>(form, "openm")->trigger();
  EXPECT_EQ(form->lastFileName(), File("missing.txt"));
  EXPECT_EQ(dialogs->errors.size(), 1);
}

TEST_F(FileCommandsTest, OnlyARegularFileOfAtMost256MbOpens) {
  data.Write("a.txt", "перший");
  data.Write("big.txt", "");
  // One byte over kTextLimit is the smallest size that must be refused.
  std::filesystem::resize_file(data.path() / "big.txt", kTextLimit + 1);  // sparse: no disk used
  std::filesystem::create_directory(data.path() / "folder");
  ASSERT_EQ(::mkfifo((data.path() / "fifo").c_str(), 0644), 0);
  Start();
  Open(File("a.txt"));
  Open(File("folder"));
  Open(File("fifo"));
  Open(File("big.txt"));
  // Each refused open adds one message, in order: the folder and the FIFO fail as files that
  // cannot be opened, and the large file gets its own size message.
  EXPECT_EQ(dialogs->errors, QStringList({"Cannot open file " + File("folder"), "Cannot open file " + File("fifo"),
                                          "File too large (over 256 MB): " + File("big.txt")}));
  EXPECT_EQ(Text(), "перший");
}

TEST_F(FileCommandsTest, ALastFileRecordThatIsAFifoIsNoRecord) {
  // A FIFO named lof in place of the record counts as no record, so the last-file name starts
  // empty.
  ASSERT_EQ(::mkfifo((data.path() / "lof").c_str(), 0644), 0);
  Start();
  EXPECT_EQ(form->lastFileName(), "");
}

TEST_F(FileCommandsTest, SaveRtfThatCannotBeCreatedIsReported) {
  Start();
  SaveAs(Part<QAction>(form, "savm"), File("no-such-folder/x.rtf"));
  EXPECT_EQ(dialogs->errors, QStringList{"Cannot create file " + File("no-such-folder/x.rtf")});
  SaveAs(Part<QAction>(form, "sttfm"), File("no-such-folder/x"));
  EXPECT_EQ(dialogs->errors.size(), 1);
}

TEST_F(FileCommandsTest, LastFileReloadsWithoutTouchingCaptionOrName) {
  test::TempDir other;
  other.Write("b.txt", "друге");
  data.Write("a.txt", "перше");
  data.Write("lof", File("a.txt").toStdString() + "\r\n");
  Start();
  // lastopm reloads the recorded file and sets the text folder, but leaves the text name empty and
  // the caption unchanged.
  Part<QAction>(form, "lastopm")->trigger();
  EXPECT_EQ(Text(), "перше");
  EXPECT_EQ(form->textFolder().toStdString(), data.path().string() + "/");
  EXPECT_EQ(form->textName(), "");
  EXPECT_NE(form->windowTitle(), File("a.txt"));

  const QString b = QString::fromStdString((other.path() / "b.txt").string());
  Open(b);
  Part<QTextEdit>(form, "RE1")->clear();
  form->setWindowTitle("caption");
  Part<QAction>(form, "lastopm")->trigger();
  // After the editor is cleared and the item is triggered twice, it holds one copy of b.txt, so a
  // reload replaces the text. The item's caption still shows the a.txt path read at start, while
  // the file it loads follows the later open.
  Part<QAction>(form, "lastopm")->trigger();
  EXPECT_EQ(Text(), "друге");
  EXPECT_EQ(Part<QAction>(form, "lastopm")->text(), File("a.txt"));
  EXPECT_EQ(form->textFolder().toStdString(), other.path().string() + "/");
  EXPECT_EQ(form->textName(), "b.txt");
  EXPECT_EQ(form->windowTitle(), "caption");
}

TEST_F(FileCommandsTest, HelpOpensTheGuideInTheDataFolder) {
  Start();
  UrlCatcher catcher;
  // Routes file URLs to catcher.open instead of a desktop viewer. The handler is unset before the
  // assertions, so it does not outlive a failed check while still pointing at the local catcher.
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_F1);
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0].toLocalFile().toStdString(), (data.path() / "Zvuch.html").string());
}

TEST_F(FileCommandsTest, ExportWritesTheSelectionToAWavFileAndSaysDone) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("#3 мама\nтато #2");
  QTextCursor c = Part<QTextEdit>(form, "RE1")->textCursor();
  c.setPosition(8);
  // In "#3 мама\nтато #2" the first line takes positions 0 to 6 and the break takes 7, so 8 to 15
  // selects exactly "тато #2".
  c.setPosition(15, QTextCursor::KeepAnchor);  // the second line only
  Part<QTextEdit>(form, "RE1")->setTextCursor(c);
  SaveAs(Part<QAction>(form, "towav"), File("рік"));
  EXPECT_EQ(form->windowTitle(), " Готово");
  EXPECT_EQ(data.Read("рік.wav").size(), 44u);  // the header: this folder has no voice
  EXPECT_EQ(speech.voice(), '2');  // the range reached the markup at the end
  EXPECT_EQ(Part<QMenu>(form, "glm")->title(), "Дзвінко");
  EXPECT_EQ(form->textSnapshot(), Cp("#3 мама\r\nтато #2"));

  // Without a selection, from the caret to the end; ".wav" is added always.
  c.setPosition(0);
  Part<QTextEdit>(form, "RE1")->setTextCursor(c);
  SaveAs(Part<QAction>(form, "towav"), File("again.wav"));
  EXPECT_EQ(data.Read("again.wav.wav").size(), 44u);

  form->setWindowTitle("kept");
  Part<QAction>(form, "towav")->trigger();  // cancelled
  EXPECT_EQ(form->windowTitle(), "kept");
}

TEST_F(FileCommandsTest, AnExportThatCannotBeWrittenSaysSoAndNotDone) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("мама");
  form->setWindowTitle("kept");
  SaveAs(Part<QAction>(form, "towav"), File("no such folder/x"));
  // The message names the file with .wav already appended, and the caption stays "kept" instead of
  // turning to " Готово".
  EXPECT_EQ(dialogs->errors, QStringList{"Cannot create file " + File("no such folder/x") + ".wav"});
  EXPECT_EQ(form->windowTitle(), "kept");
}

}  // namespace
}  // namespace zv

#include "file_commands_test.moc"
