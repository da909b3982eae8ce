// zvuchaika-say -w onto targets of every kind, --append onto files of every
// kind, and runs that add to one file at once.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/cli/say_fixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::Quote;
using test::Result;
using test::SayTest;

// One short word in voice 3, shared by every run so that their outputs match plain.
const std::string kSpeak = "--voice 3 мама";

class OutputTest : public SayTest {
 protected:
  void SetUp() override {
    SayTest::SetUp();
    WriteVoice();
    // The export's header, so that runs say nothing about it.
    const Result r = Say("--voice 3 -w " + Quote(Out("plain.wav")) + " мама");
    ASSERT_EQ(r.status, 0) << r.err;
    plain = dir.Read("plain.wav");
    // The file must hold more than the 44-byte header, so there is sound after it.
    ASSERT_GT(plain.size(), 44u);
    // The first 44 bytes become the data folder's template, so runs that expect no warning find a
    // valid one.
    dir.Write("data/wavhead.wav", plain.substr(0, 44));
  }
  std::string plain;  // what one run writes into a new file
};

TEST_F(OutputTest, WIsWrittenThroughLinksIntoPipesAndKeepsAFilesMode) {
  // A link: its target is written and the link stays.
  dir.Write("real.wav", "old");
  // The link points at real.wav; the write must go to real.wav and leave the link as a link.
  fs::create_symlink(Out("real.wav"), Out("link.wav"));
  EXPECT_EQ(Say(kSpeak + " -w " + Quote(Out("link.wav"))).status, 0);
  EXPECT_TRUE(fs::is_symlink(Out("link.wav")));
  EXPECT_EQ(dir.Read("real.wav"), plain);

  // A file of mode 0600 keeps it.
  dir.Write("private.wav", "old");
  ASSERT_EQ(::chmod(Out("private.wav").c_str(), 0600), 0);
  EXPECT_EQ(Say(kSpeak + " -w " + Quote(Out("private.wav"))).status, 0);
  EXPECT_EQ(fs::status(Out("private.wav")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.Read("private.wav"), plain);

  // A FIFO (as a device would be) is written into, not replaced.
  ASSERT_EQ(::mkfifo(Out("fifo").c_str(), 0600), 0);
  // The reader opens without blocking first, so the program's open for writing finds a reader and
  // does not wait.
  const int reader = ::open(Out("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_EQ(Say(kSpeak + " -w " + Quote(Out("fifo"))).status, 0);
  // One byte more than plain, so any extra output would show as a longer read.
  std::string got(plain.size() + 1, '\0');
  EXPECT_EQ(::read(reader, got.data(), got.size()), static_cast<ssize_t>(plain.size()));
  ::close(reader);
  EXPECT_EQ(got.substr(0, plain.size()), plain);
  EXPECT_TRUE(fs::is_fifo(Out("fifo")));

  // "-": standard output.
  const Result out = Say(kSpeak + " -w -");
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, plain);
}

TEST_F(OutputTest, AppendOnlyOntoAWavOfTheExportsFormat) {
  // Copies the valid header and changes only its channel count and bits per sample, so the format
  // check is the only thing that refuses it.
  std::string stereo16 = plain.substr(0, 44);
  stereo16[22] = 2;   // channels
  stereo16[34] = 16;  // bits
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a text", "Добрий день, це не звук.\n"},
      {"an empty file", ""},
      {"a cut header", plain.substr(0, 20)},
      {"a 16-bit stereo WAV", stereo16 + std::string(100, '\0')},
  };
  // Each target must be refused with status 1 and this exact message.
  for (const Case& c : cases) {
    dir.Write("target", c.bytes);
    const Result r = Say(kSpeak + " --append -w " + Quote(Out("target")));
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.err, "zvuchaika-say: cannot write " + Out("target") +
                         ": not a PCM 8-bit mono 11025 Hz WAV, cannot append\n")
        << c.what;
    // A refused append leaves the target byte for byte as it was.
    EXPECT_EQ(dir.Read("target"), c.bytes) << c.what;
  }
}

TEST_F(OutputTest, AppendsAtOnceFollowOneAnother) {
  constexpr int kRuns = 6;
  std::string command;
  // Six runs in the background append to the same file at once; the trailing "wait" collects them
  // all.
  for (int i = 0; i < kRuns; ++i)
    command += "timeout -k 5 60 " + std::string(ZV_SAY) + " --data " + Quote(data().string()) + " " + kSpeak +
               " --append -w " + Quote(Out("plain.wav")) + " & ";
  EXPECT_EQ(std::system((command + "wait").c_str()), 0);
  const size_t samples = plain.size() - 44;
  // plain.wav already holds one run's speech, so after six appends it must hold seven runs'
  // samples behind a single 44-byte header; a lost or overlapping append changes the size.
  EXPECT_EQ(dir.Read("plain.wav").size(), 44 + samples * (kRuns + 1)) << "every run's speech is there";
}

TEST_F(OutputTest, AWrongTemplateGivesTheStandardHeaderAndSaysSoOnce) {
  // Neither template is a valid header: one is 44 zero bytes, the other is cut to 4 bytes. Both
  // must still give exactly plain.
  for (const std::string& wavhead : {std::string(44, '\0'), std::string("RIFF")}) {
    dir.Write("data/wavhead.wav", wavhead);
    const Result r = Say(kSpeak + " -w " + Quote(Out("t.wav")));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "zvuchaika-say: wavhead.wav is missing or not a PCM 8-bit mono 11025 Hz WAV: "
                     "the standard header is used\n");
    EXPECT_EQ(dir.Read("t.wav"), plain);
  }
  fs::remove(data() / "wavhead.wav");
  // A missing template must also be reported when a WAV is written.
  EXPECT_NE(Say(kSpeak + " -w " + Quote(Out("t.wav"))).err, "") << "missing";
  // Without -w no WAV is written, so the missing template goes unmentioned.
  EXPECT_EQ(Say("--trace мама").err, "") << "no WAV, no word of it";
}

TEST_F(OutputTest, ADictionaryLargerThanItsImageIsSaid) {
  dir.Write("data/BSNbn", "");
  // 20'000'005 bytes is one more than the 20000004 that the expected message says are used.
  fs::resize_file(data() / "BSNbn", 20'000'005);
  const Result r = Say("--trace мама");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "zvuchaika-say: BSNbn is larger than the dictionary holds: only its first 20000004 bytes are used\n");
}

}  // namespace
}  // namespace zv
