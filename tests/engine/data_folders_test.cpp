/*
 * Checks how data folders are resolved, prepared and read, using a working directory, a share
 * folder and a home, all under one temporary directory. ResolveDataFolders turns a DataPlaces
 * value into a DataFolders value, which is either one folder for everything or a share/user pair.
 * PrepareUserFolder seeds the user folder with the shipped corrections. CorrDictionaryFolder then
 * tells which folder the corrections come from. The last case loads a SpeechSystem from a
 * share/user pair to show which files are read from each folder.
 */
#include "engine/data_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/speech_system.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A working directory, an installed share folder and a home, each empty
// until a case fills it.
class DataFoldersTest : public ::testing::Test {
 protected:
  // Each path is built fresh from the temporary directory, and SetUp creates all three before
  // every test, so a case that needs one of them missing must point somewhere else.
  fs::path Work() const { return dir.path() / "work"; }
  fs::path Share() const { return dir.path() / "prefix/share/zvuchaika"; }
  fs::path Home() const { return dir.path() / "home"; }
  void SetUp() override {
    for (const fs::path& p : {Work(), Share(), Home()}) fs::create_directories(p);
  }
  test::TempDir dir;
};

TEST_F(DataFoldersTest, ResolvesTheWorkingDirectoryTheUserFolderOrTheShare) {
  struct Case {
    const char* what;
    const char* workFile;  // written into the working directory, or nullptr
    bool share;
    std::string xdg;
    bool home;
    // kWork means a single folder for everything. kXdg and kHomeLocal both keep Share() for
    // shipped data and differ only in where the user folder goes.
    enum { kWork, kXdg, kHomeLocal } expected;
  };
  const std::string xdg = (dir.path() / "xdg").string();
  // In order of precedence: a data file in the working directory wins. Otherwise an installed
  // share pairs with an absolute XDG_DATA_HOME, or else with HOME's .local/share. A relative
  // XDG_DATA_HOME counts as unset. With neither a home nor a share, everything stays in the
  // working directory.
  const Case cases[] = {
      {"the working directory holds the main dictionary", "BSNbn", true, "", true, Case::kWork},
      {"the working directory holds a voice", "snf2/sd2f", true, xdg, true, Case::kWork},
      {"the working directory holds only corrections", "skfs/wif", true, "", true, Case::kWork},
      {"a stray lof is no data folder", "lof", true, "", true, Case::kHomeLocal},
      {"installed, XDG_DATA_HOME set", nullptr, true, xdg, true, Case::kXdg},
      {"installed, XDG_DATA_HOME unset", nullptr, true, "", true, Case::kHomeLocal},
      {"installed, a relative XDG_DATA_HOME is ignored", nullptr, true, "rel/data", true, Case::kHomeLocal},
      {"installed, XDG_DATA_HOME without HOME", nullptr, true, xdg, false, Case::kXdg},
      {"installed, no home at all", nullptr, true, "", false, Case::kWork},
      {"a build tree: no share folder", nullptr, false, xdg, true, Case::kWork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The working directory is wiped on each pass, so a file written for one case cannot make a
    // later case resolve to kWork.
    fs::remove_all(Work());
    fs::create_directories(Work());
    if (c.workFile) dir.Write(fs::path("work") / c.workFile, "x");
    // A missing share is a path that was never created, and a missing HOME is passed as an empty
    // string.
    const DataPlaces places{Work(), c.share ? Share() : dir.path() / "prefix/share/none", c.xdg,
                            c.home ? Home().string() : ""};
    const DataFolders expected = c.expected == Case::kWork  ? DataFolders(Work())
                                 : c.expected == Case::kXdg ? DataFolders(Share(), fs::path(xdg) / "zvuchaika")
                                                            : DataFolders(Share(), Home() / ".local/share/zvuchaika");
    EXPECT_EQ(ResolveDataFolders(places), expected);
  }
}

TEST_F(DataFoldersTest, FirstStartCopiesTheShippedCorrectionsAndNeverAgain) {
  const DataFolders folders(Share(), Home() / ".local/share/zvuchaika");
  dir.Write("prefix/share/zvuchaika/skfs/skf", "shipped");
  dir.Write("prefix/share/zvuchaika/skfs/wif", "shipped");
  dir.Write("prefix/share/zvuchaika/skfs/wlf", "shipped");
  EXPECT_EQ(CorrDictionaryFolder(folders), Share());

  // Before the copy the corrections come from the share; after it they come from the user folder,
  // and no skfs.new folder is left beside it.
  ASSERT_TRUE(PrepareUserFolder(folders));
  EXPECT_EQ(dir.Read("home/.local/share/zvuchaika/skfs/wif"), "shipped");
  EXPECT_FALSE(fs::exists(folders.user / "skfs.new"));
  EXPECT_EQ(CorrDictionaryFolder(folders), folders.user);

  // The user's own corrections are kept at the next start.
  dir.Write("home/.local/share/zvuchaika/skfs/wif", "mine");
  // The second call finds skfs already in the user folder and copies nothing, so the edited wif
  // survives and the shipped one is untouched.
  ASSERT_TRUE(PrepareUserFolder(folders));
  EXPECT_EQ(dir.Read("home/.local/share/zvuchaika/skfs/wif"), "mine");
  EXPECT_EQ(dir.Read("prefix/share/zvuchaika/skfs/wif"), "shipped");
}

TEST_F(DataFoldersTest, OneFolderForEverythingIsLeftAsItIs) {
  dir.Write("work/skfs/wif", "here");
  EXPECT_TRUE(PrepareUserFolder(DataFolders(Work())));
  // Exactly one entry, skfs, remains, so preparing a single folder adds nothing to it.
  EXPECT_EQ(fs::directory_iterator(Work())->path().filename(), "skfs");
  EXPECT_EQ(std::next(fs::directory_iterator(Work())), fs::directory_iterator());
}

// The start goes on with the shipped corrections.
TEST_F(DataFoldersTest, AHomeThatCannotBeWrittenKeepsTheShippedCorrections) {
  // Folder permissions do not restrict root, so the write failure cannot be provoked then.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: every folder is writable";
  dir.Write("prefix/share/zvuchaika/skfs/wif", "shipped");
  // Without write access to Home, the user folder under it cannot be created. PrepareUserFolder
  // therefore returns false, and corrections keep coming from the share.
  fs::permissions(Home(), fs::perms::owner_read | fs::perms::owner_exec);
  const DataFolders folders(Share(), Home() / "data/zvuchaika");
  EXPECT_FALSE(PrepareUserFolder(folders));
  EXPECT_EQ(CorrDictionaryFolder(folders), Share());
  // Owner write access is given back, since without it entries under Home could not be deleted.
  fs::permissions(Home(), fs::perms::owner_all);
}

TEST_F(DataFoldersTest, SpeechReadsShippedDataAndTheUsersCorrections) {
  dir.Write("prefix/share/zvuchaika/BSNbn", test::Cp("а1б1в1"));
  dir.Write("prefix/share/zvuchaika/EUtDic.txt", "a 1\r\n");
  std::string wif;
  for (int32_t v : {2, 0, 2}) test::PutInt32(wif, v);
  dir.Write("home/zv/skfs/skf", "a0b0");
  dir.Write("home/zv/skfs/wif", wif);
  dir.Write("home/zv/skfs/wlf", std::string("\0\2\2", 3));

  SpeechSystem system;
  // The main dictionary and the English list come from the share, and the corrections from
  // home/zv; the three counts show each was found there.
  const StartupCounts counts = system.LoadDataFolder(DataFolders(Share(), Home() / "zv"));
  EXPECT_EQ(counts.mainEntries, 3);
  EXPECT_EQ(counts.corrWords, 2);
  EXPECT_EQ(counts.englishLines, 1);
}

}  // namespace
}  // namespace zv
