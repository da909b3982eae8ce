// One line of a stress list: a word form in UTF-8 with its stressed vowels
// marked by "+" or U+0301 COMBINING ACUTE ACCENT after them.
//
//   мо+ва        one stress
//   за+мо́к       several accepted stresses
//   за+мок?      one stress named, further ones not listed (still ambiguous)
//   ру+ки|руки+  default stress | stress after a genitive-context word
//   # comment    and blank lines are ignored
#pragma once

#include <string>
#include <string_view>

#include "tools/dict/stress_code.h"

namespace zv::dict {

struct ListLine {
  enum class Kind {
    Blank,            // empty or a comment
    Form,             // a form with its stress
    Unrepresentable,  // a character the dictionary cannot hold
    Unmarked,         // several vowels and no mark: the stress is unknown
    Malformed,        // see problem
  };
  Kind kind = Kind::Blank;
  std::string form;  // cp1251, lower case
  FormStress stress;
  std::string problem;
};

ListLine ParseStressLine(std::string_view utf8);

// The list line for a form (cp1251) and its stress: UTF-8 with "+" marks;
// empty when a stress names a vowel the form does not have.
std::string FormatStressLine(std::string_view form, const FormStress& stress);

// The lower-case cp1251 byte of a cp1251 letter; other bytes unchanged.
char LowerCp1251(char c);

}  // namespace zv::dict
