// One voice's data in memory: sound data sd2f and the unit tables ip2f, lp2f.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/phonetic_codes.h"

namespace zv {

class VoiceData {
 public:
  static constexpr size_t kSoundCapacity = 2'000'004;

  VoiceData();

  // Reads snfN/sd2f, snfN/ip2f and snfN/lp2f of the data folder. A file that
  // cannot be read leaves its buffer as it was.
  void LoadVoice(const std::filesystem::path& dataFolder, char n);
  // The same from the files' bytes (tests, fuzzing).
  void LoadFromBytes(std::string_view sd2f, std::string_view ip2f, std::string_view lp2f);

  const uint8_t* sound() const { return sound_.get(); }
  // Bytes of sound data read so far; units must lie inside them.
  size_t soundSize() const { return soundSize_; }
  int32_t offset(int entry) const { return offsets_[entry]; }
  int32_t length(int entry) const { return lengths_[entry]; }

 private:
  void ReadSound(std::string_view bytes);
  static void ReadTable(std::string_view bytes, std::array<int32_t, kPairCount>& table);

  std::unique_ptr<uint8_t[]> sound_;
  size_t soundSize_ = 0;
  std::array<int32_t, kPairCount> offsets_{};
  std::array<int32_t, kPairCount> lengths_{};
};

}  // namespace zv
