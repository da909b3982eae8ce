// A device that plays one output block, pulled sample by sample by the
// device's clock (an audio callback, or a test's hand).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "engine/audio_device.h"

namespace zv {

// A Play whose device has taken no sample for this long, while not paused,
// gives its block back: time spent paused never counts, and a line that is
// still playing is never cut off, however long it is.
inline constexpr std::chrono::milliseconds kStallLimit{25'000};

class BlockAudioDevice : public AudioDevice {
 public:
  enum class End { Played, Reset, Stopped, Stalled, NoDevice };

  void Play(std::span<const uint8_t> samples, std::stop_token stop = {}) override { PlayBlock(samples, stop); }
  End PlayBlock(std::span<const uint8_t> samples, std::stop_token stop = {});
  void Restart() override;
  void Reset() override;
  bool paused() const override;

  // True while a Play holds its block; waits at most the limit for one.
  bool WaitUntilHolding(std::chrono::milliseconds limit);

 protected:
  explicit BlockAudioDevice(std::chrono::milliseconds stallLimit = kStallLimit) : stallLimit_(stallLimit) {}
  void HoldOutput() override;
  void SetOpened(bool opened);

  // The clock's side: fills out with the next samples of the block, silence
  // (128) where there are none or while paused; returns how many came from
  // the block. The first pull after the last sample was taken ends the Play:
  // the chunk that held it has been played.
  size_t Pull(std::span<uint8_t> out);

 private:
  void Release(End end);

  const std::chrono::milliseconds stallLimit_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  bool opened_ = false;
  bool paused_ = false;
  std::span<const uint8_t> block_;  // empty when no Play holds one
  size_t position_ = 0;
  bool ended_ = false;
  End end_ = End::Played;
};

}  // namespace zv
