// zvuchaika-say against files that are not what they claim to be: each must
// count as missing or be refused in one line, never hang or abort.
#include <sys/stat.h>

#include <filesystem>

#include "tests/cli/say_fixture.h"

namespace zv {
namespace {

using test::Quote;
using test::Result;
using test::SayTest;

// The kinds of thing put in place of a data file: a directory or a named pipe.
enum class Kind { kFolder, kFifo };

void MakeHostile(const std::filesystem::path& file, Kind kind) {
  std::filesystem::create_directories(file.parent_path());
  // Any existing file is removed first, so the directory or FIFO can take its name.
  std::filesystem::remove(file);
  if (kind == Kind::kFolder) {
    std::filesystem::create_directory(file);
  } else {
    // An ASSERT in a void helper returns only from the helper, and the test goes on.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  }
}

TEST_F(SayTest, ADataFileThatIsAFolderOrAFifoCountsAsMissing) {
  // The data files that the voice and the dictionaries are read from, each made hostile in turn.
  const char* files[] = {"BSNbn", "EUtDic.txt", "wavhead.wav", "skfs/skf", "skfs/wif",
                         "skfs/wlf", "snf3/sd2f", "snf3/ip2f", "snf3/lp2f"};
  for (const Kind kind : {Kind::kFolder, Kind::kFifo}) {
    for (const char* name : files) {
      // The voice is written again each round, because the previous round removed one of its
      // files.
      WriteVoice();
      MakeHostile(data() / name, kind);
      const Result r = Say("--voice 3 -w " + Quote(Out("h.wav")) + " мама");
      // Status 0 and an existing WAV show that the file counted as missing. A run blocked on
      // opening a FIFO that has no writer would instead be killed by the fixture's timeout with
      // status 124.
      EXPECT_EQ(r.status, 0) << name << (kind == Kind::kFifo ? " as a FIFO: " : " as a folder: ") << r.err;
      EXPECT_TRUE(std::filesystem::exists(Out("h.wav"))) << name;
      // remove_all handles both the directory and the FIFO.
      std::filesystem::remove_all(data() / name);
      std::filesystem::remove(Out("h.wav"));
    }
  }
}

TEST_F(SayTest, TextThatCannotBeReadOrHasNoEndIsRefusedInOneLine) {
  MakeHostile(dir.path() / "folder", Kind::kFolder);
  struct Case {
    std::string args;
    std::string redirect;
    std::string error;
  };
  // /dev/zero never ends, so the run must stop at the 256 MB limit, both when it is named as a
  // file and when it is standard input.
  const Case cases[] = {
      {"-f " + Quote(Out("folder")), "</dev/null", "zvuchaika-say: cannot read " + Out("folder") + "\n"},
      {"-f /dev/zero", "</dev/null", "zvuchaika-say: text larger than 256 MB: /dev/zero\n"},
      {"", "</dev/zero", "zvuchaika-say: text larger than 256 MB: standard input\n"},
  };
  for (const auto& c : cases) {
    const Result r = SayFrom("--trace " + c.args, c.redirect);
    EXPECT_EQ(r.status, 1) << c.args << c.redirect;
    EXPECT_EQ(r.err, c.error);
  }
}

TEST_F(SayTest, TextFromAPipeIsRead) {
  // The text comes through a real pipe by way of /dev/stdin, not through the fixture's file
  // redirection; the clean stage prints the lowercased text.
  const std::string command = "printf 'Так' | timeout -k 5 60 " + std::string(ZV_SAY) + " --data " +
                              Quote(data().string()) + " --stage clean -f /dev/stdin >" + Quote(Out("pipe.out"));
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(dir.Read("pipe.out"), "clean\tтак\n");
}

TEST_F(SayTest, ClosedStandardStreamsAreNotAnError) {
  // "<&-" closes standard input: with nothing to read, the run prints nothing and exits 0.
  const Result closedInput = SayFrom("--trace", "<&-");
  EXPECT_EQ(closedInput.status, 0) << closedInput.err;
  EXPECT_EQ(closedInput.out, "");
  WriteVoice();
  // "2>&-" closes standard error as well, and the WAV must still be written.
  EXPECT_EQ(SayFrom("--voice 3 -w " + Quote(Out("c.wav")) + " мама", "<&- 2>&-").status, 0);
  EXPECT_TRUE(std::filesystem::exists(Out("c.wav")));
}

}  // namespace
}  // namespace zv
