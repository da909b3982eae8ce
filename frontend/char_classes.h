// Character classes of cp1251 text shared by every step of the reading road.
#pragma once

#include <cstdint>

namespace zv {

inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

constexpr bool InDigitSet(char c) { return c >= '0' && c <= '9'; }

// Carriage return ! ( ) , . : ; ? and the ellipsis.
constexpr bool InPunctSet(char c) {
  switch (Byte(c)) {
    case 0x0D: case '!': case '(': case ')': case ',': case '.':
    case ':': case ';': case '?': case 0x85:
      return true;
    default:
      return false;
  }
}

// Hyphen-minus, en dash, em dash.
constexpr bool InDashSet(char c) { return c == '-' || Byte(c) == 0x96 || Byte(c) == 0x97; }

// а е и і о у є ї ю я, both cases.
constexpr bool InLowerVowelSet(char c) {
  switch (Byte(c)) {
    case 0xE0: case 0xE5: case 0xE8: case 0xB3: case 0xEE:
    case 0xF3: case 0xBA: case 0xBF: case 0xFE: case 0xFF:
      return true;
    default:
      return false;
  }
}
constexpr bool InUpperVowelSet(char c) {
  switch (Byte(c)) {
    case 0xC0: case 0xC5: case 0xC8: case 0xB2: case 0xCE:
    case 0xD3: case 0xAA: case 0xAF: case 0xDE: case 0xDF:
      return true;
    default:
      return false;
  }
}
constexpr bool InVowelSet(char c) { return InLowerVowelSet(c) || InUpperVowelSet(c); }

// A Latin or Cyrillic letter of cp1251.
constexpr bool IsCp1251Letter(char c) {
  const auto b = Byte(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0xC0 || b == 0xA5 || b == 0xB4 || b == 0xAA ||
         b == 0xBA || b == 0xAF || b == 0xBF || b == 0xB2 || b == 0xB3 || b == 0xA8 || b == 0xB8;
}

// The typographic apostrophe of old cp1251 texts.
inline constexpr char kTypographicApostrophe = '\x92';

// д з л н р с т ц, lower case only.
constexpr bool InSoftConsonantSet(char c) {
  switch (Byte(c)) {
    case 0xE4: case 0xE7: case 0xEB: case 0xED: case 0xF0: case 0xF1: case 0xF2: case 0xF6:
      return true;
    default:
      return false;
  }
}

}  // namespace zv
