// The development set: sentences with a "+" after the stressed vowel of each
// word, and the share of words that a stress source gets right.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/stressgen/stress_form.h"

namespace zv::stressgen {

struct DevWord {
  std::string word;      // cp1251, lower case, marks removed
  uint32_t gold = 0;     // accepted stressed vowels
  std::string previous;  // the word before it in its line, "ьь" at the start
};

struct DevSentence {
  std::string text;  // cp1251, lower case, marks removed
  std::vector<DevWord> words;
};

// Words are split at everything but letters, the apostrophe and the marks,
// as the reading road splits them (a hyphen separates words too).
std::vector<DevSentence> ReadDevSet(std::istream& in);

// Words of two or more vowels without a stress mark, one message each.
std::vector<std::string> UnmarkedWords(const std::vector<DevSentence>& sentences);

struct Score {
  size_t words = 0;     // words of two or more vowels
  size_t correct = 0;
  size_t baseline = 0;  // right with the next-to-last vowel
};

// The vowel a source stresses in a word after the previous one; 0 for none or several.
using StressSource = std::function<int(const DevWord&)>;
Score ScoreDevSet(const std::vector<DevSentence>& sentences, const StressSource& source,
                  std::vector<std::string>* misses = nullptr);

// The generated stress list read back: form → stress.
std::unordered_map<std::string, Stress> ReadStressList(std::istream& in);

// A stress list looked up as the stress assignment of the reading road does:
// the pronoun rule, the genitive-context pair rule and the ending fallback.
int StressFromList(const std::unordered_map<std::string, Stress>& list, const DevWord& word);

}  // namespace zv::stressgen
