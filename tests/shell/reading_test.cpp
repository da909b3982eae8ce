// Reading aloud in the real window: F9, F10 and F11 from the editor, the line
// shown as the editor's selection, picture markup, close and export while
// reading. The device is driven by the test, a line at a time.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextBlock>

#include "tests/support/displayed_lines_walk.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

class ReadingTest : public test::WindowTest {
 protected:
  ReadingTest() { test::WriteVoice(data, '1', 40); }

  TForm1& StartWithClock() {
    auto clock = std::make_unique<test::FakeClockDevice>();
    device = clock.get();
    return Start(std::move(clock));
  }
  void Type(const QString& text, int caret = 0) {
    Part<QTextEdit>(form, "RE1")->setPlainText(text);
    QTextCursor cursor = Part<QTextEdit>(form, "RE1")->textCursor();
    cursor.setPosition(caret);
    Part<QTextEdit>(form, "RE1")->setTextCursor(cursor);
    Part<QTextEdit>(form, "RE1")->setFocus();
  }
  void Key(Qt::Key key) { QTest::keyClick(Part<QTextEdit>(form, "RE1"), key); }
  // The UI thread runs while the worker shows its line; true once the line is playing.
  bool LinePlaying() {
    return Eventually([&] { return device->WaitUntilHolding(0ms); });
  }
  void FinishLine() { device->Advance(Concatenator::kSampleCapacity); }
  // The selection as the user sees it, in the editor's own positions.
  std::pair<int, int> Shown() const {
    const QTextCursor cursor = Part<QTextEdit>(form, "RE1")->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  void WritePicture(const std::filesystem::path& file) const {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));
  }

  test::FakeClockDevice* device = nullptr;
};

TEST_F(ReadingTest, ShowsEachLineAsTheSelectionBeforeItIsHeard) {
  StartWithClock();
  EXPECT_EQ(form->readingState(), ReadingState::Ready);  // created suspended
  Type("аб\nвгд");
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  EXPECT_EQ(Shown(), std::pair(0, 2));
  EXPECT_EQ(form->windowTitle(), "  Строк 2 Строка 1");
  EXPECT_EQ(form->textSnapshot(), test::Cp("аб\r\nвгд"));
  FinishLine();
  ASSERT_TRUE(Eventually([&] { return Shown() == std::pair(3, 6); }));  // 4 and 3 in the snapshot
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->textCursor().selectedText(), "вгд");
  ASSERT_TRUE(LinePlaying());
  EXPECT_EQ(form->windowTitle(), "  Строк 2 Строка 2");
  FinishLine();
  ASSERT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; }));

  // The last line stays selected: the next F9 reads only it, and sets it in bold.
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  EXPECT_EQ(Shown(), std::pair(3, 6));
  const QTextBlock second = Part<QTextEdit>(form, "RE1")->document()->lastBlock();
  EXPECT_EQ(second.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  EXPECT_NE(Part<QTextEdit>(form, "RE1")->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
  FinishLine();
  EXPECT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; }));
}

TEST_F(ReadingTest, ReadingKeysFromTheEditorPauseContinueAndStop) {
  StartWithClock();
  Type("перший рядок\nдругий рядок\nтретій рядок");
  Key(Qt::Key_F9);
  EXPECT_EQ(form->readingState(), ReadingState::Reading);
  ASSERT_TRUE(LinePlaying());
  device->Advance(10);

  Key(Qt::Key_F10);
  EXPECT_EQ(form->readingState(), ReadingState::Paused);
  EXPECT_TRUE(device->paused());
  EXPECT_EQ(device->Advance(10), 0u);  // the line holds where it is

  Key(Qt::Key_F9);
  EXPECT_EQ(form->readingState(), ReadingState::Reading);
  EXPECT_FALSE(device->paused());
  EXPECT_EQ(device->Advance(10), 10u);  // and goes on from the same sample

  Key(Qt::Key_F11);
  EXPECT_EQ(form->readingState(), ReadingState::Ended);
  EXPECT_FALSE(device->WaitUntilHolding(0ms));  // silenced at once
  const QString caption = form->windowTitle();
  QTest::qWait(100);
  EXPECT_FALSE(device->WaitUntilHolding(0ms));  // and nothing more is spoken or shown
  EXPECT_EQ(Shown(), std::pair(0, 12));
  EXPECT_EQ(form->windowTitle(), caption);
}

TEST_F(ReadingTest, VoiceMarkupNamesTheVoiceInTheMenu) {
  StartWithClock();
  Type("#2мама");
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  EXPECT_EQ(Part<QMenu>(form, "glm")->title(), "Дзвінко");
  FinishLine();
  EXPECT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; }));
}

TEST_F(ReadingTest, PictureMarkupShowsThePictureBesideANarrowEditor) {
  test::TempDir texts;
  WritePicture(texts.path() / "pic12.bmp");
  texts.Write("книга.txt", "$12 кіт\r\n$0 пес");
  StartWithClock();
  dialogs->opens.push_back(OpenChoice{QString::fromStdString((texts.path() / "книга.txt").string()), 1});
  Part<QAction>(form, "openm")->trigger();
  Part<QTextEdit>(form, "RE1")->setFocus();
  const int normalWidth = form->width();

  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  EXPECT_TRUE(form->isMaximized());
  EXPECT_TRUE(Part<PictureView>(form, "Image1")->pictureShown());
  EXPECT_TRUE(Eventually([&] { return Part<QTextEdit>(form, "RE1")->width() == kEditorWidthWithPicture; }));
  // Scaled to the area, proportions kept (the picture is twice as wide as high).
  const QSize shown = Part<PictureView>(form, "Image1")->pixmap().size();
  EXPECT_TRUE(shown.width() == Part<PictureView>(form, "Image1")->width() || shown.height() == Part<PictureView>(form, "Image1")->height());
  EXPECT_LE(shown.width(), Part<PictureView>(form, "Image1")->width());
  EXPECT_NEAR(shown.width(), 2 * shown.height(), 2);
  EXPECT_EQ(form->windowTitle(), "книга.txt  Строк 2 Строка 1");

  FinishLine();
  ASSERT_TRUE(Eventually([&] { return !Part<PictureView>(form, "Image1")->pictureShown(); }));
  ASSERT_TRUE(LinePlaying());
  EXPECT_TRUE(Part<PictureView>(form, "Image1")->pixmap().isNull());
  EXPECT_FALSE(form->isMaximized());
  EXPECT_TRUE(Eventually([&] { return Part<QTextEdit>(form, "RE1")->width() == kEditorWidthAlone && form->width() == normalWidth; }));
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->toPlainText(), "$12 кіт\n$0 пес");  // markup never changes the editor
  FinishLine();
}

// The editor narrows for a picture while reading: the next caption counts
// the lines as they are shown now, not as they were when F9 counted them.
TEST_F(ReadingTest, TheCaretsLineFollowsTheEditorNarrowedWhileReading) {
  StartWithClock();
  const QString paragraph = QString("$1 ") + QString::fromUtf8("слово ").repeated(30);
  Type(paragraph + "\nкінець");
  QTextDocument& document = *Part<QTextEdit>(form, "RE1")->document();
  const int linesAtStart = CountedLines(LayOutLines(document));
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  ASSERT_TRUE(Eventually([&] { return Part<QTextEdit>(form, "RE1")->width() == kEditorWidthWithPicture; }));
  FinishLine();
  ASSERT_TRUE(Eventually([&] { return Shown().first == paragraph.size() + 1; }));
  ASSERT_TRUE(LinePlaying());
  const int lastLine = LineOfPosition(LayOutLines(document), Shown().second);
  EXPECT_GT(lastLine, linesAtStart);  // the paragraph wraps into more lines now
  EXPECT_EQ(form->windowTitle(),
            QString("  Строк %1 Строка %2").arg(linesAtStart).arg(lastLine));
  FinishLine();
  EXPECT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; }));
}

TEST_F(ReadingTest, APictureThatCannotBeHadStaysHiddenAndTheReadingGoesOn) {
  data.Write("pic8.bmp", "not a picture");
  StartWithClock();
  for (const char* markup : {"$7", "$8", "$"}) {
    Type(QString(markup) + " текст\nдалі");
    Key(Qt::Key_F9);
    ASSERT_TRUE(LinePlaying()) << markup;
    EXPECT_FALSE(Part<PictureView>(form, "Image1")->pictureShown()) << markup;
    EXPECT_TRUE(form->isMaximized()) << markup;
    EXPECT_TRUE(Eventually([&] { return Part<QTextEdit>(form, "RE1")->width() == kEditorWidthWithPicture; })) << markup;
    FinishLine();
    ASSERT_TRUE(LinePlaying()) << markup;  // the next line is read
    FinishLine();
    ASSERT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; })) << markup;
  }
}

TEST_F(ReadingTest, ClosingWhileALineIsSpokenStopsAtOnceAndWritesTheRecord) {
  data.Write("lof", "/home/u/книга.txt\r\n");
  StartWithClock();
  Type("перший\nдругий\nтретій");
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());
  form->close();
  EXPECT_EQ(form->readingState(), ReadingState::Ended);
  EXPECT_FALSE(device->WaitUntilHolding(0ms));
  EXPECT_EQ(data.Read("lof"), "/home/u/книга.txt\r\n");
  QTest::qWait(100);
  EXPECT_FALSE(device->WaitUntilHolding(0ms));  // no further line
  EXPECT_EQ(Shown(), std::pair(0, 6));
}

TEST_F(ReadingTest, ExportWhileReadingStopsTheReadingFirst) {
  StartWithClock();
  Type("мама\nтато");
  Key(Qt::Key_F9);
  ASSERT_TRUE(LinePlaying());  // the worker holds the speaker until the line is played
  dialogs->saves.push_back(File("запис"));
  Part<QAction>(form, "towav")->trigger();
  EXPECT_EQ(form->readingState(), ReadingState::Ended);
  EXPECT_EQ(form->windowTitle(), " Готово");
  // From the selection, the line being read, to its end.
  EXPECT_GT(data.Read("запис.wav").size(), 44u);
  EXPECT_EQ(form->textSnapshot(), test::Cp("мама\r\nтато"));
  EXPECT_FALSE(device->WaitUntilHolding(0ms));
}

// A device that cannot be opened, as on a machine without sound.
class NoSoundDevice : public test::FakeClockDevice {
 public:
  bool Open() override {
    openError_ = "no audio here";
    return false;
  }
};

TEST_F(ReadingTest, WithoutADeviceTheCaptionSaysSoAndReadingGoesOnSilently) {
  Start(std::make_unique<NoSoundDevice>());
  EXPECT_EQ(form->windowTitle(), "Звучайка      СловНаг 0     СловКор 0     EDic 0     Без звуку: no audio here");
  EXPECT_TRUE(dialogs->errors.isEmpty());
  Type("аб\nвгд");
  Key(Qt::Key_F9);
  ASSERT_TRUE(Eventually([&] { return form->readingState() == ReadingState::Ended; }));
  EXPECT_EQ(Shown(), std::pair(3, 6));
  EXPECT_EQ(form->windowTitle(), "  Строк 2 Строка 2");
}

}  // namespace
}  // namespace zv
