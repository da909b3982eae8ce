/*
 * Builds a stress list from a word list and a lexicon. StressForms adds to the word list the
 * lexicon's listed forms and the forms of lemmas the list lacks, splits hyphenated words into
 * extra parts, then sorts, deduplicates and asks the Guesser for each word's stress.
 * CarryLemmaStress then replaces a form's guess with its lemma's stress when the lemma's source is
 * more certain. SpokenVariants adds short forms that copy the stress of full ones. WriteStressList
 * writes the sorted result as list lines, and WriteSources writes form and source pairs that the
 * accuracy tool reads.
 */
#include "tools/stressgen/generator.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"
#include "frontend/unicode_cp1251.h"

namespace zv::stressgen {

std::vector<std::string> ReadWordList(std::istream& in) {
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    // Dropping the CR lets CRLF lines pass IsUkrainianForm; a line that fails it after
    // lower-casing is dropped.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string word = LowerCase(Utf8ToCp1251(line));
    if (IsUkrainianForm(word)) words.push_back(std::move(word));
  }
  return words;
}

namespace {

// The stressed vowel of a form, from where its lemma's lies: on the kept
// stem the same vowel, past it the form's ending (its first vowel, else the
// stem's last). 0 when the lemma's stress lies in a stripped prefix.
int VowelFromLemma(const StemForm& form, size_t lemmaVowelAt) {
  // keptFrom..keptTo is the kept span in the lemma and keptAt is where that span starts in the
  // form, so a lemma index inside the span shifts by keptAt - keptFrom.
  if (lemmaVowelAt < form.keptFrom) return 0;
  if (lemmaVowelAt < form.keptTo) return VowelNumberAt(form.word, lemmaVowelAt - form.keptFrom + form.keptAt);
  // end is the form index just past the kept stem. With 2 vowels before it and 3 in the whole form
  // the result is 3; with no vowel after it the result is 2.
  const size_t end = form.keptAt + (form.keptTo - form.keptFrom);
  const int before = CountVowels(std::string_view(form.word).substr(0, end));
  return CountVowels(form.word) > before ? before + 1 : before;
}

size_t VowelAt(std::string_view word, int vowel) {
  int n = 0;
  for (size_t i = 0; i < word.size(); ++i)
    if (InVowelSet(word[i]) && ++n == vowel) return i;
  // Because of the &&, ++n runs only on vowels; a vowel number beyond the count gives word.size().
  return word.size();
}

void AddHyphenParts(std::vector<std::string>& words) {
  // The count is taken first, so parts appended by this loop are not split again. "a-b" adds "a"
  // and "b" and keeps "a-b"; empty pieces from edge or doubled hyphens are skipped.
  const size_t count = words.size();
  for (size_t i = 0; i < count; ++i) {
    std::string_view w = words[i];
    if (w.find('-') == std::string_view::npos) continue;
    for (size_t from = 0; from <= w.size();) {
      const size_t to = std::min(w.find('-', from), w.size());
      if (to > from) words.emplace_back(w.substr(from, to - from));
      from = to + 1;
    }
  }
}

void CarryLemmaStress(std::vector<StressedForm>& out, const Guesser& guesser, const std::vector<StemForms>& stems) {
  // certainty runs parallel to out and holds the strength of each form's current stress, so a
  // later lemma replaces a form's stress only with a stronger source.
  std::vector<int> certainty(out.size());
  for (size_t i = 0; i < out.size(); ++i) certainty[i] = Certainty(out[i].guess.source);
  // The binary search needs out sorted by word; StressForms builds out from sorted, unique words.
  auto find = [&](const std::string& word) -> StressedForm* {
    const auto it = std::lower_bound(out.begin(), out.end(), word,
                                     [](const StressedForm& f, const std::string& w) { return f.word < w; });
    return it != out.end() && it->word == word ? &*it : nullptr;
  };
  for (const StemForms& lemma : stems) {
    const StressedForm* own = find(lemma.stem);
    // A lemma missing from out is still guessed, so its forms can take its stress.
    const Guess g = own ? own->guess : guesser.StressOf(lemma.stem);
    const int vowel = FirstVowel(g.stress);
    // A lemma with no stressed vowel, or with a pair stress, passes nothing on.
    if (vowel == 0 || g.stress.genitive != 0) continue;
    const int sure = Certainty(g.source);
    const size_t at = VowelAt(lemma.stem, vowel);
    for (const StemForm& form : lemma.forms) {
      StressedForm* f = find(form.word);
      if (!f || f->guess.stress.genitive != 0) continue;
      int& now = certainty[static_cast<size_t>(f - out.data())];
      // At equal certainty the form keeps its own guess; forms with a pair stress were already
      // skipped above.
      if (sure <= now) continue;
      const int v = VowelFromLemma(form, at);
      if (v == 0) continue;
      // The form gets a single stress, with the Lemma source when the certainty is 4 and the
      // lemma's own source otherwise.
      f->guess = {SingleStress(v), sure == 4 ? Source::Lemma : g.source};
      now = sure;
    }
  }
}

constexpr std::string_view kTy = "ти"_cp;
constexpr std::string_view kTysja = "тися"_cp;
constexpr std::string_view kMo = "мо"_cp;
constexpr std::string_view kFrontVowels = "еєиї"_cp;

// Short forms of poetry and speech, stressed as the forms they shorten:
// infinitives in -ть (спочивать, сміяться) and the first person plural in -м
// (будем, запануєм). Only verbs' infinitives (lemmas of the hunspell list) shorten.
std::vector<StressedForm> SpokenVariants(const std::vector<StressedForm>& out, const std::vector<StemForms>& stems) {
  // byWord points into out, which is not changed here, so variants are collected apart and the
  // caller appends them.
  std::unordered_map<std::string, const StressedForm*> byWord;
  for (const StressedForm& f : out) byWord.emplace(f.word, &f);
  std::vector<StressedForm> variants;
  auto add = [&](const StressedForm& from, std::string word) {
    // A variant never replaces an existing word, and pair stresses are not copied.
    if (byWord.count(word) || from.guess.stress.genitive != 0) return;
    // A stress on a dropped final vowel moves to the new word's last vowel: a stress on vowel 3 of
    // a word that shrinks to two vowels lands on vowel 2.
    const int vowel = std::min(FirstVowel(from.guess.stress), CountVowels(word));
    if (vowel == 0) return;
    variants.push_back({std::move(word), {SingleStress(vowel), from.guess.source}});
  };
  auto endsWith = [](const std::string& w, std::string_view tail) {
    // The word must be at least two bytes longer than the tail, so some stem remains.
    return w.size() > tail.size() + 1 && w.compare(w.size() - tail.size(), tail.size(), tail) == 0;
  };
  for (const StemForms& lemma : stems) {
    const auto it = byWord.find(lemma.stem);
    if (it == byWord.end()) continue;
    const std::string& w = lemma.stem;
    // Dropping the last byte of -ти and appending ь gives -ть; dropping the last three bytes of
    // -тися and appending ься gives -ться.
    if (endsWith(w, kTy)) add(*it->second, w.substr(0, w.size() - 1).append("ь"_cp));
    if (endsWith(w, kTysja)) add(*it->second, w.substr(0, w.size() - 3).append("ься"_cp));
  }
  for (const StressedForm& f : out) {
    // The byte before -мо must be one of kFrontVowels; dropping the final byte leaves -м, so
    // будемо becomes будем.
    if (endsWith(f.word, kMo) && kFrontVowels.find(f.word[f.word.size() - 3]) != std::string_view::npos)
      add(f, f.word.substr(0, f.word.size() - 1));
  }
  return variants;
}

}  // namespace

std::vector<StressedForm> StressForms(std::vector<std::string> words, const Lexicon& lexicon,
                                      const std::vector<StemForms>& stems) {
  // The lexicon's listed forms, and the forms of its lemmas that the word list
  // lacks (names, new words); not every form its classes make of a known lemma.
  std::sort(words.begin(), words.end());
  // words is sorted first so that binary_search can tell whether a lemma is in the word list.
  const auto known = [&](const std::string& w) { return std::binary_search(words.begin(), words.end(), w); };
  std::vector<std::string> more;
  for (const auto& [word, form] : lexicon.forms()) {
    if (form.listed || !known(form.lemma)) more.push_back(word);
  }
  words.insert(words.end(), more.begin(), more.end());
  // Hyphen parts are added before the final sort and unique, so a part already present is kept
  // only once.
  AddHyphenParts(words);
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  const Guesser guesser(lexicon);
  std::vector<StressedForm> out;
  out.reserve(words.size());
  for (std::string& word : words) {
    Guess g = guesser.StressOf(word);
    out.push_back({std::move(word), g});
  }
  // Lemma stress is carried before the spoken variants are made, so the variants copy the carried
  // stress.
  CarryLemmaStress(out, guesser, stems);
  std::vector<StressedForm> variants = SpokenVariants(out, stems);
  out.insert(out.end(), std::make_move_iterator(variants.begin()), std::make_move_iterator(variants.end()));
  std::sort(out.begin(), out.end(), [](const StressedForm& a, const StressedForm& b) { return a.word < b.word; });
  // Variants never repeat a word already in out, so unique only merges variants made twice. The
  // sort is not stable, so which of two such copies stays is not fixed.
  out.erase(std::unique(out.begin(), out.end(), [](const StressedForm& a, const StressedForm& b) { return a.word == b.word; }),
            out.end());
  return out;
}

void WriteStressList(std::ostream& out, const std::vector<StressedForm>& forms) {
  std::string buffer;
  for (const StressedForm& f : forms) {
    buffer += Cp1251ToUtf8(FormatEntry(f.word, f.guess.stress));
    // A "?" is added to the lines that IsGuess accepts; the list parser reads that suffix as
    // further stresses.
    if (IsGuess(f.word, f.guess)) buffer += '?';
    buffer += '\n';
    // The buffer is flushed once it passes 1 MiB, which bounds memory while keeping writes large.
    if (buffer.size() > (1u << 20)) {
      out << buffer;
      buffer.clear();
    }
  }
  out << buffer;
}

void WriteSources(std::ostream& out, const std::vector<StressedForm>& forms) {
  std::string buffer;
  // Writes one line per form: the form, a tab and the source name. ReadSources in the accuracy
  // tool splits each line at the first tab.
  for (const StressedForm& f : forms) buffer += Cp1251ToUtf8(f.word) + '\t' + SourceName(f.guess.source) + '\n';
  out << buffer;
}

std::array<size_t, kSourceCount> CountBySource(const std::vector<StressedForm>& forms) {
  std::array<size_t, kSourceCount> counts{};
  // Each source's enum value indexes the array, so every value must be below kSourceCount.
  for (const StressedForm& f : forms) ++counts[static_cast<size_t>(f.guess.source)];
  return counts;
}

}  // namespace zv::stressgen
