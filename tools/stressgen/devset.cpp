/*
 * Reads the annotated development set and scores stress sources against it. ReadDevSet lower-cases
 * each line to cp1251 and cuts it into runs of word bytes, "+" and "\\". It keeps each run that
 * ParseMarked accepts as a DevWord with its gold vowels and the word before it. ScoreDevSet
 * counts, over words of two or more vowels that have gold marks, the source's hits and the
 * next-to-last-vowel baseline. StressFromList acts as a source by looking words up in a list from
 * ReadStressList, applying the pronoun, genitive-pair and ending-fallback rules.
 */
#include "tools/stressgen/devset.h"

#include <istream>

#include "frontend/char_classes.h"
#include "frontend/unicode_cp1251.h"
#include "lexicon/stress.h"

namespace zv::stressgen {

namespace {

// The hyphen passes IsUkrainianForm but is excluded here, so it separates words.
bool IsWordChar(char c) { return IsUkrainianForm(std::string_view(&c, 1)) && c != '-'; }

// The cache is keyed by the literal's address, not its text. Each literal is converted once, and
// later calls return the stored string.
const std::string& Cp(const char* utf8) {
  static std::unordered_map<const char*, std::string> cache;
  auto [it, fresh] = cache.try_emplace(utf8);
  if (fresh) it->second = Utf8ToCp1251(utf8);
  return it->second;
}

bool InWordList(const char* utf8List, const std::string& word) {
  // Lists are padded with spaces at both ends, so only whole words match: " з " is not found in "
  // із ".
  return Cp(utf8List).find(" " + word + " ") != std::string::npos;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::vector<DevSentence> ReadDevSet(std::istream& in) {
  std::vector<DevSentence> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string text = LowerCase(Utf8ToCp1251(line));
    DevSentence sentence;
    std::string previous = Cp("ьь");
    for (size_t p = 0; p < text.size();) {
      if (!IsWordChar(text[p]) && text[p] != '+' && text[p] != '\\') {
        if (text[p] != '+') sentence.text += text[p];
        ++p;
        continue;
      }
      size_t end = p;
      while (end < text.size() && (IsWordChar(text[end]) || text[end] == '+' || text[end] == '\\')) ++end;
      // A run that ParseMarked rejects is dropped from both words and text, and previous stays at
      // the last accepted word.
      const auto marked = ParseMarked(text.substr(p, end - p));
      if (marked) {
        sentence.words.push_back({marked->word, marked->vowels, previous});
        previous = marked->word;
        sentence.text += marked->word;
      }
      p = end;
    }
    if (!sentence.words.empty()) out.push_back(std::move(sentence));
  }
  return out;
}

std::vector<std::string> UnmarkedWords(const std::vector<DevSentence>& sentences) {
  std::vector<std::string> out;
  for (const DevSentence& s : sentences) {
    for (const DevWord& w : s.words) {
      if (CountVowels(w.word) >= 2 && w.gold == 0) out.push_back(Cp1251ToUtf8(w.word) + " in: " + Cp1251ToUtf8(s.text));
    }
  }
  return out;
}

Score ScoreDevSet(const std::vector<DevSentence>& sentences, const StressSource& source,
                  std::vector<std::string>* misses) {
  Score score;
  for (const DevSentence& s : sentences) {
    for (const DevWord& w : s.words) {
      const int vowels = CountVowels(w.word);
      if (vowels < 2 || w.gold == 0) continue;
      ++score.words;
      // Bit vowels-2 is the next-to-last vowel, so a three-vowel word counts for the baseline when
      // vowel 2 is in gold.
      if (w.gold & (1u << (vowels - 2))) ++score.baseline;
      const int got = source(w);
      // A value above 32 has no bit in the 32-bit gold, so it counts as a miss.
      if (got > 0 && got <= 32 && (w.gold & (1u << (got - 1)))) {
        ++score.correct;
      } else if (misses) {
        misses->push_back(Cp1251ToUtf8(MarkVowels(w.word, got > 0 ? SingleStress(got).vowels : 0)) + " want " +
                          Cp1251ToUtf8(MarkVowels(w.word, w.gold)));
      }
    }
  }
  return score;
}

std::unordered_map<std::string, Stress> ReadStressList(std::istream& in) {
  std::unordered_map<std::string, Stress> list;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::string cp = Utf8ToCp1251(line);
    if (cp.back() == '?') cp.pop_back();  // a guess reads the same
    const size_t bar = cp.find('|');
    // Without "|", bar is npos and substr takes the whole line. A first side that fails to parse
    // drops the line, and for a repeated form emplace keeps the first entry.
    const auto first = ParseMarked(cp.substr(0, bar));
    if (!first) continue;
    Stress s{first->vowels, 0};
    if (bar != std::string::npos) {
      // The first marked vowel of the second side becomes the pair's genitive stress. A second
      // side that fails to parse leaves a plain entry.
      if (const auto second = ParseMarked(cp.substr(bar + 1))) s.genitive = FirstVowel({second->vowels, 0});
    }
    list.emplace(first->word, s);
  }
  return list;
}

int StressFromList(const std::unordered_map<std::string, Stress>& list, const DevWord& w) {
  const std::string& before = w.previous;
  // After one of these prepositions the three pronouns get vowel 1, before any list lookup.
  if ((w.word == Cp("мене") || w.word == Cp("тебе") || w.word == Cp("себе")) &&
      InWordList(" у в до на по від од про для за під із з біля крім без повз окрім коло ", before))
    return 1;
  auto it = list.find(w.word);
  if (it != list.end() && it->second.genitive > 0) {
    // Genitive context means a listed word before this one, or a previous word longer than two
    // bytes that ends in one of the three listed endings.
    const bool genitive = InWordList(" до від од з із біля коло для без крім нема немає окрім поблизу ", before) ||
                          (before.size() > 2 && (EndsWith(before, Cp("ої")) || EndsWith(before, Cp("єї")) ||
                                                 EndsWith(before, Cp("ого"))));
    return genitive ? it->second.genitive : FirstVowel(it->second);
  }
  // The fallback is tried only when the word itself is missing and is longer than two bytes.
  if (it == list.end() && w.word.size() > 2) {
    it = list.find(EndingFallback(w.word));
    // A pair code met through the fallback is read as a plain byte: no vowel of a short word.
    if (it != list.end() && it->second.genitive > 0) return 0;
  }
  if (it == list.end()) return 0;
  // Several accepted stresses: the dictionary keeps one of them.
  return FirstVowel(it->second);
}

}  // namespace zv::stressgen
