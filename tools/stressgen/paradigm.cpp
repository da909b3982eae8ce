/*
 * Parses inflection-class lines and expands a lemma into its stressed forms, all in cp1251.
 * ParseParadigm splits a line into a name, a lemma ending and ending tokens, each decoded by
 * ParseEnding from its prefix and suffix markers. ExpandLemma strips the lemma ending to get the
 * stem, then for each ending joins a base (first or second stem) with the ending, applies the
 * ending's stem change and, outside verbs and adjectives, the soft spelling after hushing letters,
 * and picks the stressed vowel number from the ending's mode. UTF-8 literals pass through U, which
 * converts each once and caches it.
 */
#include "tools/stressgen/paradigm.h"

#include <sstream>

#include "frontend/char_classes.h"
#include "frontend/unicode_cp1251.h"

namespace zv::stressgen {

namespace {

// The cache is keyed by the literal's address, not its text, so each literal converts once; map
// nodes do not move, so the returned reference stays valid.
const std::string& U(const char* utf8) {
  static std::map<const char*, std::string> cache;
  auto [it, fresh] = cache.try_emplace(utf8);
  if (fresh) it->second = Utf8ToCp1251(utf8);
  return it->second;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool ReplaceTail(std::string& s, const char* from, const char* to) {
  if (!EndsWith(s, U(from))) return false;
  // Example: stem "книжк" with from "к" and to "ц" becomes "книжц".
  s = s.substr(0, s.size() - U(from).size()) + U(to);
  return true;
}

bool IsHush(char c) {
  const std::string& hush = U("жчшщ");
  return hush.find(c) != std::string::npos;
}

bool IsLabial(char c) {
  const std::string& labial = U("бпвмф");
  return labial.find(c) != std::string::npos;
}

// A noun's ending after ж ч ш щ takes the soft spelling: каші, кашею, ножем, ножеві.
void AfterHushing(const std::string& stem, std::string& ending) {
  if (stem.empty() || ending.empty() || !IsHush(stem.back())) return;
  // cp1251 holds each letter in one byte, so comparing and replacing ending[0] swaps a whole
  // letter: stem "каш" with ending "и" gives "каші".
  if (ending[0] == U("и")[0]) ending[0] = U("і")[0];
  else if (ending == U("ою")) ending = U("ею");
  else if (ending == U("ом")) ending = U("ем");
  else if (ending == U("ові")) ending = U("еві");
}

bool IsPluralPersonEnding(const std::string& ending) {
  for (const char* e : {"емо", "ете", "имо", "ите", "ємо", "єте", "їмо", "їте"})
    if (ending == U(e)) return true;
  return false;
}

std::optional<Ending> ParseEnding(std::string_view token) {
  Ending e;
  // Markers are read in a fixed order: "2" first, then one of ^ ~ %, and at the end "/mode" before
  // "@role"; "@role" is cut off first, so "ам/e@p" works but "ам@p/e" fails on the role "p/e".
  if (!token.empty() && token[0] == '2') {
    e.secondStem = true;
    token.remove_prefix(1);
  }
  if (!token.empty()) {
    switch (token[0]) {
      case '^': e.change = StemChange::Palatal; break;
      case '~': e.change = StemChange::FirstSg; break;
      case '%': e.change = StemChange::Epenthesis; break;
      default: break;
    }
    if (e.change != StemChange::None) token.remove_prefix(1);
  }
  if (const size_t at = token.find('@'); at != std::string_view::npos) {
    const std::string_view role = token.substr(at + 1);
    if (role != "g" && role != "p") return std::nullopt;
    e.role = role[0];
    token = token.substr(0, at);
  }
  if (const size_t slash = token.find('/'); slash != std::string_view::npos) {
    const std::string_view mode = token.substr(slash + 1);
    if (mode == "s") e.mode = StressMode::Stem;
    else if (mode == "e") e.mode = StressMode::Ending;
    else if (mode == "l") e.mode = StressMode::LastStem;
    else return std::nullopt;
    token = token.substr(0, slash);
  }
  // A token stripped to nothing is rejected; "0" is the only way to write an empty ending.
  if (token.empty()) return std::nullopt;
  e.text = token == "0" ? std::string() : Utf8ToCp1251(token);
  if (!e.text.empty() && !IsUkrainianForm(e.text)) return std::nullopt;
  return e;
}

}  // namespace

void ApplyStemChange(StemChange change, std::string& stem, std::string& ending) {
  if (stem.empty()) return;
  switch (change) {
    case StemChange::None:
      return;
    case StemChange::Palatal:
      // The || chain stops at the first tail that matched, so at most one replacement happens.
      ReplaceTail(stem, "к", "ц") || ReplaceTail(stem, "г", "з") || ReplaceTail(stem, "х", "с");
      return;
    case StemChange::Epenthesis:
      if (IsLabial(stem.back())) stem += U("л");
      return;
    case StemChange::FirstSg:
      if (IsLabial(stem.back())) {
        stem += U("л");
        return;
      }
      // Longer tails are tried first: in "їзд" the "зд" becomes "ждж" before the lone "д" rule
      // could turn it into "здж".
      ReplaceTail(stem, "зд", "ждж") || ReplaceTail(stem, "ст", "щ") || ReplaceTail(stem, "д", "дж") ||
          ReplaceTail(stem, "т", "ч") || ReplaceTail(stem, "з", "ж") || ReplaceTail(stem, "с", "ш");
      // After the new hushing letter ю and я become у and а: stem "пис" with ending "ю" gives
      // "пиш" + "у", пишу.
      if (IsHush(stem.back()) && !ending.empty()) {
        if (ending[0] == U("ю")[0]) ending[0] = U("у")[0];
        if (ending[0] == U("я")[0]) ending[0] = U("а")[0];
      }
      return;
  }
}

std::optional<Paradigm> ParseParadigm(std::string_view line) {
  std::istringstream in{std::string(line)};
  Paradigm p;
  std::string lemmaEnding, colon, token;
  // The third token must be the literal ":"; once extraction succeeds the name has a first
  // character, and a leading 'v' marks a verb class.
  if (!(in >> p.name >> lemmaEnding >> colon) || colon != ":") return std::nullopt;
  p.lemmaEnding = lemmaEnding == "0" ? std::string() : Utf8ToCp1251(lemmaEnding);
  p.verb = p.name[0] == 'v';
  while (in >> token) {
    auto e = ParseEnding(token);
    if (!e) return std::nullopt;
    p.endings.push_back(*e);
  }
  if (p.endings.empty()) return std::nullopt;
  return p;
}

std::optional<std::string> StemOf(const Paradigm& paradigm, std::string_view lemma) {
  if (!EndsWith(lemma, paradigm.lemmaEnding)) return std::nullopt;
  return std::string(lemma.substr(0, lemma.size() - paradigm.lemmaEnding.size()));
}

std::vector<GeneratedForm> ExpandLemma(const Paradigm& paradigm, const MarkedForm& lemma,
                                       const std::optional<MarkedForm>& secondStem) {
  std::vector<GeneratedForm> out;
  const auto stem = StemOf(paradigm, lemma.word);
  if (!stem) return out;
  const int stemVowels = CountVowels(*stem);
  // stemBits covers the stem's vowels: a 2-vowel stem gives 0b11, and any lemma mark above those
  // bits means the lemma is stressed on its ending; the 32 guard keeps the shift in range.
  const uint32_t stemBits = stemVowels >= 32 ? ~0u : (1u << stemVowels) - 1;
  // stemMark is the stem's first marked vowel, 0 when the lemma marks no stem vowel.
  const int stemMark = FirstVowel({lemma.vowels & stemBits, 0});
  const bool endingStressed = (lemma.vowels & ~stemBits) != 0;
  const int secondMark = secondStem ? FirstVowel({secondStem->vowels, 0}) : 0;

  for (size_t i = 0; i < paradigm.endings.size(); ++i) {
    const Ending& e = paradigm.endings[i];
    if (e.secondStem && !secondStem) continue;
    // A noun's second stem is its oblique stem (стіл/стол-, день/дн-): every form but the lemma's own.
    const bool oblique = !paradigm.verb && secondStem && i > 0;
    const bool onSecond = e.secondStem || oblique;
    std::string base = onSecond ? secondStem->word : *stem;
    std::string ending = e.text;
    ApplyStemChange(e.change, base, ending);
    if (!paradigm.verb && paradigm.name.rfind("adj", 0) != 0) AfterHushing(base, ending);
    const int baseVowels = CountVowels(base);
    const int mark = onSecond ? secondMark : stemMark;
    // onEnding is the number of the ending's first vowel, or the base's last vowel when the ending
    // has none: base "рук" with "а" gives 2, with an empty ending 1.
    const int onEnding = CountVowels(ending) > 0 ? baseVowels + 1 : baseVowels;

    int vowel = 0;
    // Example for Follow: lemma "рука" marked on vowel 2 with stem "рук" is ending-stressed, so
    // "руки" takes onEnding, vowel 2.
    switch (e.mode) {
      case StressMode::Follow:
        if (oblique) vowel = endingStressed || mark == 0 ? onEnding : mark;
        else if (e.secondStem) vowel = mark > 0 ? mark : onEnding;
        else vowel = endingStressed ? onEnding : mark;
        break;
      case StressMode::Stem: vowel = mark > 0 ? mark : (baseVowels > 0 ? 1 : onEnding); break;
      case StressMode::Ending: vowel = onEnding; break;
      case StressMode::LastStem:
        // With no usable stem mark the base's last vowel is taken, falling back to onEnding for a
        // base without vowels.
        vowel = (endingStressed || mark == 0) ? (baseVowels > 0 ? baseVowels : onEnding) : mark;
        break;
    }
    // A present stressed on its endings puts the first and second person plural on the last vowel: несемо́, лежите́.
    if (paradigm.verb && vowel == onEnding && IsPluralPersonEnding(ending)) vowel = onEnding + 1;
    std::string word = base + ending;
    if (paradigm.verb) {
      // The reflexive suffix is appended after the stressed vowel, so counting from the word's
      // start the same vowel number holds for all three forms.
      out.push_back({word + U("ся"), vowel, e.role});
      out.push_back({word + U("сь"), vowel, e.role});
    }
    out.push_back({std::move(word), vowel, e.role});
  }
  return out;
}

}  // namespace zv::stressgen
