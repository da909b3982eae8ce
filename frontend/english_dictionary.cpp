/*
 * Keeps the whole dictionary file as one string and indexes it as per-line offsets. Load or
 * LoadFromText replaces the text, and IndexText rebuilds the index. LookupEnglish then halves over
 * that index, so lookups work only when the lines are sorted in the order
 * std::string_view::compare gives.
 */
#include "frontend/english_dictionary.h"

#include <algorithm>
#include <cstdint>

#include "io/read_file.h"

namespace zv {

int EnglishDictionary::Load(const std::filesystem::path& dataFolder) {
  auto bytes = ReadWholeFile(dataFolder / kFileName);
  text_ = bytes ? std::move(*bytes) : std::string();
  return IndexText();
}

int EnglishDictionary::LoadFromText(std::string_view text) {
  text_.assign(text);
  return IndexText();
}

int EnglishDictionary::IndexText() {
  // Positions are kept in 32 bits; a larger file is far beyond the format.
  const std::string_view text = std::string_view(text_).substr(0, std::min<std::size_t>(text_.size(), UINT32_MAX));
  lines_.clear();
  // Every line but the last takes two bytes at least.
  lines_.reserve(std::min<std::size_t>(text.size() / 2 + 1, kCapacity));
  std::size_t pos = 0;
  while (pos < text.size() && lines_.size() < kCapacity) {
    auto end = text.find('\n', pos);
    const auto next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    // A CR before the LF is left out of the line, so CR LF and LF files give the same keys.
    if (end > pos && text[end - 1] == '\r') --end;
    const auto line = text.substr(pos, end - pos);
    const auto space = line.find(' ');
    lines_.push_back({static_cast<std::uint32_t>(pos),
                      static_cast<std::uint32_t>(space == std::string_view::npos ? line.size() : space),
                      static_cast<std::uint32_t>(line.size())});
    pos = next;
  }
  // Cutting the text where indexing stopped drops lines beyond kCapacity. The offsets already kept
  // stay valid because only the tail goes.
  text_.resize(pos);
  return LineCount();
}

std::string_view EnglishDictionary::Value(const Line& line) const {
  if (line.keyLength >= line.length) return {};
  // The + 1 skips the separating space. For "ab xyz", keyLength 2 and length 6 give a 3-byte value
  // starting at offset 3.
  return {text_.data() + line.begin + line.keyLength + 1, line.length - line.keyLength - 1};
}

std::string_view EnglishDictionary::LookupEnglish(std::string_view word) const {
  if (lines_.empty()) return {};
  // Line numbers count from 1; line hi is never compared.
  std::size_t lo = 1;
  std::size_t hi = lines_.size();
  do {
    // With 5 lines and the word on the fourth, mid 3 compares index 2 and sets lo to 3. Then mid 4
    // compares index 3 and matches.
    const std::size_t mid = (lo + hi) / 2;
    const Line& line = lines_[mid - 1];
    const int order = Key(line).compare(word);
    if (order == 0) return Value(line);
    (order < 0 ? lo : hi) = mid;
  } while (hi - lo > 1);
  return {};
}

}  // namespace zv
