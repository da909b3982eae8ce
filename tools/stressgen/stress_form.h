// Word forms with their stresses, in cp1251 as the rest of the reading road.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::stressgen {

// Accepted stressed vowels as bits (bit n-1 stands for vowel number n), and
// the vowel stressed after a genitive-context word (0 when the form has one reading).
struct Stress {
  uint32_t vowels = 0;
  int genitive = 0;

  bool operator==(const Stress&) const = default;
};

Stress SingleStress(int vowel);
// The first accepted vowel number, 0 when none.
int FirstVowel(const Stress& stress);

int CountVowels(std::string_view word);
// 1-based vowel number of the vowel at byte position pos (which must hold a vowel).
int VowelNumberAt(std::string_view word, size_t pos);

// Ukrainian lower case: А..Я, І, Ї, Є, Ґ to their small letters; other bytes unchanged.
std::string LowerCase(std::string_view word);
// Only small Ukrainian letters, the apostrophe and the hyphen.
bool IsUkrainianForm(std::string_view word);

struct MarkedForm {
  std::string word;
  uint32_t vowels = 0;
};
// A form with "+" or "\" after each stressed vowel. Nothing when a mark stands
// after a non-vowel or the form holds characters other than a Ukrainian form's.
std::optional<MarkedForm> ParseMarked(std::string_view text);

// The form with "+" after every vowel whose bit is set.
std::string MarkVowels(std::string_view word, uint32_t vowels);
// One line of the stress list without its line break: "ру+ки|руки+" for a pair.
std::string FormatEntry(std::string_view word, const Stress& stress);

}  // namespace zv::stressgen
