// The correction dictionary's commands and the coverage and word-list tools
// in the real window, with small dictionaries in the data folder.
#include <gtest/gtest.h>

#include <QTextBlock>

#include "lexicon/corr_dictionary.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

using test::Cp;

class LexiconCommandsTest : public test::WindowTest {
 protected:
  void WriteDictionaries(const std::vector<std::pair<std::string, char>>& corrEntries) {
    // аа, яяя and яяяя only hold the search's bounds.
    data.Write("BSNbn", test::DictBytes({{"аа", '1'}, {"але", '0'}, {"мова", '1'}, {"рука", 'E'}, {"сила", ':'},
                                          {"яяя", '1'}, {"яяяя", '1'}}));
    const test::CorrFiles corr = test::CorrFilesFor(corrEntries);
    data.Write("skfs/skf", corr.skf);
    data.Write("skfs/wif", corr.wif);
    data.Write("skfs/wlf", corr.wlf);
  }
  void Select(const QString& text, int start, int length) {
    Part<QTextEdit>(form, "RE1")->setPlainText(text);
    QTextCursor cursor = Part<QTextEdit>(form, "RE1")->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    Part<QTextEdit>(form, "RE1")->setTextCursor(cursor);
  }
  void SelectAndAdd(const QString& word) {
    Select(word, 0, static_cast<int>(word.size()));
    Part<QAction>(form, "tuslkorm")->trigger();
  }
  QString Text() const { return Part<QTextEdit>(form, "RE1")->toPlainText(); }
  void Esc() { QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_Escape); }
  QTextCharFormat FormatAt(int position) const {
    QTextCursor cursor(Part<QTextEdit>(form, "RE1")->document());
    cursor.setPosition(position + 1);  // the format of the character before
    return cursor.charFormat();
  }
  QColor ColourAt(int position) const { return FormatAt(position).foreground().color(); }
  bool Coloured(int position) const { return FormatAt(position).hasProperty(QTextFormat::ForegroundBrush); }
};

TEST_F(LexiconCommandsTest, AddsSelectedWordsAndListsTheDictionary) {
  WriteDictionaries({{"аа", '0'}, {"яяя", '0'}});
  Start();
  const QString caption = form->windowTitle();
  SelectAndAdd("мо'ва");
  SelectAndAdd("п'ять");             // an apostrophe after a consonant is a letter
  SelectAndAdd("Ґу\\ля");            // ґ is stored as г; a backslash marks like an apostrophe
  SelectAndAdd("нова книга'");       // several words become one entry
  SelectAndAdd("дерево'");           // a mark after the third vowel
  EXPECT_EQ(form->windowTitle(), caption) << "an add says nothing";
  EXPECT_TRUE(speech.corrDictionary().CorrChanged());

  Part<QTextEdit>(form, "RE1")->setPlainText("текст");
  Part<QAction>(form, "Probm")->trigger();
  const QString list = "аа\nгу'ля\nдерево'\nмо'ва\nновакнига'\nп'ять\nяяя\n";
  EXPECT_EQ(Text(), list);
  EXPECT_EQ(form->windowTitle(), "Строк 7");
  Part<QTextEdit>(form, "RE1")->setPlainText("інше");
  Esc();
  EXPECT_EQ(Text(), list) << "Esc brings back the list";

  // Adding a listed word again changes its stress only.
  SelectAndAdd("мова'");
  Part<QAction>(form, "Probm")->trigger();
  EXPECT_EQ(Text(), "аа\nгу'ля\nдерево'\nмова'\nновакнига'\nп'ять\nяяя\n");
}

TEST_F(LexiconCommandsTest, AnAddThatCannotBeMadeSaysWhyInTheCaption) {
  WriteDictionaries({});
  Start();
  SelectAndAdd("мо'ва");
  EXPECT_EQ(form->windowTitle(), "Не додано: СловКор без меж");
  EXPECT_FALSE(speech.corrDictionary().CorrChanged());

  WriteDictionaries({{"аа", '0'}, {"яяя", '0'}});
  speech.corrDictionary().LoadCorrDictionary(data.path());
  SelectAndAdd(QString(255, QChar(u'м')));
  EXPECT_EQ(form->windowTitle(), "Не додано: задовге слово");
  SelectAndAdd(QString(254, QChar(u'м')));
  EXPECT_EQ(form->windowTitle(), "Не додано: задовге слово") << "a good add leaves the caption";
  EXPECT_EQ(speech.corrDictionary().Count(), 3);
}

TEST_F(LexiconCommandsTest, ColoursEachWordByItsDictionaryStatus) {
  WriteDictionaries({{"аа", '0'}, {"книга", '2'}, {"яяя", '0'}});
  Start();
  //                   0    5     11    17  21   26 28
  const QString text = "мова слово\nкнига рука але а сила";
  Select(text, 0, 0);
  Part<QAction>(form, "nonag")->trigger();
  const std::pair<int, QColor> expected[] = {
      {0, QColor(0, 0, 0)},   {5, QColor(255, 0, 0)}, {11, QColor(128, 0, 0)}, {17, QColor(0, 0, 255)},
      {22, QColor(0, 128, 0)}, {28, QColor(0, 0, 255)},
  };
  for (const auto& [position, colour] : expected) EXPECT_EQ(ColourAt(position), colour) << position;
  EXPECT_EQ(Text(), text) << "the text itself does not change";
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->textCursor().selectedText(), "сила") << "the last coloured word stays selected";

  // Esc puts the same text back without its colours.
  Esc();
  EXPECT_EQ(Text(), text);
  for (int position = 0; position < text.size(); ++position) EXPECT_FALSE(Coloured(position)) << position;

  // With a selection, from the character before it to its end; positions
  // after a line break count it as two characters, as the snapshot does.
  Select(text, 12, 4);
  Part<QAction>(form, "nonag")->trigger();
  EXPECT_EQ(ColourAt(11), QColor(128, 0, 0));
  EXPECT_EQ(ColourAt(15), QColor(128, 0, 0));
  EXPECT_FALSE(Coloured(5));
  EXPECT_FALSE(Coloured(17)) << "the scan ends with the selection";
}

TEST_F(LexiconCommandsTest, ListsAbsentAndAmbiguousWordsAndEscUndoesEither) {
  WriteDictionaries({{"аа", '0'}, {"книга", '2'}, {"яяя", '0'}});
  Start();
  const QString text = "Мова слово, книга рука мо\\ва\nслово сила ми";
  const std::pair<QAction*, QString> cases[] = {
      {Part<QAction>(form, "selmism"), "слово\nкнига\nмо\\ва\nслово\n"},
      {Part<QAction>(form, "smvsm"), "рука\nсила\n"},
  };
  for (const auto& [item, list] : cases) {
    Part<QTextEdit>(form, "RE1")->setPlainText(text);
    item->trigger();
    EXPECT_EQ(Text(), list) << item->objectName().toStdString();
    Esc();
    EXPECT_EQ(Text(), text);
  }
}

TEST_F(LexiconCommandsTest, SortsAndThinsTheListWithTheirCaptions) {
  Start();
  Part<QTextEdit>(form, "RE1")->setPlainText("в\nб\nа\nб\nяяя");  // the last line has no line break
  Part<QAction>(form, "rsortm")->trigger();
  EXPECT_EQ(Text(), "а\nб\nб\nв\nяяя\n");
  EXPECT_EQ(form->windowTitle(), "n0=5 n=8 m=3");
  Part<QAction>(form, "difrm")->trigger();
  EXPECT_EQ(Text(), "а\nб\nв\nяяя\n");
  EXPECT_EQ(form->windowTitle(), "Слів 5 Різних 4");
  Esc();
  EXPECT_EQ(Text(), "а\nб\nб\nв\nяяя\n") << "Esc undoes the last command";

  Part<QTextEdit>(form, "RE1")->setPlainText("яяб\nяяа\nа");
  Part<QAction>(form, "rsortm")->trigger();
  EXPECT_EQ(Text(), "а\nяяа\nяяб\n");
  Esc();
  EXPECT_EQ(Text(), "яяб\nяяа\nа");
}

}  // namespace
}  // namespace zv
