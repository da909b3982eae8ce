// Word tables are written in UTF-8 source and used as cp1251 bytes: the
// literal "слово"_cp is converted by the compiler, so the tables are constant
// data with nothing to build at run time. Only ASCII and the Cyrillic letters
// of cp1251 are accepted; anything else fails to compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zv {
namespace cp1251_literal {

template <std::size_t N>
struct Utf8Text {
  std::array<char, N> chars{};
  consteval Utf8Text(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
};

// Cyrillic letters outside the block U+0410..U+044F and their cp1251 bytes.
struct ExtraLetter {
  char32_t unicode;
  unsigned char byte;
};
inline constexpr ExtraLetter kExtraLetters[] = {
    {0x0401, 0xA8}, {0x0451, 0xB8},  // Ё ё
    {0x0404, 0xAA}, {0x0454, 0xBA},  // Є є
    {0x0406, 0xB2}, {0x0456, 0xB3},  // І і
    {0x0407, 0xAF}, {0x0457, 0xBF},  // Ї ї
    {0x0490, 0xA5}, {0x0491, 0xB4},  // Ґ ґ
};

consteval unsigned char ToCp1251(char32_t u) {
  if (u < 0x80) return static_cast<unsigned char>(u);
  if (u >= 0x0410 && u <= 0x044F) return static_cast<unsigned char>(0xC0 + (u - 0x0410));
  for (const auto& extra : kExtraLetters)
    if (extra.unicode == u) return extra.byte;
  throw "character outside the word-table alphabet";
}

template <std::size_t N>
struct Cp1251Text {
  std::array<char, N> bytes{};
  std::size_t size = 0;
};

template <std::size_t N>
consteval Cp1251Text<N> Convert(const Utf8Text<N>& utf8) {
  Cp1251Text<N> out;
  // The last char is the literal's terminating zero.
  for (std::size_t i = 0; i + 1 < N;) {
    const auto b = static_cast<unsigned char>(utf8.chars[i]);
    char32_t u = b;
    if (b >= 0x80) {
      if ((b & 0xE0) != 0xC0) throw "only one- and two-byte UTF-8 characters";
      u = static_cast<char32_t>(((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8.chars[i + 1]) & 0x3F));
      i += 2;
    } else {
      ++i;
    }
    out.bytes[out.size++] = static_cast<char>(ToCp1251(u));
  }
  return out;
}

template <Utf8Text S>
inline constexpr auto kConverted = Convert(S);

}  // namespace cp1251_literal

template <cp1251_literal::Utf8Text S>
consteval std::string_view operator""_cp() {
  return {cp1251_literal::kConverted<S>.bytes.data(), cp1251_literal::kConverted<S>.size};
}

}  // namespace zv
