// The English dictionary EUtDic.txt: sorted lines "key value", searched by halving.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class EnglishDictionary {
 public:
  static constexpr int kCapacity = 110000;
  static constexpr const char* kFileName = "EUtDic.txt";

  // Reads EUtDic.txt of the data folder; returns the number of lines N.
  // A missing file leaves the dictionary empty. Lines past the capacity are
  // left out.
  int Load(const std::filesystem::path& dataFolder);
  // The same from the file's bytes (tests, fuzzing). Lines end in CR LF or LF;
  // a last line without a break counts.
  int LoadFromText(std::string_view text);

  int LineCount() const { return static_cast<int>(lines_.size()); }

  // The value for a lower-case word, or empty when not found. The first and
  // last lines bound the search and are not matched once N is 3 or more.
  std::string_view LookupEnglish(std::string_view word) const;

 private:
  // A line of text_; a line without a space is all key, with an empty value.
  struct Line {
    std::uint32_t begin;
    std::uint32_t keyLength;
    std::uint32_t length;
  };
  // Indexes the lines of text_ and drops what lies past the last one kept.
  int IndexText();
  std::string_view Key(const Line& line) const { return {text_.data() + line.begin, line.keyLength}; }
  std::string_view Value(const Line& line) const;

  std::string text_;
  std::vector<Line> lines_;
};

}  // namespace zv
