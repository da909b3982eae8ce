// The stress of any word form: from the lexicon when it names the form, else
// from its stem, its prefix, the suffix rules, and last a default.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/stressgen/lexicon.h"

namespace zv::stressgen {

enum class Source {
  Lexicon,  // the lexicon names the form
  Stem,     // a known stem with a class ending
  Prefix,   // a prefix before a known form or stem
  Lemma,    // a form the paradigms do not give, of a lemma the lexicon knows
  Rule,     // a suffix rule of the lexicon
  Learned,  // the ends of the lexicon's forms
  Default,  // the next-to-last vowel
  None,     // no vowel to stress
};
inline constexpr size_t kSourceCount = 8;

// How much a source knows: a form takes its lemma's stress only from a surer source.
int Certainty(Source source);

struct Guess {
  Stress stress;
  Source source = Source::None;
};

class Guesser {
 public:
  explicit Guesser(const Lexicon& lexicon);

  Guess StressOf(std::string_view word) const;

 private:
  struct Vote {
    int fromEnd = 0;
    int count = 0;
    int total = 0;
  };

  Guess Whole(std::string_view word) const;
  // A known form or a known stem with an ending; vowel numbers within the word.
  std::optional<Guess> Known(std::string_view word, bool allowStem) const;
  std::optional<Guess> ByPrefix(std::string_view word) const;
  std::optional<int> ByRule(std::string_view word) const;
  std::optional<int> ByLearned(std::string_view word) const;
  void Learn();

  const Lexicon& lexicon_;
  std::unordered_map<std::string, Vote> learned_;
};

const char* SourceName(Source source);

// A stress that no lexicon entry, paradigm or written rule vouches for: the
// list marks it so that the dictionary tools can show it to the user.
bool IsGuess(std::string_view word, const Guess& guess);

}  // namespace zv::stressgen
