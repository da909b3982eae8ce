// zvuchaika-say as a user runs it: a real process, real files.
#include "tests/cli/say_fixture.h"

namespace zv {
namespace {

using test::Quote;
using test::Result;
using test::SayTest;

// Each input line prints every step as "name", a tab and the result, in the order symbols,
// numbers, latin, clean, stressed, codes. In "У 5 р.", the number becomes "п'ять" at numbers, and
// clean lowers the capital. Each codes line begins and ends with 250.
TEST_F(SayTest, TracePrintsEveryStepOfEveryLine) {
  const Result r = Say("--trace", "мама\nУ 5 р.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "symbols\tмама \nnumbers\tмама \nlatin\tмама \nclean\tмама \nstressed\tмАмА \n"
            "codes\t250 236 210 236 210 250\n"
            "symbols\tУ 5 р. \nnumbers\tУ  п'ять  р. \nlatin\tУ  п'ять  р. \nclean\tу п'ять р. \n"
            "stressed\tу п'Ять р .  \ncodes\t250 243 239 250 233 210 222 250 240 250 250 250\n");
}

// Each input line goes through the named step alone, and the result is printed in the same "name"
// and tab form. A final line without a newline is still processed. The last input is cp1251 bytes,
// not UTF-8.
TEST_F(SayTest, StageRunsOneStepOnEachLineAsGiven) {
  EXPECT_EQ(Say("--stage numbers", "5кг\n0кг").out, "numbers\t п'ять кг\nnumbers\t нулькг\n");
  EXPECT_EQ(Say("--stage clean", "Ґанок\r\n«Так»\n").out, "clean\tганок\nclean\tтак \n");
  EXPECT_EQ(Say("--stage transcribe мАма").out, "transcribe\t250 236 210 236 224 250\n");
  EXPECT_EQ(Say("--stage symbols", "\xD2.\xC3. 5% ").out, "symbols\tте\\.ге\\. 5відсотків \n") << "cp1251 input";
}

// For speak, an input line is codes and the output is its sample count. "250 224 250" gives 183 =
// 100 + 83, since the second unit overlaps the first. A lone "250" has no pair and gives 0. The
// WAV is a 44-byte header plus one byte per sample. A code that is not a number fails with status
// 1.
TEST_F(SayTest, SpeakStageCountsAndWritesSamples) {
  WriteVoice();
  const Result r = Say("--voice 3 --stage speak -w " + Quote(Out("s.wav")), "250 224 250\n250\n");
  EXPECT_EQ(r.out, "speak\t183\nspeak\t0\n") << r.err;
  EXPECT_EQ(dir.Read("s.wav").size(), 44u + 183u);
  EXPECT_EQ(Say("--stage speak", "250 x").status, 1);
}

// "ма" gives three units: 100 samples for the first and 83 for each later one. Without --append
// the file is rewritten to the same size. With --append the new samples follow the old ones under
// one header, giving 2·once − 44.
TEST_F(SayTest, WavTruncatesUnlessAppending) {
  WriteVoice();
  ASSERT_EQ(Say("--voice 3 -w " + Quote(Out("a.wav")) + " ма").status, 0);
  const size_t once = dir.Read("a.wav").size();
  EXPECT_EQ(once, 44u + 100 + 83 + 83);  // 250 м А 250: three units
  ASSERT_EQ(Say("--voice 3 -w " + Quote(Out("a.wav")) + " ма").status, 0);
  EXPECT_EQ(dir.Read("a.wav").size(), once);
  ASSERT_EQ(Say("--voice 3 --append -w " + Quote(Out("a.wav")) + " ма").status, 0);
  EXPECT_EQ(dir.Read("a.wav").size(), 2 * once - 44);
}

// No voice was written, so the WAV is the bare 44-byte header. Its RIFF size field is 0x24 = 36 =
// 44 − 8, which is a data chunk of length zero.
TEST_F(SayTest, AnEmptyDataFolderGivesAnEmptyWav) {
  const Result r = Say("-w " + Quote(Out("e.wav")) + " Привіт, світе");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string wav = dir.Read("e.wav");
  ASSERT_EQ(wav.size(), 44u);
  EXPECT_EQ(wav.substr(4, 4), std::string("\x24\0\0\0", 4));
}

// SDL's disk audio driver writes the played samples to a file. The variables are removed right
// after the run, so later tests do not inherit them.
TEST_F(SayTest, TextAloneIsSpokenAloud) {
  WriteVoice();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", Out("played.raw").c_str(), 1);
  const Result r = Say("--voice 3 ма");
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(dir.Read("played.raw").find(std::string(100, '\x90')), std::string::npos) << "the pause unit was heard";
}

// Help may be at most 24 lines. Each option must start a line after a two-space indent, which is
// why the search prefixes "\n  ".
TEST_F(SayTest, HelpFitsAScreenAndVersionIsTheProjects) {
  const Result help = Say("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_LE(std::count(help.out.begin(), help.out.end(), '\n'), 24) << help.out;
  for (const char* option : {"--data", "--voice", "--speed", "-w", "--append", "--play", "--trace", "--stage", "-f",
                             "--version"})
    EXPECT_NE(help.out.find(std::string("\n  ") + option), std::string::npos) << option;
  EXPECT_NE(help.out.find("$XDG_DATA_HOME/zvuchaika"), std::string::npos);
  const Result version = Say("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("zvuchaika-say ") + ZV_VERSION + "\n");
}

// Status 1 covers files and folders that cannot be read or written. Status 2 covers options that
// are unknown, conflicting or missing a value.
TEST_F(SayTest, ErrorsSayOneLineAndLeaveNoFile) {
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"-w " + Quote(Out("x.wav")) + " -f " + Quote(Out("missing.txt")), 1},
      {"-w " + Quote(Out("no/such/x.wav")) + " мама", 1},
      {"-w " + Quote(Out("x.wav")) + " --bogus мама", 2},
      {"-w " + Quote(Out("x.wav")) + " --voice 4 мама", 2},
      {"--stage nothing мама", 2},
      // Options that exclude or need each other, a missing value, a missing folder.
      {"-w " + Quote(Out("x.wav")) + " --play мама", 2},
      {"--append --trace мама", 2},
      {"--trace --stage clean мама", 2},
      {"--trace -f " + Quote(Out("stdin")) + " мама", 2},
      {"--trace --voice", 2},
      {"--data " + Quote(Out("no such folder")) + " --trace мама", 1},
  };
  for (const auto& c : cases) {
    const Result r = Say(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    // Every failure prints exactly one line, and it starts with the program name.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("zvuchaika-say: ", 0), 0u) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Out("x.wav"))) << c.args;
  }
  // No leftover ".part" file may remain, even from a run that failed after it started writing.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos);
}

}  // namespace
}  // namespace zv
