/*
 * Upper-cases the stressed vowel of each word in a line. StressLine scans with NextWord, echoes
 * punctuation and adds a space after each word; hand-marked words get their marks applied, and the
 * rest go through StressWord: the pronoun rule, then the correction dictionary, then the main
 * dictionary with one ending fallback, and otherwise every vowel. The previous unmarked word is
 * passed along for the pronoun and genitive rules.
 */
#include "lexicon/stress.h"

#include <algorithm>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"

namespace zv {
namespace {

constexpr std::string_view kMene = "мене"_cp, kTebe = "тебе"_cp, kSebe = "себе"_cp;
// No word is "ьь": the previous word of a line's first word.
constexpr std::string_view kNoWord = "ьь"_cp;
constexpr std::string_view kGenitiveEndings[] = {"ої"_cp, "єї"_cp, "ого"_cp};
constexpr std::string_view kReflexive = "сь"_cp, kReflexiveLookedUp = "ся"_cp;
constexpr std::string_view kLongEndings[] = {"ая"_cp, "ую"_cp, "еє"_cp, "ії"_cp, "яя"_cp, "єє"_cp};
// At namespace scope: clang 14 crashes on these literals inside a function.
constexpr std::string_view kPronounPrepositions = " у в до на по від од про для за під із з біля крім без повз окрім коло "_cp;
constexpr std::string_view kGenitiveContextWords = " до від од з із біля коло для без крім нема немає окрім поблизу "_cp;

bool IsWordSeparator(char c) { return InPunctSet(c) || c == ' ' || c == '-'; }

bool IsHandMark(char c) { return c == '\\' || c == '\''; }

// Whether " " + word + " " is a part of the list.
bool OccursIn(std::string_view list, std::string_view word) {
  // The lists begin and end with a space; starting the search at 1 keeps list[at - 1] in range,
  // and a match counts only with a space on both sides.
  for (size_t at = list.find(word, 1); at != std::string_view::npos; at = list.find(word, at + 1)) {
    if (at + word.size() < list.size() && list[at - 1] == ' ' && list[at + word.size()] == ' ') return true;
  }
  return false;
}

bool InGenitiveContext(std::string_view before) {
  if (OccursIn(GenitiveContextWords(), before)) return true;
  if (before.size() <= 2) return false;
  // A word of three or more characters ending in a genitive ending also counts as genitive
  // context.
  return std::ranges::any_of(kGenitiveEndings, [&](std::string_view e) { return before.ends_with(e); });
}

// The vowel number that a main dictionary code names.
int VowelOfCode(char code, std::string_view before) {
  if (const auto pair = DecodePairCode(code)) {
    return InGenitiveContext(before) ? pair->genitiveVowel : pair->defaultVowel;
  }
  // Pair codes are handled first; other codes above '9' count from ':', so ':' names vowel 1 and
  // '@' vowel 7. Example: 'B' decodes to default vowel 1 and genitive vowel 2.
  if (Byte(code) > '9') return Byte(code) - '9';
  if (InDigitSet(code)) return code - '0';
  return Byte(code);
}

// w with its n-th vowel upper-cased; unchanged when it has no such vowel.
std::string WithStressedVowel(std::string_view w, int n) {
  std::string out(w);
  int vowels = 0;
  for (char& c : out) {
    if (InVowelSet(c) && ++vowels == n) {
      c = UpperVowel(c);
      break;
    }
  }
  return out;
}

std::string WithAllVowelsStressed(std::string_view w) {
  std::string out(w);
  for (char& c : out) c = UpperVowel(c);
  return out;
}

}  // namespace

const std::string& PronounPrepositions() {
  static const std::string list(kPronounPrepositions);
  return list;
}

const std::string& GenitiveContextWords() {
  static const std::string list(kGenitiveContextWords);
  return list;
}

char UpperVowel(char c) {
  const size_t at = kLowerVowels.find(c);
  return at == std::string_view::npos ? c : kUpperVowels[at];
}

ScannedWord NextWord(std::string_view text, size_t p) {
  // p is 1-based; next is the 1-based position of the separator that ended the word, or one past
  // the text when none did, so the following call starts on that separator and skips it, and
  // StressLine can check it for punctuation.
  size_t i = std::max<size_t>(p, 1) - 1;
  while (i < text.size() && IsWordSeparator(text[i])) ++i;
  const size_t start = i;
  while (i < text.size() && !IsWordSeparator(text[i])) ++i;
  return {std::string(text.substr(start, i - start)), i + 1};
}

bool HasHandMark(std::string_view w) {
  for (size_t i = 0; i < w.size(); ++i) {
    // The first mark found decides: a backslash at the word's start gives false even when later
    // marks follow.
    if (w[i] == '\\' || (w[i] == '\'' && i > 0 && InLowerVowelSet(w[i - 1]))) return i > 0;
  }
  return false;
}

std::string ApplyHandMarks(std::string_view w) {
  std::string out;
  out.reserve(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    if (InLowerVowelSet(w[i]) && i + 1 < w.size() && IsHandMark(w[i + 1])) {
      out.push_back(UpperVowel(w[i]));
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

std::string EndingFallback(std::string_view w) {
  if (w.size() < 2) return std::string(w);
  std::string out(w.substr(0, w.size() - 2));
  std::string_view ending = w.substr(w.size() - 2);
  // Example: the ending сь is looked up as ся, and an ending in kLongEndings keeps only its first
  // letter, so a word ending in ая loses its final letter.
  if (ending == kReflexive) ending = kReflexiveLookedUp;
  if (std::ranges::find(kLongEndings, ending) != std::end(kLongEndings)) ending = ending.substr(0, 1);
  out += ending;
  return out;
}

std::string StressWord(std::string_view w, std::string_view before, const Lexicon& lexicon) {
  // The pronoun rule comes first: мене, тебе and себе after a listed preposition take their first
  // vowel, whatever the dictionaries hold.
  if ((w == kMene || w == kTebe || w == kSebe) && OccursIn(PronounPrepositions(), before)) {
    return WithStressedVowel(w, 1);
  }
  if (const char digit = lexicon.corr.CorrLookup(w); digit != kNotFound) return WithStressedVowel(w, Byte(digit) - '0');

  char code = lexicon.main.MainLookup(w);
  if (code == kNotFound && w.size() > 2) code = lexicon.main.MainLookup(EndingFallback(w));
  // A pair code reads the same whether the word or its shortened form found it.
  if (code != kNotFound) return WithStressedVowel(w, VowelOfCode(code, before));
  // When neither dictionary knows the word, every vowel of a word of two or more characters is
  // upper-cased; a shorter word stays as it is.
  return w.size() >= 2 ? WithAllVowelsStressed(w) : std::string(w);
}

std::string StressLine(std::string_view line, const Lexicon& lexicon) {
  std::string out;
  out.reserve(line.size() * 2 + 2);
  std::string previous(kNoWord);
  size_t p = 1;
  do {
    // After the last word p can exceed the line's length; otherwise line[p - 1] is the separator
    // that ended the previous word, echoed with a space when it is punctuation.
    if (p <= line.size() && InPunctSet(line[p - 1])) {
      out.push_back(line[p - 1]);
      out.push_back(' ');
    }
    ScannedWord scanned = NextWord(line, p);
    p = scanned.next;
    if (HasHandMark(scanned.word)) {
      // A hand-marked word keeps the previous word for the next one.
      out += ApplyHandMarks(scanned.word);
    } else {
      out += StressWord(scanned.word, previous, lexicon);
      previous = std::move(scanned.word);
    }
    out.push_back(' ');
  } while (p < line.size());
  return out;
}

}  // namespace zv
