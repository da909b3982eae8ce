// Diphone concatenation: joins the units of a code string into samples.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace zv {

class VoiceData;

class Concatenator {
 public:
  static constexpr int kSampleCapacity = 500'000;
  static constexpr int kUnitCapacity = 9'000;
  static constexpr int kSegmentCapacity = 3'500;
  static constexpr int kMaxPeriods = 90;
  static constexpr int kJoin = 8;  // the cross-fade spans 2K + 1 samples

  Concatenator();

  // Cross-fade weights w[j] = j / 16, filled once at start-up.
  void FillWeights();

  // Fills the sample buffer from the code string with the given voice
  // ("1".."3") and speed (1..9); returns T, the number of samples.
  int Join(std::string_view codes, const VoiceData& voice, char voiceName, int speed);

  // Samples 1..T of the last Join.
  std::span<const uint8_t> samples() const { return {samples_.get(), static_cast<size_t>(count_)}; }

 private:
  int BuildUnit(const VoiceData& voice, char voiceName, int speed, int first, int second);
  int RebuildVoice1Unit(const VoiceData& voice, int32_t off, int32_t len, int first, int b, int speed);
  bool JoinUnit(int length);

  std::unique_ptr<uint8_t[]> samples_;
  int count_ = 0;
  std::array<uint8_t, kUnitCapacity> unit_{};
  std::array<uint8_t, kSegmentCapacity> segment_{};
  std::array<double, 2 * kJoin + 1> weights_{};
};

}  // namespace zv
