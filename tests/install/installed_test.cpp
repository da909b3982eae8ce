// The installed programs as a user meets them: started outside any data
// folder with an empty home, they read the shipped data from share/zvuchaika
// and keep what they write in the user's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "shell/startup_caption.h"
#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The install prefix is fixed at build time, and both the programs and the data are checked under
// it.
const fs::path kPrefix = ZV_PREFIX;
const fs::path kShare = kPrefix / "share/zvuchaika";

// Returns the whole file as bytes. A file that cannot be opened yields an empty string, because
// both iterators are at end.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window's fixture, its working directory empty, with a fresh home.
class InstalledTest : public test::WindowTest {
 protected:
  void SetUp() override {
    // The old HOME is copied into a string before setenv, which may change the memory the returned
    // pointer refers to.
    if (const char* previous = std::getenv("HOME")) previousHome_ = previous;
    setenv("HOME", home.path().c_str(), 1);
    // XDG_DATA_HOME is cleared so that the user folder follows the new HOME under .local/share, as
    // UserFolder expects.
    unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override { setenv("HOME", previousHome_.c_str(), 1); }
  fs::path UserFolder() const { return home.path() / ".local/share/zvuchaika"; }

  test::TempDir home;

 private:
  std::string previousHome_;
};

TEST_F(InstalledTest, ShareHoldsTheDataFolderAndTheMenuEntry) {
  for (const char* file : {"wavhead.wav", "BSNbn", "EUtDic.txt", "Zvuch.html", "skfs/skf", "skfs/wif", "skfs/wlf",
                           "snf1/sd2f", "snf2/ip2f", "snf3/lp2f"})
    EXPECT_TRUE(fs::is_regular_file(kShare / file)) << file;
  // lof is not shipped: it appears only in the user's folder once a correction is saved.
  EXPECT_FALSE(fs::exists(kShare / "lof"));
  for (const char* file : {"bin/zvuchaika", "bin/zvuchaika-say", "bin/zvuchaika-dict",
                           "share/applications/zvuchaika.desktop", "share/icons/hicolor/scalable/apps/zvuchaika.svg",
                           "share/man/man1/zvuchaika.1", "share/man/man1/zvuchaika-say.1",
                           "share/man/man1/zvuchaika-dict.1"})
    EXPECT_TRUE(fs::is_regular_file(kPrefix / file)) << file;
}

TEST_F(InstalledTest, WindowStartsWithTheShippedDataAndSavesCorrectionsInTheUserFolder) {
  SpeechSystem shipped;
  const StartupCounts counts = shipped.LoadDataFolder(kShare);
  // More than 1000 main entries shows that the real shipped data was loaded, not an empty folder.
  ASSERT_GT(counts.mainEntries, 1000);
  // Kept so that after the window saves, the test can show the shipped file was left unchanged.
  const std::string shippedWif = Bytes(kShare / "skfs/wif");

  Start();
  EXPECT_EQ(form->windowTitle(), StartupCaption(counts));
  // The window reads from the shipped folder and writes to the user folder.
  EXPECT_EQ(form->dataFolders(), DataFolders(kShare, UserFolder()));
  EXPECT_TRUE(fs::exists(UserFolder() / "skfs/wif")) << "created at the first start";

  Part<QTextEdit>(form, "RE1")->setPlainText("мо\\ва");
  Part<QTextEdit>(form, "RE1")->selectAll();
  // The tuslkorm action on the selected stressed word leaves a change to save, so closing the
  // window asks the save question.
  Part<QAction>(form, "tuslkorm")->trigger();
  // The dialog stub answers yes, so the correction is written to the user folder on close.
  dialogs->answer = true;
  form->close();
  EXPECT_EQ(dialogs->questions, QStringList{"Зберегти зміни в СловКор?"});

  SpeechSystem again;
  // Reloading from both folders finds one more correction word than the shipped data alone.
  EXPECT_EQ(again.LoadDataFolder(DataFolders(kShare, UserFolder())).corrWords, counts.corrWords + 1);
  EXPECT_EQ(Bytes(kShare / "skfs/wif"), shippedWif) << "the shipped folder is never written";
  EXPECT_TRUE(fs::exists(UserFolder() / "lof"));
  EXPECT_FALSE(fs::exists(kShare / "lof"));
  EXPECT_TRUE(fs::is_empty(data.path())) << "nothing is written into the working directory";
}

TEST_F(InstalledTest, CommandLineSpeaksWithTheShippedData) {
  const fs::path wav = home.path() / "hello.wav";
  // The program runs from the empty working directory, so any file it wrote there would show in
  // the last check.
  const std::string command = "cd '" + data.path().string() + "' && '" + (kPrefix / "bin/zvuchaika-say").string() +
                              "' -w '" + wav.string() + "' 'Добрий день!'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // 44 bytes is the WAV header, so more than 2000 bytes beyond it means audio was written.
  EXPECT_GT(fs::file_size(wav), 44u + 2000u) << "speech, not an empty file";
  EXPECT_TRUE(fs::is_empty(data.path()));
}

}  // namespace
}  // namespace zv
