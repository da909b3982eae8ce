// Stress assignment: every word of a line gets its stressed vowel in upper case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

class MainDictionary;
class CorrDictionary;

struct Lexicon {
  const MainDictionary& main;
  const CorrDictionary& corr;
};

struct ScannedWord {
  std::string word;
  size_t next;  // 1-based position of the separator after the word
};

std::string StressLine(std::string_view line, const Lexicon& lexicon);
ScannedWord NextWord(std::string_view text, size_t p);
std::string StressWord(std::string_view w, std::string_view before, const Lexicon& lexicon);
bool HasHandMark(std::string_view w);
std::string ApplyHandMarks(std::string_view w);
std::string EndingFallback(std::string_view w);

// The upper case of a letter of LowerVowelSet; any other character unchanged.
char UpperVowel(char c);

// Word lists in cp1251, each word between single spaces.
const std::string& PronounPrepositions();
const std::string& GenitiveContextWords();

}  // namespace zv
