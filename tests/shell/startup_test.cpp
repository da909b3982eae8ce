/*
 * Tests the window's start-up and close through the WindowTest fixture. Data files are written
 * into the data folder before Start, and the checks then look at the caption, menu item texts,
 * recorded dialogs and files on disk. The first activation loads the dictionaries and shows their
 * counts in the caption. Close rewrites the last-file record and asks about the correction
 * dictionary only after it has changed. The last test builds its own window for each case.
 */
#include <gtest/gtest.h>

#include "lexicon/corr_dictionary.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

using test::Cp;

class StartupTest : public test::WindowTest {
 protected:
  // Puts the three correction-dictionary files in the skfs subfolder of the data folder.
  void WriteCorr(const test::CorrFiles& files) {
    data.Write("skfs/skf", files.skf);
    data.Write("skfs/wif", files.wif);
    data.Write("skfs/wlf", files.wlf);
  }
};

TEST_F(StartupTest, AnEmptyFolderShowsThreeZeros) {
  Start();
  EXPECT_EQ(form->windowTitle(), "Звучайка      СловНаг 0     СловКор 0     EDic 0");
  EXPECT_EQ(form->dataFolders(), DataFolders(data.path()));
  // The last-file item stays empty when there is no record.
  EXPECT_EQ(Part<QAction>(form, "lastopm")->text(), "");
  EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(StartupTest, ADictionaryLargerThanItsImageAndAWavheadOfAnotherFormatAreNoted) {
  data.Write("BSNbn", Cp("а1б1"));
  // Pads the file with zero bytes to 20,000,005 bytes; the caption must report that only its start
  // was read.
  std::filesystem::resize_file(data.path() / "BSNbn", 20'000'005);
  data.Write("wavhead.wav", std::string(44, 'x'));
  Start();
  // Only the prefix and suffix are compared, because this test does not fix the count read from
  // the padded file.
  EXPECT_TRUE(form->windowTitle().startsWith("Звучайка      СловНаг ")) << form->windowTitle().toStdString();
  EXPECT_TRUE(form->windowTitle().endsWith(
      "     BSNbn завеликий: прочитано початок     wavhead.wav не того формату: стандартний заголовок"))
      << form->windowTitle().toStdString();
}

TEST_F(StartupTest, CaptionCountsTheDictionariesAndLoadsOnlyOnce) {
  data.Write("BSNbn", Cp("а1б1в1г1"));
  WriteCorr(test::CorrFilesFor({{"аа", '1'}, {"яяя", '1'}}));
  data.Write("EUtDic.txt", "a 1\r\nb 2\r\nc 3\r\n");
  Start();
  // 4, 2 and 3 match the four, two and three entries written above.
  const QString caption = "Звучайка      СловНаг 4     СловКор 2     EDic 3";
  EXPECT_EQ(form->windowTitle(), caption);

  // A later activation (after the About box, a dialog) loads nothing again.
  data.Write("EUtDic.txt", "a 1\r\n");
  // A reload would rewrite the caption and replace "other".
  form->setWindowTitle("other");
  Part<QAction>(form, "aboutpm")->trigger();
  form->FormActivate();
  EXPECT_EQ(dialogs->abouts, 1);
  EXPECT_EQ(form->windowTitle(), "other");
  EXPECT_EQ(speech.englishDictionary().LineCount(), 3);
}

// Of the two names in the record, only the first is taken, and close writes that single name back.
TEST_F(StartupTest, LastFileRecordIsReadAtStartAndRewrittenAtClose) {
  data.Write("lof", "/home/u/перший.txt\r\n/home/u/другий.txt\r\n");
  Start();
  EXPECT_EQ(form->lastFileName(), "/home/u/перший.txt");
  EXPECT_EQ(Part<QAction>(form, "lastopm")->text(), "/home/u/перший.txt");
  form->close();
  EXPECT_EQ(data.Read("lof"), "/home/u/перший.txt\r\n");
}

TEST_F(StartupTest, OpenInAnotherFolderThenCloseWritesTheRecordInTheDataFolder) {
  test::TempDir elsewhere;
  elsewhere.Write("книга.txt", "текст");
  const QString path = QString::fromStdString((elsewhere.path() / "книга.txt").string());
  Start();
  dialogs->opens.push_back(OpenChoice{path, 1});
  Part<QAction>(form, "openm")->trigger();
  // Moving the working directory checks that close writes the record in the data folder, not
  // relative to the current directory.
  std::filesystem::current_path(elsewhere.path());  // the Open dialog may move the working directory
  form->close();
  EXPECT_EQ(data.Read("lof"), path.toStdString() + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "lof"));
  EXPECT_EQ(Part<QAction>(form, "lastopm")->text(), "");  // the item keeps its start-up caption
}

// Closing asks about the correction dictionary only when it was changed,
// and writes it only on Yes.
TEST_F(StartupTest, CloseAsksToSaveTheCorrectionDictionaryOnlyWhenChanged) {
  const QStringList asked = {"Зберегти зміни в СловКор?"};
  // Each case gives whether the dictionary changes, the answer to the question, the questions
  // expected and the entries found on reload.
  const struct {
    bool change;
    bool answer;
    QStringList questions;
    int entriesAfter;
  } cases[] = {
      {false, true, {}, 2},
      {true, false, asked, 2},
      {true, true, asked, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "change " << c.change << ", answer " << c.answer);
    // The files are rewritten for each case so that an earlier Yes does not leave three entries.
    WriteCorr(test::CorrFilesFor({{"аа", '1'}, {"яяя", '1'}}));
    SpeechSystem fresh;
    TForm1 window(fresh);
    auto fake = std::make_unique<test::FakeDialogs>();
    auto* questioner = fake.get();
    questioner->answer = c.answer;
    // The window owns the fake from here on; the raw pointer stays usable while the window lives.
    window.setDialogs(std::move(fake));
    window.setAudioDevice(std::make_unique<test::InstantDevice>());
    // Activation loads the dictionary, so it must come before the change.
    window.FormActivate();
    if (c.change) {
      ASSERT_EQ(fresh.corrDictionary().AddFromSelection(Cp("мо'ва")), AddStatus::Inserted);
    }
    window.close();
    EXPECT_EQ(questioner->questions, c.questions);
    CorrDictionary reloaded;
    // On No the reload finds 2 entries; on Yes the added entry makes 3.
    EXPECT_EQ(reloaded.LoadCorrDictionary(data.path()), c.entriesAfter);
    // Nothing was opened, so the record written at close is an empty line.
    EXPECT_EQ(data.Read("lof"), "\r\n");
  }
}

}  // namespace
}  // namespace zv
