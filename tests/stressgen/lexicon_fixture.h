// Small lexicons written in the lexicon files' own syntax, for the generator's tests.
#pragma once

#include <initializer_list>
#include <string>

#include "tests/support/text.h"
#include "tools/stressgen/guesser.h"
#include "tools/stressgen/lexicon.h"

namespace zv::stressgen::test_lexicon {

inline Lexicon LexiconOf(std::initializer_list<const char*> classes, std::initializer_list<const char*> words) {
  Lexicon lex;
  for (const char* line : classes) lex.AddParadigmLine(line, "classes");
  for (const char* line : words) lex.AddWordLine(line, "words");
  lex.ExpandLemmas();
  return lex;
}

// A word's stress as the stress list writes it ("доро+гу").
inline std::string Stressed(const Guesser& guesser, const char* word) {
  return test::Utf(FormatEntry(test::Cp(word), guesser.StressOf(test::Cp(word)).stress));
}

}  // namespace zv::stressgen::test_lexicon
