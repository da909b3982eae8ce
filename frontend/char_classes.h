// Character classes of cp1251 text shared by every step of the reading road.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "frontend/cp1251_literal.h"

namespace zv {

inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The byte of a one-letter literal: Letter("я"_cp).
consteval unsigned char Letter(std::string_view cp) { return Byte(cp[0]); }

// Marks the bytes of `members`, for one look-up per class test.
consteval std::array<bool, 256> ByteSet(std::string_view members) {
  std::array<bool, 256> set{};
  for (char c : members) set[Byte(c)] = true;
  return set;
}

// The vowels, lower case and capitals in the same order.
inline constexpr std::string_view kLowerVowels = "аеиіоуєїюя"_cp;
inline constexpr std::string_view kUpperVowels = "АЕИІОУЄЇЮЯ"_cp;
inline constexpr auto kLowerVowelSet = ByteSet(kLowerVowels);
inline constexpr auto kUpperVowelSet = ByteSet(kUpperVowels);
static_assert(kLowerVowels.size() == kUpperVowels.size());
// Cyrillic letters of cp1251 outside its block А..я.
inline constexpr auto kLettersOutsideBlock = ByteSet("ҐґЄєЇїІіЁё"_cp);
inline constexpr auto kSoftConsonantSet = ByteSet("дзлнрстц"_cp);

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

constexpr bool InLowerVowelSet(char c) { return kLowerVowelSet[Byte(c)]; }
constexpr bool InUpperVowelSet(char c) { return kUpperVowelSet[Byte(c)]; }
constexpr bool InVowelSet(char c) { return InLowerVowelSet(c) || InUpperVowelSet(c); }

// A Latin or Cyrillic letter of cp1251.
constexpr bool IsCp1251Letter(char c) {
  const auto b = Byte(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= Letter("А"_cp) || kLettersOutsideBlock[b];
}

// The typographic apostrophe of old cp1251 texts.
inline constexpr char kTypographicApostrophe = '\x92';

// The letters a word keeps (no ъ ы э), lower case and capitals in the same order.
inline constexpr std::string_view kLowerWordLetters = "абвгдежзийклмнопрстуфхцчшщьюя"_cp;
inline constexpr std::string_view kUpperWordLetters = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"_cp;
inline constexpr std::string_view kLookAlikes = "IiІі"_cp;  // all read as і
inline constexpr std::string_view kYi = "Її"_cp;
inline constexpr std::string_view kYe = "Єє"_cp;
inline constexpr std::string_view kGhe = "Ґґ"_cp;  // no sound of its own: read as г
inline constexpr char kGheSound = "г"_cp[0];
static_assert(kLowerWordLetters.size() == kUpperWordLetters.size());

// What each byte of a word becomes, 0 for the bytes it drops: letters in
// lower case, Latin I for і, ґ as г, ` as the apostrophe; the stress marks
// ' and \ stay.
consteval std::array<char, 256> MakeWordLetterTable() {
  std::array<char, 256> table{};
  for (size_t i = 0; i < kLowerWordLetters.size(); ++i) {
    table[Byte(kLowerWordLetters[i])] = kLowerWordLetters[i];
    table[Byte(kUpperWordLetters[i])] = kLowerWordLetters[i];
  }
  table['\''] = '\'';
  table['\\'] = '\\';
  table['`'] = '\'';
  for (char c : kLookAlikes) table[Byte(c)] = kLookAlikes.back();
  for (char c : kYi) table[Byte(c)] = kYi.back();
  for (char c : kYe) table[Byte(c)] = kYe.back();
  for (char c : kGhe) table[Byte(c)] = kGheSound;
  return table;
}
inline constexpr std::array<char, 256> kWordLetterTable = MakeWordLetterTable();

// The consonants a soft sign or a soft vowel softens; lower case only.
constexpr bool InSoftConsonantSet(char c) { return kSoftConsonantSet[Byte(c)]; }

}  // namespace zv
