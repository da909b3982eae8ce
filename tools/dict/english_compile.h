// EUtDic.txt, the English dictionary, written from festival's CMU dictionary.
#pragma once

#include <string>
#include <string_view>

namespace zv::dict {

struct EnglishResult {
  std::string text;     // cp1251, CR LF line ends
  int words = 0;        // real lines (the two bound lines not counted)
  int notWords = 0;     // skipped: keys with characters other than letters
  int repeated = 0;     // skipped: second and later pronunciations
  int unreadable = 0;   // skipped: lines that are no dictionary entry
  int dropped = 0;      // longest keys left out to stay within the capacity
};

// Keys are lower-case "a".."z", unique, in ordinal order; the first line and
// the last bound the search, so every real key can be found.
EnglishResult BuildEnglishDictionary(std::string_view cmudictText);

}  // namespace zv::dict
