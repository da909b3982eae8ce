/*
 * Triggers the window's edit commands by their action names on the editor RE1, then checks the
 * text, selection, clipboard, character formats and window title they leave behind. The fixture's
 * helpers read the plain text, and set or read the selection by character position, where each
 * paragraph break counts as one. Dialog answers come from the fixture: the font test sets
 * dialogs->font before each trigger, and an empty value stands for a cancelled dialog.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>

#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

using test::Cp;

class EditCommandsTest : public test::WindowTest {
 protected:
  QString Text() const { return Part<QTextEdit>(form, "RE1")->toPlainText(); }
  // The anchor stays at from, so from greater than to gives a backward selection. Selection still
  // reports start before end.
  void Select(int from, int to) {
    QTextCursor c = Part<QTextEdit>(form, "RE1")->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    Part<QTextEdit>(form, "RE1")->setTextCursor(c);
  }
  std::pair<int, int> Selection() const {
    const QTextCursor c = Part<QTextEdit>(form, "RE1")->textCursor();
    return {c.selectionStart(), c.selectionEnd()};
  }
};

TEST_F(EditCommandsTest, FindStepsFromMatchToMatchAndNeverWraps) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("кіт і Кіт\nкіт, кіт");
  QTextCursor caret = Part<QTextEdit>(form, "RE1")->textCursor();
  caret.setPosition(12);  // the caret plays no part
  Part<QTextEdit>(form, "RE1")->setTextCursor(caret);
  Part<QAction>(form, "fitm")->trigger();
  EXPECT_TRUE(Part<FindDialog>(form, "FiD1")->isVisible());
  Part<FindDialog>(form, "FiD1")->searchText()->setText("кіт");
  // "Кіт" at 6 is skipped, so matching respects case. The fourth find has nothing after 18, so it
  // leaves that match selected instead of going back to 0.
  const std::pair<int, int> expected[] = {{0, 3}, {10, 13}, {15, 18}, {15, 18}};
  for (const auto& match : expected) {
    // Emits the dialog's find signal directly with its text, as pressing Find in the dialog would.
    emit Part<FindDialog>(form, "FiD1")->find(Part<FindDialog>(form, "FiD1")->searchText()->text());
    EXPECT_EQ(Selection(), match);
  }
  EXPECT_TRUE(Part<FindDialog>(form, "FiD1")->isVisible());  // modeless: it stays open
}

TEST_F(EditCommandsTest, ClearRemovesAllTextAndSelectAllSelectsIt) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("один\nдва");
  Part<QAction>(form, "selall")->trigger();
  // "один\nдва" is 4 + 1 + 3 = 8 characters.
  EXPECT_EQ(Selection(), std::make_pair(0, 8));
  Select(1, 2);
  // Clear empties the whole text even though only one character is selected.
  Part<QAction>(form, "clm")->trigger();
  EXPECT_EQ(Text(), "");
}

TEST_F(EditCommandsTest, CopyCutAndPasteGoThroughTheClipboard) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("перше друге");
  QGuiApplication::clipboard()->setText("untouched");
  Select(0, 0);
  // Copying an empty selection leaves the clipboard untouched.
  Part<QAction>(form, "copm")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
  Select(6, 11);
  Part<QAction>(form, "cutm")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "друге");
  EXPECT_EQ(Text(), "перше ");
  form->setWindowTitle("before");
  // Paste goes in at the caret, which sits at 6 after the cut. It then ends the text with a line
  // break, gives the CRLF cp1251 snapshot, and sets the title that DocTxt1m sets.
  Part<QAction>(form, "insm")->trigger();
  EXPECT_EQ(Text(), "перше друге\n");
  EXPECT_EQ(form->textSnapshot(), Cp("перше друге\r\n"));
  EXPECT_EQ(form->windowTitle(), "Doc->Txt OK");
}

TEST_F(EditCommandsTest, DosToWinConvertsAndEscUndoes) {
  Start();
  const std::string dos = "\x8F\xE0\xA8\xA2\x69\xE2 \xF2";  // "Привіт Є" in code page 866
  // Reading the code page 866 bytes as cp1251 gives the garbled text the command must convert
  // back.
  Part<QTextEdit>(form, "RE1")->setPlainText(QString::fromStdString(Cp1251ToUtf8(dos)));
  const QString before = Text();
  form->setWindowTitle("kept");
  Part<QAction>(form, "Dos1")->trigger();
  EXPECT_EQ(Text(), "Привіт Є");
  EXPECT_EQ(form->windowTitle(), "kept");
  // Escape undoes the conversion and restores the garbled text exactly.
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_Escape);
  EXPECT_EQ(Text(), before);
}

TEST_F(EditCommandsTest, DocToTxtMakesEveryDisplayedLineALine) {
  Start();
  Part<QAction>(form, "DocTxt1m")->trigger();
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(form->windowTitle(), "Doc->Txt OK");

  // A fixed 150-pixel width forces the paragraph to wrap. processEvents lets the layout settle
  // before the command reads the displayed lines.
  Part<QTextEdit>(form, "RE1")->setFixedWidth(150);
  QString paragraph;
  for (int i = 0; i < 30; ++i) paragraph += "слово ";
  Part<QTextEdit>(form, "RE1")->setPlainText(paragraph + "\n\nкінець");
  QApplication::processEvents();
  Part<QAction>(form, "DocTxt1m")->trigger();
  const std::string snapshot = form->textSnapshot();
  const QStringList lines = Text().split('\n');
  ASSERT_GT(lines.size(), 4);  // the paragraph wrapped
  EXPECT_TRUE(lines[0].endsWith("слово "));  // wrapped at a space, which stays
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2], "кінець");
  EXPECT_TRUE(snapshot.ends_with(Cp("\r\n\r\nкінець\r\n")));
  // Removing the breaks gives back the paragraph plus "кінець", so the command only adds breaks at
  // wrap points and the empty paragraph adds no characters.
  EXPECT_EQ(Text().remove('\n'), (paragraph + "кінець"));

  Part<QAction>(form, "DocTxt1m")->trigger();  // the same width: nothing changes
  EXPECT_EQ(form->textSnapshot(), snapshot);
}

TEST_F(EditCommandsTest, HtmlSelectsTheWholeTextAndChangesNothing) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("текст\nще");
  Part<QAction>(form, "Html1")->trigger();
  EXPECT_EQ(Selection(), std::make_pair(0, 8));
  EXPECT_EQ(Text(), "текст\nще");
}

TEST_F(EditCommandsTest, NumbersBecomeWordsInTheWholeText) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("У 2003 році\n5кг");
  Select(0, 1);
  Part<QAction>(form, "dtowm")->trigger();
  // Every number in the text becomes words with a space on each side, even with only "У" selected:
  // "2003" becomes " дві тисячі три " and "5кг" becomes " п'ять кг".
  EXPECT_EQ(Text(), "У  дві тисячі три  році\n п'ять кг");
}

TEST_F(EditCommandsTest, FontChangesTheSelectionsSizeAndStyleOrTheWholeEditor) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("один два");
  QFont chosen("DejaVu Serif");
  chosen.setPointSize(20);
  chosen.setBold(true);
  chosen.setStrikeOut(true);
  dialogs->font = chosen;

  Select(0, 4);
  Part<QAction>(form, "fontsm")->trigger();
  QTextCursor at(Part<QTextEdit>(form, "RE1")->document());
  at.setPosition(2);
  EXPECT_EQ(at.charFormat().fontPointSize(), 20);
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
  EXPECT_TRUE(at.charFormat().fontStrikeOut());
  // With a selection, size, weight and strike-out go to the selected characters only: position 7
  // is outside 0..4. The family is not applied.
  EXPECT_FALSE(at.charFormat().fontFamilies().toStringList().contains("DejaVu Serif"));
  at.setPosition(7);
  EXPECT_NE(at.charFormat().fontPointSize(), 20);

  // With an empty selection the chosen font goes to the whole editor, family included, and the
  // bold that was set earlier is cleared.
  Select(3, 3);
  chosen.setPointSize(15);
  chosen.setBold(false);
  dialogs->font = chosen;
  Part<QAction>(form, "fontsm")->trigger();
  for (int position : {2, 7}) {
    at.setPosition(position);
    EXPECT_EQ(at.charFormat().fontPointSize(), 15);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
  }

  // An empty font means the dialog was cancelled, and the formats stay as they were.
  dialogs->font.reset();  // cancelled
  Part<QAction>(form, "fontsm")->trigger();
  EXPECT_EQ(at.charFormat().fontPointSize(), 15);
}

}  // namespace
}  // namespace zv
