#include "frontend/clean_line.h"

#include <array>

#include "frontend/char_classes.h"

namespace zv {
namespace {

// What each byte becomes, or 0 for the bytes that leave at most one space.
// The space itself depends on the byte after it and is handled apart.
consteval std::array<char, 256> MakeKeptBytes() {
  std::array<char, 256> kept{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<char>(b);
    if ((b >= 0xE0 && b <= 0xF9) || b == 0xFC || b == 0xFE || b == 0xFF || InPunctSet(c) ||
        c == '\'' || c == '\\') {
      kept[b] = c;
    } else if ((b >= 0xC0 && b <= 0xD9) || b == 0xDC || b == 0xDE || b == 0xDF) {
      kept[b] = static_cast<char>(b + 32);
    }
  }
  kept['`'] = '\'';
  kept['I'] = kept['i'] = kept[0xB2] = kept[0xB3] = '\xB3';  // і
  kept[0xAF] = kept[0xBF] = '\xBF';                          // ї
  kept[0xAA] = kept[0xBA] = '\xBA';                          // є
  kept[0xA5] = kept[0xB4] = '\xE3';                          // ґ has no sound of its own: г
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
