/*
 * Hands one borrowed block from the playing thread to the device's clock. PlayBlock publishes the
 * span and waits; Pull copies from it under the same mutex; Release clears it and wakes the waiter
 * with the reason. Pause, Restart and Reset only change the shared state and notify.
 */
#include "engine/block_audio_device.h"

#include <algorithm>
#include <cstring>

namespace zv {

BlockAudioDevice::End BlockAudioDevice::PlayBlock(std::span<const uint8_t> samples, std::stop_token stop) {
  using Clock = std::chrono::steady_clock;
  std::unique_lock lock(mutex_);
  if (!opened_) return End::NoDevice;
  // Empty samples return Played at once, leaving any other state as it is.
  if (samples.empty()) return End::Played;
  if (stop.stop_requested()) return End::Stopped;
  // position_ counts the samples already pulled from block_.
  block_ = samples;
  position_ = 0;
  ended_ = false;
  changed_.notify_all();

  // The clock only wakes this wait at the end; progress is looked at when
  // the limit comes round.
  size_t seen = 0;
  auto since = Clock::now();
  while (!ended_) {
    if (paused_) {
      changed_.wait(lock, stop, [&] { return ended_ || !paused_; });
      since = Clock::now();
    } else if (!changed_.wait_until(lock, stop, since + stallLimit_, [&] { return ended_ || paused_; })) {
      // Progress restarts the stall clock: with the 25 s limit, a line pulled steadily for 60 s
      // passes two checks and plays whole.
      if (position_ != seen) {
        seen = position_;
        since = Clock::now();
      } else if (!stop.stop_requested() && Clock::now() >= since + stallLimit_) {
        Release(End::Stalled);
      }
    }
    // A stop ends the Play with Stopped, whichever way the wait ended.
    if (!ended_ && stop.stop_requested()) Release(End::Stopped);
  }
  return end_;
}

void BlockAudioDevice::Restart() {
  std::lock_guard lock(mutex_);
  paused_ = false;
  changed_.notify_all();
}

void BlockAudioDevice::Reset() {
  std::lock_guard lock(mutex_);
  // With no block held, a Reset changes nothing.
  if (!block_.empty()) Release(End::Reset);
}

bool BlockAudioDevice::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

bool BlockAudioDevice::WaitUntilHolding(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return !block_.empty(); });
}

void BlockAudioDevice::HoldOutput() {
  std::lock_guard lock(mutex_);
  paused_ = true;
  changed_.notify_all();
}

void BlockAudioDevice::SetOpened(bool opened) {
  std::lock_guard lock(mutex_);
  opened_ = opened;
}

size_t BlockAudioDevice::Pull(std::span<uint8_t> out) {
  size_t taken = 0;
  {
    std::lock_guard lock(mutex_);
    if (!paused_ && !block_.empty()) {
      if (position_ < block_.size()) {
        taken = std::min(out.size(), block_.size() - position_);
        if (taken > 0) std::memcpy(out.data(), block_.data() + position_, taken);  // out may be empty, and null
        position_ += taken;
      } else {
        // The pull after the last sample releases, so the Play ends only once the chunk that held
        // it has gone out.
        Release(End::Played);
      }
    }
  }
  // Silence fills the rest outside the lock, touching only the caller's buffer.
  if (taken < out.size()) std::memset(out.data() + taken, 128, out.size() - taken);
  return taken;
}

// Called with the lock held: the block is no longer the device's.
void BlockAudioDevice::Release(End end) {
  // Emptying the span ensures the caller's samples are no longer read once Play returns.
  block_ = {};
  position_ = 0;
  ended_ = true;
  end_ = end;
  changed_.notify_all();
}

}  // namespace zv
