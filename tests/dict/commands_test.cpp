/*
 * Runs the dictionary tool through RunDictCommand with in-memory streams, so each command's exit
 * status, standard output and error text are checked without a separate process. The tests cover a
 * compile and dump round trip, failures that must leave files as they were, the empty correction
 * dictionary and the WAV head. Paths are built inside a TempDir, so each test starts from an empty
 * folder.
 */
#include "tools/dict/commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lexicon/corr_dictionary.h"
#include "tests/support/text.h"

namespace zv::dict {
namespace {

using test::Cp;
using test::TempDir;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Collects the status and both streams of one command, so a test can compare whole messages.
Outcome Dict(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunDictCommand(args, out, err);
  return {status, out.str(), err.str()};
}

// The list has three lines: "слово" has no mark and is only counted, so two forms are stored, plus
// three bounds. The dump lists the forms in stored order, and the combining accent of "мо́ва"
// comes back as "+".
TEST(DictCommand, CompileThenDumpGivesTheListBack) {
  TempDir dir;
  dir.Write("list.txt", "ру+ки|руки+\nмо́ва\nслово\n");
  const auto list = (dir.path() / "list.txt").string();
  const auto bsn = (dir.path() / "BSNbn").string();
  const Outcome compile = Dict({"compile", list, bsn});
  EXPECT_EQ(compile.status, 0) << compile.err;
  EXPECT_NE(compile.out.find("2 forms and 3 bounds"), std::string::npos) << compile.out;
  EXPECT_NE(compile.out.find("1 without a stress mark"), std::string::npos) << compile.out;
  const Outcome dump = Dict({"dump", bsn});
  EXPECT_EQ(dump.status, 0);
  EXPECT_EQ(dump.out, "мо+ва\nру+ки|руки+\n");
}

// The cases are a missing input, a malformed line, and an output path under a file. After all of
// them the folder holds only the three files written at the start, so no partial or temporary file
// is left behind.
TEST(DictCommand, FailuresSayWhyAndLeaveNoFile) {
  TempDir dir;
  dir.Write("list.txt", "мо+ва\n");
  dir.Write("bad.txt", "мо+ва\nмов+а\n");
  dir.Write("BSNbn", "old");
  const auto p = [&](const char* name) { return (dir.path() / name).string(); };

  const Outcome missing = Dict({"compile", p("none.txt"), p("out")});
  EXPECT_NE(missing.status, 0);
  EXPECT_EQ(missing.err, "zvuchaika-dict: cannot read " + p("none.txt") + ": No such file or directory\n");

  // The malformed list fails on its second line, and the existing "old" output keeps its bytes.
  const Outcome malformed = Dict({"compile", p("bad.txt"), p("BSNbn")});
  EXPECT_NE(malformed.status, 0);
  EXPECT_EQ(malformed.err,
            "zvuchaika-dict: " + p("bad.txt") + ": line 2: a stress mark that does not follow a vowel\n");
  EXPECT_EQ(dir.Read("BSNbn"), "old");

  // The folder of the output is a file: nothing can be written there.
  const Outcome unwritable = Dict({"compile", p("list.txt"), p("list.txt/BSNbn")});
  EXPECT_NE(unwritable.status, 0);
  EXPECT_EQ(unwritable.err.rfind("zvuchaika-dict: cannot write " + p("list.txt/BSNbn"), 0), 0u) << unwritable.err;
  EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1);
  EXPECT_EQ(dir.Read("list.txt"), "мо+ва\n");

  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"BSNbn", "bad.txt", "list.txt"}));

  // A missing input for "english" gives status 1 and creates no output file.
  EXPECT_EQ(Dict({"english", p("EUtDic.txt"), p("none")}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(p("EUtDic.txt")));
  // A wrong argument count is a usage error with status 2, the same as no arguments at all.
  EXPECT_EQ(Dict({"compile", p("list.txt")}).status, 2);  // usage
  EXPECT_EQ(Dict({}).status, 2);
}

// "corr-empty" writes three files under skfs, and the loader counts 2 entries in them. In a
// selection, "\" or "'" after a vowel marks its stress, so "мо\ва" and "Я'блуко" look up as '1',
// and the count rises to 2 + 3 = 5. Adding "мова\" again, now marked on the second vowel, gives
// Changed, and the lookup becomes '2'.
TEST(DictCommand, EmptyCorrectionDictionaryTakesWordsFromTheFirstRun) {
  TempDir dir;
  ASSERT_EQ(Dict({"corr-empty", dir.path().string()}).status, 0);
  EXPECT_EQ(dir.Read("skfs/skf"), Cp("0яяя0"));
  EXPECT_EQ(dir.Read("skfs/wif"), std::string("\x02\0\0\0\0\0\0\0\x01\0\0\0", 12));
  EXPECT_EQ(dir.Read("skfs/wlf"), std::string("\0\x01\x04", 3));

  CorrDictionary corr;
  ASSERT_EQ(corr.LoadCorrDictionary(dir.path()), 2);
  EXPECT_EQ(corr.AddFromSelection(Cp("мо\\ва")), AddStatus::Inserted);
  EXPECT_EQ(corr.AddFromSelection(Cp("Я'блуко")), AddStatus::Inserted);
  EXPECT_EQ(corr.AddFromSelection(Cp("а'бетка")), AddStatus::Inserted);
  EXPECT_EQ(corr.Count(), 5);
  EXPECT_EQ(corr.CorrLookup(Cp("мова")), '1');
  EXPECT_EQ(corr.CorrLookup(Cp("яблуко")), '1');
  EXPECT_EQ(corr.CorrLookup(Cp("абетка")), '1');
  EXPECT_EQ(corr.AddFromSelection(Cp("мова\\")), AddStatus::Changed);
  EXPECT_EQ(corr.CorrLookup(Cp("мова")), '2');
}

// The 44 bytes are compared whole, with a data length of zero. This matches the header-only file
// that zvuchaika-say writes when it has no voice data.
TEST(DictCommand, WavHeadIsTheCanonicalEmptyHeader) {
  TempDir dir;
  ASSERT_EQ(Dict({"wavhead", (dir.path() / "wavhead.wav").string()}).status, 0);
  EXPECT_EQ(dir.Read("wavhead.wav"),
            std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x11\x2b\0\0\x11\x2b\0\0\x01\0\x08\0data\0\0\0\0", 44));
}

}  // namespace
}  // namespace zv::dict
