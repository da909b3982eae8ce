// The main stress dictionary BSNbn: the file image and its entry offset table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct PairCode {
  int defaultVowel;
  int genitiveVowel;
};

// Decodes a pair code "B".."O"; nothing for any other code.
std::optional<PairCode> DecodePairCode(char code);

class MainDictionary {
 public:
  static constexpr size_t kImageCapacity = 20'000'004;
  static constexpr int kSlotCount = 1'700'001;

  // Reads BSNbn of the data folder and indexes it; returns the entry count.
  int LoadMainDictionary(const std::filesystem::path& dataFolder);
  // The same from the file's bytes (tests, fuzzing, benchmarks).
  int LoadFromBytes(std::string_view bytes);

  int Count() const { return count_; }

  // Expanded text of entry k (1..Count()), stress code last.
  std::string MainEntry(int k) const;

  // Stress code of the word, or '8' when absent.
  char MainLookup(std::string_view word) const;

 private:
  void Index();

  std::unique_ptr<uint8_t[]> image_;
  size_t size_ = 0;
  std::vector<int32_t> slots_;
  int count_ = 0;
};

}  // namespace zv
