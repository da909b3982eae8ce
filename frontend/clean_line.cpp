#include "frontend/clean_line.h"

#include <array>

#include "frontend/char_classes.h"

namespace zv {
namespace {

// What each byte becomes, or 0 for the bytes that leave at most one space:
// a word's letters and marks as in a word, and the punctuation.
// The space itself depends on the byte after it and is handled apart.
consteval std::array<char, 256> MakeKeptBytes() {
  std::array<char, 256> kept = kWordLetterTable;
  for (int b = 0; b < 256; ++b) {
    if (InPunctSet(static_cast<char>(b))) kept[b] = static_cast<char>(b);
  }
  return kept;
}

constexpr std::array<char, 256> kKeptBytes = MakeKeptBytes();

}  // namespace

std::string CleanLine(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 1);
  // A leading full stop is one more pause before a line that starts with a number.
  if (!line.empty() && (line[0] == ' ' || InDigitSet(line[0]))) out += '.';
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' && i + 1 < line.size()) {
      const char next = line[i + 1];
      if (InDashSet(next)) {
        out += ',';
        continue;
      }
      if (InPunctSet(next)) continue;
    }
    // п’ять in an old cp1251 text: the apostrophe, not a word break.
    if (c == kTypographicApostrophe && i > 0 && i + 1 < line.size() && IsCp1251Letter(line[i - 1]) &&
        IsCp1251Letter(line[i + 1])) {
      out += '\'';
    } else if (const char kept = kKeptBytes[Byte(c)]; kept != 0) {
      out += kept;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  return out;
}

}  // namespace zv
