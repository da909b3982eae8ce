/*
 * Classifies each word of a text by how the two stress dictionaries cover it, for colouring and
 * for word lists. Words are scanned with NextWord from 1-based positions and passed through
 * CleanWord; the main dictionary is asked first, with one EndingFallback retry in CoverageLookup.
 */
#include "lexicon/coverage.h"

#include "frontend/char_classes.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"

namespace zv {
namespace {


// Drops "\" everywhere and "'" right after a vowel.
std::string WithoutMarks(std::string_view w) {
  std::string q;
  q.reserve(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    if (w[i] == '\\' || (w[i] == '\'' && i > 0 && InVowelSet(w[i - 1]))) continue;
    q.push_back(w[i]);
  }
  return q;
}

// Covers the codes ':' through 'O', which include the pair codes 'B'..'O' that DecodePairCode
// accepts, plus '#' and '$'.
bool IsAmbiguous(char code) { return (Byte(code) > Byte('9') && Byte(code) < Byte('P')) || code == '#' || code == '$'; }

// The cleaned words of the whole text that pass the test, each with CR LF.
template <typename Listed>
std::string ListWords(std::string_view text, const MainDictionary& main, Listed listed) {
  std::string result;
  // Positions are 1-based for NextWord; the do-while runs once even on empty text, where the empty
  // word fails the length test.
  size_t p = 1;
  do {
    ScannedWord scanned = NextWord(text, p);
    p = scanned.next;
    const std::string w = CleanWord(scanned.word);
    if (w.size() > 2 && listed(CoverageLookup(w, main))) result += w + "\r\n";
  } while (p < text.size());
  return result;
}

}  // namespace

Rgb StatusColour(CoverageStatus status) {
  switch (status) {
    case CoverageStatus::NoStress: return {0, 128, 0};
    case CoverageStatus::Absent: return {255, 0, 0};
    case CoverageStatus::Corrected: return {128, 0, 0};
    case CoverageStatus::Ambiguous: return {0, 0, 255};
    case CoverageStatus::Known: break;
  }
  return {0, 0, 0};
}

char CoverageLookup(std::string_view word, const MainDictionary& main) {
  char code = main.MainLookup(word);
  if (code == kNotFound && word.size() > 2) code = main.MainLookup(EndingFallback(word));
  return code;
}

CoverageStatus WordStatus(std::string_view cleaned, const Lexicon& lexicon) {
  const std::string q = WithoutMarks(cleaned);
  const char code = CoverageLookup(q, lexicon.main);
  if (code == '0') return CoverageStatus::NoStress;
  // The correction dictionary is asked only when the main one lacks the word, so a word held by
  // both gets the main dictionary's status.
  if (code == kNotFound) return lexicon.corr.CorrLookup(q) == kNotFound ? CoverageStatus::Absent : CoverageStatus::Corrected;
  if (IsAmbiguous(code)) return CoverageStatus::Ambiguous;
  return CoverageStatus::Known;
}

std::vector<ColouredWord> ColourWords(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      const Lexicon& lexicon) {
  std::vector<ColouredWord> words;
  // A selection's 0-based start serves as a 1-based position: the scan
  // begins at the character before the selection.
  size_t p = selectionLength == 0 ? 1 : selectionStart;
  const size_t end = selectionLength == 0 ? text.size() : selectionStart + selectionLength;
  do {
    ScannedWord scanned = NextWord(text, p);
    p = scanned.next;
    const std::string w = CleanWord(scanned.word);
    // CleanWord may drop characters: the range is the raw word's last ones.
    if (w.size() > 1) words.push_back({p - w.size() - 1, w.size(), WordStatus(w, lexicon)});
  } while (p < end);
  return words;
}

std::string MissingWords(std::string_view text, const MainDictionary& main) {
  return ListWords(text, main, [](char code) { return code == kNotFound; });
}

std::string AmbiguousWords(std::string_view text, const MainDictionary& main) {
  // Unlike IsAmbiguous, this takes every code above '9', so words coded '#' or '$' are not listed.
  return ListWords(text, main, [](char code) { return Byte(code) > Byte('9'); });
}

}  // namespace zv
