// A hunspell dictionary (stems with affix flags, as Debian's myspell-uk ships
// it) expanded into its word forms, each tied to the stem it comes from.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zv::stressgen {

// One form of a stem: which bytes of the stem it keeps and what it adds.
struct StemForm {
  std::string word;  // cp1251, lower case
  size_t keptFrom = 0;   // the stem's bytes [keptFrom, keptTo) stand in the form...
  size_t keptTo = 0;
  size_t keptAt = 0;     // ...from this byte on
};

struct StemForms {
  std::string stem;  // cp1251, lower case: the lemma
  std::vector<StemForm> forms;  // the stem itself first
};

// Expands every stem of DIC with the affix classes of AFF (UTF-8 files).
// Stems and forms outside the Ukrainian alphabet are left out.
std::vector<StemForms> ExpandHunspell(std::istream& aff, std::istream& dic);

}  // namespace zv::stressgen
