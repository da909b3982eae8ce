// One line of festival's CMU pronouncing dictionary:
//   ("hello" nil (((hh ax) 0) ((l ow) 1)))
// the word, a part of speech, then its syllables with their stress.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::dict {

struct Syllable {
  std::vector<std::string> phones;  // lower-case ARPAbet
  int stress = 0;                   // 0 none, 1 stressed
};

struct CmuEntry {
  std::string word;  // as written in the dictionary
  std::vector<Syllable> syllables;
};

// Nothing when the line is not an entry of that form.
std::optional<CmuEntry> ParseCmuLine(std::string_view line);

}  // namespace zv::dict
