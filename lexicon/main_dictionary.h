// The main stress dictionary BSNbn: the file image and its entry offset table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/cp1251_literal.h"
#include "lexicon/not_found.h"

namespace zv {

// What the bytes 0x00..0x38 of BSNbn stand for (cp1251): "!", the 33 letters
// а..я in alphabetical order, apostrophe, backslash, hyphen, space, then the
// stress codes "0".."9" : ; < = > ? @ # $.
inline constexpr std::string_view kDictAlphabetText = "!абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'\\- 0123456789:;<=>?@#$"_cp;
inline constexpr std::array<char, 57> DictAlphabet = [] {
  static_assert(kDictAlphabetText.size() == 57);
  std::array<char, 57> alphabet{};
  std::copy(kDictAlphabetText.begin(), kDictAlphabetText.end(), alphabet.begin());
  return alphabet;
}();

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
  // The file was larger than the image: only its first part was loaded.
  bool Cut() const { return cut_; }

  // Expanded text of entry k (1..Count()), stress code last.
  std::string MainEntry(int k) const;

  // Stress code of the word, or kNotFound when absent.
  char MainLookup(std::string_view word) const;

 private:
  void Index();

  std::unique_ptr<uint8_t[]> image_;
  size_t size_ = 0;
  // slots_[k] is where entry k starts, slots_[count_ + 1] where it ends.
  std::vector<int32_t> slots_;
  int count_ = 0;
  bool cut_ = false;
};

}  // namespace zv
