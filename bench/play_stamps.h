// What the reading benchmarks share: a data folder with a quick voice, a
// device that plays every line at once and notes when each Play began and
// ended, and a listener that speaks each line on the spot.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/audio_device.h"
#include "engine/line_cutter.h"
#include "engine/speech_system.h"
#include "engine/phonetic_codes.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv::bench {

using Clock = std::chrono::steady_clock;

// Voice "1" with every pair one unit of about 0.1 s: silence, frames and periods.
inline void WriteQuickVoice(const test::TempDir& dir) {
  const std::string unit = test::Voice1Unit({{1, std::string(200, '\x80'), {}},
                                             {2, test::Frames(6, 70, 60), {}},
                                             {3, test::Frames(10, 50, 90), std::string(10, '\x32')}});
  test::TinyVoice voice;
  voice.Add(kFirstCode, kFirstCode, unit);
  for (int a = kFirstCode; a <= kLastCode; ++a)
    for (int b = kFirstCode; b <= kLastCode; ++b) voice.SetEntry(a, b, 0, static_cast<int32_t>(unit.size()));
  dir.Write("snf1/sd2f", voice.sd2f());
  dir.Write("snf1/ip2f", voice.ip2f());
  dir.Write("snf1/lp2f", voice.lp2f());
}

class StampDevice : public AudioDevice {
 public:
  struct Stamp {
    Clock::time_point began, ended;
  };

  bool Open() override { return true; }
  void Play(std::span<const uint8_t>, std::stop_token) override {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    stamps_.push_back({now, Clock::now()});
    played_.notify_all();
  }
  void Restart() override {}
  void Reset() override {}
  bool paused() const override { return false; }

  size_t count() const {
    std::lock_guard lock(mutex_);
    return stamps_.size();
  }
  std::vector<Stamp> stamps() const {
    std::lock_guard lock(mutex_);
    return stamps_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    stamps_.clear();
  }
  // Waits for the first Play since the last Clear.
  Clock::time_point WaitForFirstPlay() {
    std::unique_lock lock(mutex_);
    played_.wait(lock, [&] { return !stamps_.empty(); });
    return stamps_.front().began;
  }

 protected:
  void HoldOutput() override {}

 private:
  mutable std::mutex mutex_;
  std::condition_variable played_;
  std::vector<Stamp> stamps_;
};

// Speaks each line's codes straight away: the road alone, no worker around it.
class RoadSpeaker : public LineListener {
 public:
  explicit RoadSpeaker(SpeechSystem& system) : system_(system) {}
  void SwitchVoice(char) override {}
  void Speak(std::string_view codes) override { system_.SpeakCodes(codes); }

 private:
  SpeechSystem& system_;
};

}  // namespace zv::bench
