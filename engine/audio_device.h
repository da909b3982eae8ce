// The audio output: plays one line's samples (unsigned 8-bit mono, 11,025 a
// second) and is paused, restarted and reset by the reading commands.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>

namespace zv {

inline constexpr int kSampleRate = 11'025;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Opens the device once. False when there is none; the program then goes
  // on silent and openError() says why, for the window to show once.
  virtual bool Open() = 0;
  const std::string& openError() const { return openError_; }

  // Plays the samples and returns when the device has played them, when a
  // Reset ends them, or at once when the stop is requested. The samples are
  // not touched once Play has returned.
  virtual void Play(std::span<const uint8_t> samples, std::stop_token stop = {}) = 0;
  // Holds the output where it is; the paused-once flag is set for good.
  void Pause() {
    pausedOnce_ = true;
    HoldOutput();
  }
  // Continues from the next sample; changes nothing on a device not paused.
  virtual void Restart() = 0;
  // Silences the line at once and ends a waiting Play.
  virtual void Reset() = 0;

  virtual bool paused() const = 0;
  bool pausedOnce() const { return pausedOnce_; }

 protected:
  virtual void HoldOutput() = 0;
  std::string openError_;

 private:
  std::atomic<bool> pausedOnce_{false};
};

}  // namespace zv
