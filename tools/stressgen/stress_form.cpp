/*
 * Converts between cp1251 word forms and stress masks in which bit n-1 stands for the nth vowel,
 * so only vowels 1..32 can be marked. ParseMarked reads "+" and "\" marks after vowels into a
 * mask, MarkVowels and FormatEntry write a mask back as "+" marks, and SingleStress, FirstVowel
 * and CountVowels move between vowel numbers and masks. LowerCase and IsUkrainianForm normalise
 * and vet forms before they are marked.
 */
#include "tools/stressgen/stress_form.h"

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv::stressgen {

// The capitals outside cp1251's block А..Я, and their lower case in the same order.
constexpr std::string_view kUpperOutsideBlock = "ІЇЄҐ"_cp;
constexpr std::string_view kLowerOutsideBlock = "іїєґ"_cp;

Stress SingleStress(int vowel) {
  Stress s;
  // A vowel number outside 1..32 gives an empty mask instead of an out-of-range shift.
  if (vowel > 0 && vowel <= 32) s.vowels = 1u << (vowel - 1);
  return s;
}

int FirstVowel(const Stress& stress) {
  for (int n = 1; n <= 32; ++n) {
    if (stress.vowels & (1u << (n - 1))) return n;
  }
  return 0;
}

int CountVowels(std::string_view word) {
  int n = 0;
  for (char c : word) n += InVowelSet(c) ? 1 : 0;
  return n;
}

int VowelNumberAt(std::string_view word, size_t pos) { return CountVowels(word.substr(0, pos + 1)); }

std::string LowerCase(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    const unsigned char b = Byte(c);
    const size_t outside = kUpperOutsideBlock.find(c);
    // In cp1251 the capitals А..Я lie exactly 0x20 below а..я; the four capitals outside that
    // block are looked up in the paired tables by position.
    if (b >= Letter("А"_cp) && b <= Letter("Я"_cp)) c = static_cast<char>(b + 0x20);
    else if (outside != std::string_view::npos) c = kLowerOutsideBlock[outside];
  }
  return out;
}

namespace {

bool IsSmallUkrainianLetter(char c) {
  const unsigned char b = Byte(c);
  if (b >= 0xE0 && b <= 0xF9) return true;  // а..щ
  return b == 0xFC || b == 0xFE || b == 0xFF || b == 0xBA || b == 0xB3 || b == 0xBF || b == 0xB4;
}

}  // namespace

bool IsUkrainianForm(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word) {
    if (!IsSmallUkrainianLetter(c) && c != '\'' && c != '-') return false;
  }
  return true;
}

std::optional<MarkedForm> ParseMarked(std::string_view text) {
  MarkedForm form;
  int vowels = 0;
  for (char c : text) {
    if (c == '+' || c == '\\') {
      // vowels already counts the mark's vowel, so "ру+ка" sets bit 0 after у; a mark with no
      // vowel before it fails the parse.
      if (form.word.empty() || !InLowerVowelSet(form.word.back()) || vowels > 32) return std::nullopt;
      form.vowels |= 1u << (vowels - 1);
      continue;
    }
    form.word += c;
    if (InLowerVowelSet(c)) ++vowels;
  }
  if (!IsUkrainianForm(form.word)) return std::nullopt;
  return form;
}

std::string MarkVowels(std::string_view word, uint32_t vowels) {
  std::string out;
  int n = 0;
  for (char c : word) {
    out += c;
    if (InVowelSet(c)) {
      ++n;
      if (n <= 32 && (vowels & (1u << (n - 1)))) out += '+';
    }
  }
  return out;
}

std::string FormatEntry(std::string_view word, const Stress& stress) {
  std::string line = MarkVowels(word, stress.vowels);
  // A zero genitive writes only the first reading, with no '|'.
  if (stress.genitive > 0) line += '|' + MarkVowels(word, SingleStress(stress.genitive).vowels);
  return line;
}

}  // namespace zv::stressgen
