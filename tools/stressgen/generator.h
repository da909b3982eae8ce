// The stress list: every form of the word list (and every form the lexicon
// writes out whole), each with its stress, in byte order.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/stressgen/guesser.h"

namespace zv::stressgen {

struct StressedForm {
  std::string word;  // cp1251
  Guess guess;
};

// Lower-cased cp1251 forms of a UTF-8 word list; forms with other characters are skipped.
std::vector<std::string> ReadWordList(std::istream& in);

// Sorted, without repeats; the lexicon's listed forms are added.
std::vector<StressedForm> StressForms(std::vector<std::string> words, const Lexicon& lexicon);

// UTF-8 lines "фо+рма" (or "DEFAULT|GENITIVE"); a guessed stress ends in "?".
void WriteStressList(std::ostream& out, const std::vector<StressedForm>& forms);

std::array<size_t, 7> CountBySource(const std::vector<StressedForm>& forms);

}  // namespace zv::stressgen
