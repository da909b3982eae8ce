// The SDL device through SDL's disk driver, which writes what it plays into a
// file, in real time.
#include "engine/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <future>

#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using End = BlockAudioDevice::End;

// Each test routes SDL to its disk driver, which writes into the test's temporary folder.
class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These must be set before a device opens, because SDL reads the driver choice from the
    // environment. The last argument replaces any value already set.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording().c_str(), 1);
  }
  void TearDown() override {
    // Unsetting them keeps later tests in the same process from inheriting the disk driver.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  std::string recording() const { return (dir.path() / "played.raw").string(); }

  // The recording: silence, then exactly the samples, then silence.
  void ExpectRecorded(const std::string& samples) {
    const std::string played = dir.Read("played.raw");
    // Every byte before and after the samples must be 0x80, the silence value of unsigned 8-bit
    // audio.
    const size_t at = played.find(samples);
    ASSERT_NE(at, std::string::npos) << played.size() << " bytes recorded";
    EXPECT_EQ(played.find_first_not_of('\x80'), at);
    EXPECT_EQ(played.find_last_not_of('\x80'), at + samples.size() - 1);
  }

  test::TempDir dir;
};

std::string Samples(size_t n) {
  std::string s;
  // The values run from 20 to 219. A block of 1500 starts at 20 and ends at 20 + 1499 % 200 = 119.
  // Both differ from 0x80, so the silence checks find the block's edges.
  for (size_t i = 0; i < n; ++i) s += static_cast<char>(20 + i % 200);
  return s;
}

// The span views the string's bytes and is valid only while the string lives.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST_F(DiskAudioTest, PlaysTheLineAndReturnsWhenItHasBeenPlayed) {
  const std::string line = Samples(1500);
  {
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open()) << device.openError();
    EXPECT_EQ(device.PlayBlock(Bytes(line)), End::Played);
  }
  ExpectRecorded(line);
}

TEST_F(DiskAudioTest, ResetEndsALongLineAtOnce) {
  // This is twenty seconds of samples played in real time, so only Reset can end the play within
  // the 5 s wait.
  const std::string line = Samples(20 * kSampleRate);
  SdlAudioDevice device;
  ASSERT_TRUE(device.Open()) << device.openError();
  auto play = std::async(std::launch::async, [&] { return device.PlayBlock(Bytes(line)); });
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  device.Reset();
  ASSERT_EQ(play.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(play.get(), End::Reset);
}

TEST_F(DiskAudioTest, ADeviceThatCannotBeOpenedLeavesTheProgramSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.openError().empty());
  EXPECT_EQ(device.PlayBlock(Bytes(Samples(100))), End::NoDevice);
  // The commands keep their state without a device; a line still returns at once.
  device.Pause();
  EXPECT_TRUE(device.paused());
  EXPECT_TRUE(device.pausedOnce());
  EXPECT_EQ(device.PlayBlock(Bytes(Samples(100))), End::NoDevice);
  device.Restart();
  EXPECT_FALSE(device.paused());
  EXPECT_TRUE(device.pausedOnce());
  device.Reset();
  // After Reset, no block is held.
  EXPECT_FALSE(device.WaitUntilHolding(0s)) << "no line is held";
  EXPECT_EQ(device.PlayBlock(Bytes(Samples(100))), End::NoDevice);
}

// Single-quotes a shell argument and writes each quote inside it as '\''. For example, it's
// becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

TEST_F(DiskAudioTest, ZvuchaikaSayPlaysWhatItWouldWrite) {
  test::TinyVoice voice;
  std::string unit = Samples(300);
  // Every code pair from kFirstCode to kLastCode gets the same entry, 0 and 300, matching the
  // 300-sample unit file.
  for (int a = kFirstCode; a <= kLastCode; ++a)
    for (int b = kFirstCode; b <= kLastCode; ++b) voice.SetEntry(a, b, 0, 300);
  dir.Write("data/snf3/sd2f", unit);
  dir.Write("data/snf3/ip2f", voice.ip2f());
  dir.Write("data/snf3/lp2f", voice.lp2f());
  // Paths are quoted so that a temporary folder containing spaces or quotes still forms one shell
  // argument.
  const std::string say = std::string(ZV_SAY) + " --data " + Quote((dir.path() / "data").string()) + " --voice 3 ";
  const std::string text = " 'ма' ";
  ASSERT_EQ(std::system((say + "-w " + Quote((dir.path() / "line.wav").string()) + text).c_str()), 0);
  // The child process inherits SDL_AUDIODRIVER and SDL_DISKAUDIOFILE, so --play records into the
  // same file.
  ASSERT_EQ(std::system((say + "--play" + text).c_str()), 0);
  const std::string wav = dir.Read("line.wav");
  ASSERT_GT(wav.size(), 44u);
  // Dropping the 44-byte header of a canonical WAV file leaves the samples, which must match what
  // was played.
  ExpectRecorded(wav.substr(44));
}

}  // namespace
}  // namespace zv
