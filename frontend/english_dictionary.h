// The English dictionary EUtDic.txt: sorted lines "key value", searched by halving.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class EnglishDictionary {
 public:
  static constexpr int kCapacity = 110000;

  // Reads EUtDic.txt of the data folder; returns the number of lines N.
  // A missing file leaves the dictionary empty.
  int Load(const std::filesystem::path& dataFolder);
  // The same from the file's bytes (tests, fuzzing).
  int LoadFromText(std::string_view text);

  int LineCount() const { return static_cast<int>(lines_.size()); }

  // The value for a lower-case word, or empty when not found.
  std::string_view LookupEnglish(std::string_view word) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace zv
