/*
 * Tests the blocking play contract of BlockAudioDevice through test::FakeClockDevice, whose
 * Advance pulls samples as a sound card would. PlayBlock runs on a thread of its own and waits
 * until every sample of its block has been taken, or until Reset, a stop request or a stall ends
 * it. Each way of ending is reported as an End value. Pause and Restart must hold the play
 * position and resume it without losing or repeating samples. StallTest shortens the stall limit
 * so that a device taking nothing gives its block back quickly.
 */
#include "engine/block_audio_device.h"

#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <thread>

#include "tests/support/reading_fakes.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using End = BlockAudioDevice::End;

// The samples run 1, 2, 3 and so on, wrapping past 255, so the played bytes show their order, any
// loss and any repeat.
std::vector<uint8_t> Line(size_t n) {
  std::vector<uint8_t> samples(n);
  std::iota(samples.begin(), samples.end(), uint8_t{1});
  return samples;
}

class BlockDeviceTest : public ::testing::Test {
 protected:
  // Every fixture device is opened before the test starts. StallTest passes a shorter limit here.
  explicit BlockDeviceTest(std::chrono::milliseconds stallLimit = kStallLimit) : device(stallLimit) { device.Open(); }

  // Play on a thread of its own, holding its block when this returns.
  std::future<End> StartPlay(std::stop_token stop = {}) {
    // The lambda captures this, so the fixture must outlive the future. The destructor of a
    // std::async future waits for the play to end.
    auto play = std::async(std::launch::async, [this, stop] { return device.PlayBlock(line, stop); });
    // Without this wait, an Advance made right after could find no block yet and take nothing.
    EXPECT_TRUE(device.WaitUntilHolding(5s));
    return play;
  }
  // Returns true while PlayBlock has not yet returned.
  static bool Waiting(std::future<End>& play) { return play.wait_for(0s) == std::future_status::timeout; }

  test::FakeClockDevice device;
  std::vector<uint8_t> line = Line(1000);
};

TEST_F(BlockDeviceTest, PlayReturnsWhenTheDeviceHasPlayedTheLastSample) {
  auto play = StartPlay();
  // The block holds 1000 samples. The first Advance takes 600, and the next request for 600 gets
  // only the remaining 400.
  EXPECT_EQ(device.Advance(600), 600u);
  EXPECT_TRUE(Waiting(play));
  EXPECT_EQ(device.Advance(600), 400u);
  EXPECT_EQ(play.get(), End::Played);
  EXPECT_EQ(device.played, line);
  EXPECT_EQ(device.Advance(100), 0u) << "the block is given back";
}

TEST_F(BlockDeviceTest, NothingToPlayOrNoDeviceReturnsAtOnce) {
  // An empty block needs no device time. An unopened device and an already-stopped token each
  // return before the block is held, so Advance then finds nothing.
  EXPECT_EQ(device.PlayBlock({}), End::Played);
  test::FakeClockDevice closed;
  EXPECT_EQ(closed.PlayBlock(line), End::NoDevice);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(device.PlayBlock(line, stop.get_token()), End::Stopped);
  EXPECT_EQ(device.Advance(10), 0u);
}

TEST_F(BlockDeviceTest, PauseHoldsThePositionAndRestartGoesOnWithTheNextSample) {
  auto play = StartPlay();
  device.Restart();  // not paused: changes nothing
  EXPECT_EQ(device.Advance(300), 300u);
  EXPECT_FALSE(device.pausedOnce());
  device.Pause();
  device.Pause();
  EXPECT_TRUE(device.paused());
  EXPECT_TRUE(device.pausedOnce());
  EXPECT_EQ(device.Advance(500), 0u) << "silence while paused";
  EXPECT_TRUE(Waiting(play));
  device.Restart();
  // 300 samples were played before the pause, so 700 of the 1000 remain.
  EXPECT_EQ(device.Advance(1000), 700u);
  EXPECT_EQ(play.get(), End::Played);
  EXPECT_EQ(device.played, line) << "no sample lost or played twice";
  EXPECT_TRUE(device.pausedOnce()) << "the flag is never cleared";
}

TEST_F(BlockDeviceTest, ResetEndsAWaitingPlayAtOnceAndKeepsThePause) {
  auto play = StartPlay();
  device.Advance(10);
  device.Pause();
  // Reset gives up the block even while paused. The pause flag survives it, so Restart is still
  // needed, and after that there is no block left to play.
  device.Reset();
  EXPECT_EQ(play.get(), End::Reset);
  EXPECT_TRUE(device.paused());
  device.Restart();
  EXPECT_EQ(device.Advance(100), 0u);
  EXPECT_EQ(device.played.size(), 10u);
}

TEST_F(BlockDeviceTest, AStopEndsAWaitingPlayEvenWhilePaused) {
  std::stop_source stop;
  auto play = StartPlay(stop.get_token());
  device.Pause();
  // The stop is noticed even though the device is paused and takes no samples.
  stop.request_stop();
  EXPECT_EQ(play.get(), End::Stopped);
  device.Restart();
  EXPECT_EQ(device.Advance(100), 0u);
}

class StallTest : public BlockDeviceTest {
 protected:
  // The 60 ms limit keeps the stall tests short.
  StallTest() : BlockDeviceTest(60ms) {}
};

TEST_F(StallTest, ADeviceThatTakesNothingGivesTheBlockBack) {
  auto play = StartPlay();
  EXPECT_EQ(play.get(), End::Stalled);
  EXPECT_EQ(device.Advance(100), 0u);
}

TEST_F(StallTest, TimeSpentPausedDoesNotCount) {
  auto play = StartPlay();
  device.Advance(100);
  device.Pause();
  // 300 ms of pause is five times the limit, yet the play goes on waiting.
  EXPECT_EQ(play.wait_for(300ms), std::future_status::timeout);
  device.Restart();
  device.Advance(1000);
  EXPECT_EQ(play.get(), End::Played);
}

TEST_F(StallTest, ALineStillPlayingIsNeverCutOff) {
  auto play = StartPlay();
  // Each step takes one sample within 20 ms, which is under the 60 ms limit, so the 240 ms in all
  // never counts as a stall.
  for (int i = 0; i < 12; ++i) {  // far longer than the limit, a little at a time
    EXPECT_EQ(device.Advance(1), 1u);
    std::this_thread::sleep_for(20ms);
  }
  device.Advance(1000);
  EXPECT_EQ(play.get(), End::Played);
  EXPECT_EQ(device.played, line);
}

}  // namespace
}  // namespace zv
