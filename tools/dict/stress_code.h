// The stress of one word form as a stress list states it, and the one-byte
// stress code of the main stress dictionary that stands for it.
#pragma once

#include <optional>
#include <vector>

namespace zv::dict {

struct FormStress {
  // Accepted stressed vowel numbers, ascending and unique; empty: no stress.
  std::vector<int> vowels;
  // Further stresses exist that the list does not name ("?" in the list).
  bool more = false;
  // Pair: vowels holds the default number alone, this the genitive-context
  // one (the two may be equal: the same stress, but an ambiguous word).
  int genitive = 0;

  bool operator==(const FormStress&) const = default;
};

// The stress code for a form's stress, or nothing when no code can say it:
// "0" no stress; "1".."7", "9" one stress; ":".."@", "A", "P" several (the
// first is kept), or one on vowel 8 or 23, which no plain code names;
// "B".."O" a pair.
std::optional<char> StressCodeFor(const FormStress& stress);

// What a stress code says, or nothing for a code the stress list cannot
// write ("8", "#", "$" and bytes that are no stress code).
std::optional<FormStress> StressFromCode(char code);

}  // namespace zv::dict
