// The stress list: every form of the word list (and every form the lexicon
// writes out whole), each with its stress, in byte order.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/stressgen/guesser.h"
#include "tools/stressgen/hunspell.h"

namespace zv::stressgen {

struct StressedForm {
  std::string word;  // cp1251
  Guess guess;
};

// Lower-cased cp1251 forms of a UTF-8 word list; forms with other characters are skipped.
std::vector<std::string> ReadWordList(std::istream& in);

// Sorted, without repeats; every form of the lexicon, the parts of hyphenated
// forms (read one by one) and, with the hunspell stems, the short infinitives
// and plurals of poetry and speech (спочивать, будем) are added. With the stems of a hunspell
// dictionary, a form whose own stress is less sure than its lemma's takes the
// lemma's: kept on the same stem vowel, or on the ending when the lemma's is.
std::vector<StressedForm> StressForms(std::vector<std::string> words, const Lexicon& lexicon,
                                      const std::vector<StemForms>& stems = {});

// UTF-8 lines "фо+рма" (or "DEFAULT|GENITIVE"); a guessed stress ends in "?".
void WriteStressList(std::ostream& out, const std::vector<StressedForm>& forms);

// UTF-8 lines "форма<TAB>SOURCE", for measuring where right and wrong stresses come from.
void WriteSources(std::ostream& out, const std::vector<StressedForm>& forms);

std::array<size_t, kSourceCount> CountBySource(const std::vector<StressedForm>& forms);

}  // namespace zv::stressgen
