/*
 * Gives each cp1251 word form a stress and the source it came from. It tries, in turn, the
 * lexicon's whole forms, a known stem with a class ending, a prefix before a known form, the
 * lexicon's suffix rules, suffix votes learned from the lexicon's own forms, and finally the
 * next-to-last vowel. A stress is a bit set in which bit 0 is the first vowel, so moving a part's
 * stress into a longer word is a left shift by the number of vowels before it. The Guesser holds
 * only a reference to its Lexicon, which must outlive it, and learns its votes once, in the
 * constructor.
 */
#include "tools/stressgen/guesser.h"

#include <algorithm>
#include <map>

namespace zv::stressgen {

namespace {

// A prefix is tried only when at least this many bytes follow it.
constexpr size_t kMinRest = 3;        // shortest known form after a prefix
constexpr size_t kLearnedLongest = 7;  // longest suffix the learned rules look at
constexpr int kLearnedSupport = 6;     // forms a learned suffix needs

// Vowel number counted from the end, turned into one counted from the start.
int FromEnd(std::string_view word, int fromEnd) {
  // Example: with four vowels, fromEnd 2 gives vowel 3; a fromEnd larger than the vowel count is
  // clamped to vowel 1.
  const int vowels = CountVowels(word);
  return std::clamp(vowels - fromEnd + 1, 1, vowels);
}

}  // namespace

const char* SourceName(Source source) {
  switch (source) {
    case Source::Lexicon: return "lexicon";
    case Source::Stem: return "stem";
    case Source::Prefix: return "prefix";
    case Source::Lemma: return "lemma";
    case Source::Rule: return "rule";
    case Source::Learned: return "learned";
    case Source::Default: return "default";
    case Source::None: return "none";
  }
  return "";
}

int Certainty(Source source) {
  switch (source) {
    case Source::Lexicon: case Source::Stem: case Source::Prefix: case Source::Lemma: return 4;
    case Source::Rule: return 3;
    case Source::Learned: return 2;
    case Source::Default: return 1;
    case Source::None: return 0;
  }
  return 0;
}

bool IsGuess(std::string_view word, const Guess& guess) {
  // One-vowel words are left out because their only vowel is the only place the stress can go.
  return (guess.source == Source::Learned || guess.source == Source::Default) && CountVowels(word) >= 2;
}

Guesser::Guesser(const Lexicon& lexicon) : lexicon_(lexicon) { Learn(); }

// Majority of stress positions, counted from the end, over the ends of the lexicon's forms.
void Guesser::Learn() {
  // Maps each suffix to its votes per stress position, counted from the end. Each form of two or
  // more vowels votes once under each of its last 1..7 bytes; a form stressed on its next-to-last
  // vowel adds a vote for 2 under every one of those endings.
  std::unordered_map<std::string, std::map<int, int>> votes;
  for (const auto& [word, form] : lexicon_.forms()) {
    const int vowels = CountVowels(word);
    const int first = FirstVowel(form.stress);
    // Only the first stressed vowel votes, so for a pair it is the default reading that counts.
    if (vowels < 2 || first == 0) continue;
    const int fromEnd = vowels - first + 1;
    for (size_t len = 1; len <= std::min(kLearnedLongest, word.size()); ++len)
      ++votes[word.substr(word.size() - len)][fromEnd];
  }
  for (auto& [suffix, counts] : votes) {
    Vote v;
    // The map walks positions in ascending order and only a strictly larger count replaces the
    // current one, so ties go to the position nearer the end. For example, {2:5, 3:2} keeps
    // fromEnd 2 with count 5 out of total 7.
    for (const auto& [fromEnd, count] : counts) {
      v.total += count;
      if (count > v.count) {
        v.fromEnd = fromEnd;
        v.count = count;
      }
    }
    learned_.emplace(suffix, v);
  }
}

std::optional<Guess> Guesser::Known(std::string_view word, bool allowStem) const {
  const auto& forms = lexicon_.forms();
  if (const auto it = forms.find(std::string(word)); it != forms.end()) return Guess{it->second.stress, Source::Lexicon};
  if (!allowStem) return std::nullopt;
  // Endings come longest first, so the longest ending whose remainder is a known stem of the
  // matching kind wins. The ending must be shorter than the word, so the stem is never empty.
  for (const Lexicon::ClassEnding& e : lexicon_.endings()) {
    const std::string& ending = e.text;
    if (ending.size() >= word.size() || word.substr(word.size() - ending.size()) != ending) continue;
    const std::string stem(word.substr(0, word.size() - ending.size()));
    const auto it = lexicon_.stems().find(stem);
    if (it == lexicon_.stems().end() || !(it->second.verb ? e.ofVerbs : e.ofOthers)) continue;
    // Stem vowel numbers count from the word's start, so they apply to the whole form unchanged.
    const int stemVowels = CountVowels(stem);
    int vowel = it->second.vowel;
    // For a stem stressed on its ending, this picks the first vowel after the stem when the ending
    // has one, else the stem's last vowel; a two-vowel stem with a vowel-bearing ending gives
    // vowel 3. When neither part has a vowel, the next ending is tried.
    if (vowel == 0) vowel = CountVowels(ending) > 0 ? stemVowels + 1 : stemVowels;
    if (vowel == 0) continue;
    return Guess{SingleStress(vowel), Source::Stem};
  }
  return std::nullopt;
}

std::optional<Guess> Guesser::ByPrefix(std::string_view word) const {
  // Longest prefix first, so пере- is tried before пе- would be.
  for (const Prefix& prefix : lexicon_.prefixes()) {
    if (word.size() < prefix.text.size() + kMinRest || word.substr(0, prefix.text.size()) != prefix.text) continue;
    const std::string_view rest = word.substr(prefix.text.size());
    if (CountVowels(rest) == 0) continue;
    // The rest must itself be a known form or a stem with an ending; otherwise a shorter prefix is
    // tried.
    const auto known = Known(rest, true);
    if (!known || known->stress.vowels == 0) continue;
    const int before = CountVowels(prefix.text);
    bool verb = false;
    // The verb flag comes only from a whole form in the lexicon, never from a stem match.
    if (const auto it = lexicon_.forms().find(std::string(rest)); it != lexicon_.forms().end()) verb = it->second.verb;
    if (prefix.stressedOnVerbs && verb) return Guess{SingleStress(1), Source::Prefix};
    // Example: a rest stressed on its vowel 2 (bits 0b10) after a two-vowel prefix becomes 0b1000,
    // vowel 4. A genitive shifts the same way, and it is dropped when either number leaves the
    // 1..4 a pair code can hold.
    Stress s{known->stress.vowels << before, known->stress.genitive ? known->stress.genitive + before : 0};
    if (s.genitive > 4 || FirstVowel(s) > 4) s.genitive = 0;
    return Guess{s, Source::Prefix};
  }
  return std::nullopt;
}

std::optional<int> Guesser::ByRule(std::string_view word) const {
  const auto& rules = lexicon_.suffixRules();
  // Tries the longest suffix first, down to one byte. The rule's count must fit within the word's
  // vowels; a rule of 2 on a four-vowel word gives vowel 3.
  for (size_t len = std::min(lexicon_.longestRule(), word.size()); len >= 1; --len) {
    const auto it = rules.find(std::string(word.substr(word.size() - len)));
    if (it != rules.end() && it->second <= CountVowels(word)) return FromEnd(word, it->second);
  }
  return std::nullopt;
}

std::optional<int> Guesser::ByLearned(std::string_view word) const {
  // Tries suffixes of 2 to 7 bytes, longest first, and never the whole word.
  for (size_t len = std::min(kLearnedLongest, word.size() - 1); len >= 2; --len) {
    const auto it = learned_.find(std::string(word.substr(word.size() - len)));
    if (it == learned_.end() || it->second.total < kLearnedSupport) continue;
    if (it->second.fromEnd > CountVowels(word)) continue;
    // A strict majority is needed: 4 votes of 7 pass (8 > 7), but 3 of 6 do not.
    if (2 * it->second.count <= it->second.total) continue;
    return FromEnd(word, it->second.fromEnd);
  }
  return std::nullopt;
}

Guess Guesser::Whole(std::string_view word) const {
  const int vowels = CountVowels(word);
  if (vowels == 0) return {{}, Source::None};
  if (auto known = Known(word, true)) return *known;
  // A one-vowel word missing from the lexicon takes its only vowel; IsGuess does not mark it.
  if (vowels == 1) return {SingleStress(1), Source::Default};
  if (auto prefixed = ByPrefix(word)) return *prefixed;
  if (auto rule = ByRule(word)) return {SingleStress(*rule), Source::Rule};
  if (auto learned = ByLearned(word)) return {SingleStress(*learned), Source::Learned};
  // For example, three vowels give vowel 2.
  return {SingleStress(vowels - 1), Source::Default};
}

Guess Guesser::StressOf(std::string_view word) const {
  // The whole form, hyphens included, is looked up first, so a listed hyphenated form keeps its
  // own stress.
  if (const auto it = lexicon_.forms().find(std::string(word)); it != lexicon_.forms().end())
    return {it->second.stress, Source::Lexicon};
  // A hyphenated form is read as separate words; the list keeps the stress of its last part that has a vowel.
  const size_t hyphen = word.rfind('-');
  if (hyphen == std::string_view::npos) return Whole(word);
  std::string_view head = word.substr(0, hyphen);
  std::string_view tail = word.substr(hyphen + 1);
  // Walks left past parts without a vowel. When no part has one, tail ends at the first part and
  // Whole gives no stress.
  while (CountVowels(tail) == 0 && !head.empty()) {
    const size_t h = head.rfind('-');
    tail = h == std::string_view::npos ? head : head.substr(h + 1);
    head = h == std::string_view::npos ? std::string_view() : head.substr(0, h);
  }
  Guess g = Whole(tail);
  // tail points into word, so the pointer difference is the byte length before it. One vowel
  // before the tail turns a tail stress of 0b1 into 0b10.
  const int before = CountVowels(word.substr(0, tail.data() - word.data()));
  g.stress.vowels <<= before;
  g.stress.genitive = 0;
  // A clitic last part (із-за, будь-де): the list still names a vowel.
  if (g.stress.vowels == 0 && CountVowels(word) >= 2) return {SingleStress(CountVowels(word) - 1), Source::Default};
  return g;
}

}  // namespace zv::stressgen
