/*
 * Builds the stress lexicon from text files: class definitions, suffix rules and prefixes first,
 * then word files of listed forms and lemma lines, with the lemmas expanded by their classes last.
 * Listed forms enter forms_ as they are read, and every later insertion uses try_emplace. So the
 * first form, stem or rule written for a key stays, and later disagreements become error or
 * conflict lines only. Lemma expansion also gathers the class endings, stem stresses and key forms
 * the Guesser relies on. Malformed lines are reported in errors() with a "file:line" tag and
 * otherwise ignored.
 */
#include "tools/stressgen/lexicon.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"
#include "frontend/unicode_cp1251.h"
#include "tools/stressgen/text_file.h"

namespace zv::stressgen {

namespace {

// The line without its comment and surrounding blanks.
std::string_view Content(std::string_view line) {
  // Everything from the first # on is a comment.
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

std::vector<std::string> Fields(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

std::optional<MarkedForm> ParseUtf8Marked(const std::string& utf8) { return ParseMarked(Utf8ToCp1251(utf8)); }

// Each Cyrillic letter is one cp1251 byte, so the literal's first byte is the letter itself.
bool EndsInI(const std::string& word) { return !word.empty() && (word.back() == "і"_cp[0] || word.back() == "ї"_cp[0]); }

// A verb's reflexive endings.
constexpr std::string_view kReflexive[] = {"ся"_cp, "сь"_cp};

int Bits(uint32_t v) {
  int n = 0;
  // Clears the lowest set bit each round; 0b1010 takes two rounds.
  for (; v; v &= v - 1) ++n;
  return n;
}

}  // namespace

void Lexicon::Error(const std::string& where, std::string_view what) {
  errors_.push_back(where + ": " + std::string(what));
}

void Lexicon::AddListed(const std::string& word, const Stress& stress, const std::string& where) {
  // A repeat with the same stress is ignored and not counted. A repeat with another stress leaves
  // the first one in place and is reported.
  auto [it, fresh] = forms_.try_emplace(word, LexiconForm{stress, false, true, {}});
  if (fresh) {
    ++listed_;
  } else if (it->second.stress != stress) {
    conflicts_.push_back(where + ": " + Cp1251ToUtf8(FormatEntry(word, stress)) + " against " +
                         Cp1251ToUtf8(FormatEntry(word, it->second.stress)));
  }
}

void Lexicon::AddWordLine(std::string_view utf8Line, const std::string& where) {
  const std::string_view line = Content(utf8Line);
  if (line.empty()) return;
  const auto fields = Fields(line);
  // One field is a listed form; two or three fields make a lemma line.
  if (fields.size() == 1) {
    // A listed form, or DEFAULT|GENITIVE.
    const std::string& text = fields[0];
    const size_t bar = text.find('|');
    const auto first = ParseUtf8Marked(text.substr(0, bar));
    if (!first) return Error(where, "malformed form " + text);
    const int vowels = CountVowels(first->word);
    Stress stress{first->vowels, 0};
    if (bar != std::string::npos) {
      const auto second = ParseUtf8Marked(text.substr(bar + 1));
      // Both halves must spell the same word with exactly one mark each. The genitive is kept as
      // the vowel number of the second half, so a mark on vowel 3 stores 3.
      if (!second || second->word != first->word || Bits(first->vowels) != 1 || Bits(second->vowels) != 1)
        return Error(where, "malformed pair " + text);
      stress.genitive = FirstVowel({second->vowels, 0});
    } else if (vowels >= 2 && first->vowels == 0) {
      return Error(where, "no stress on " + text);
    }
    return AddListed(first->word, stress, where);
  }
  if (fields.size() > 3) return Error(where, "too many fields");
  // Lemma lines are only checked and stored here. Their class must already be read, and expansion
  // waits for ExpandLemmas once every file is in.
  LemmaLine lemma;
  auto marked = ParseUtf8Marked(fields[0]);
  // A lemma of one vowel needs no mark.
  if (marked && marked->vowels == 0 && CountVowels(marked->word) == 1) marked->vowels = 1;
  if (!marked || marked->vowels == 0) return Error(where, "malformed lemma " + fields[0]);
  lemma.lemma = *marked;
  lemma.paradigm = fields[1];
  if (fields.size() == 3) {
    lemma.secondStem = ParseUtf8Marked(fields[2]);
    if (!lemma.secondStem) return Error(where, "malformed stem " + fields[2]);
  }
  const auto p = paradigms_.find(lemma.paradigm);
  if (p == paradigms_.end()) return Error(where, "unknown class " + lemma.paradigm);
  // This check lets ExpandLemmas take the stem without testing it again.
  if (!StemOf(p->second, lemma.lemma.word)) return Error(where, "lemma lacks the class ending: " + fields[0]);
  lemma.where = where;
  lemmas_.push_back(std::move(lemma));
}

void Lexicon::AddParadigmLine(std::string_view utf8Line, const std::string& where) {
  const std::string_view line = Content(utf8Line);
  if (line.empty()) return;
  auto p = ParseParadigm(line);
  if (!p) return Error(where, "malformed class");
  // The first definition of a name stays.
  if (!paradigms_.emplace(p->name, *p).second) Error(where, "class defined twice: " + p->name);
}

// "SUFFIX *" rules a whole form's end; "SUFFIX CLASS" the suffix before each of
// the class's endings. A "+" marks the stressed vowel in the suffix; a leading
// "<" stresses the vowel right before it.
void Lexicon::AddRuleLine(std::string_view utf8Line, const std::string& where) {
  const std::string_view line = Content(utf8Line);
  if (line.empty()) return;
  const auto fields = Fields(line);
  if (fields.size() != 2) return Error(where, "a rule is SUFFIX CLASS");
  std::string text = fields[0];
  const bool before = !text.empty() && text[0] == '<';
  if (before) text.erase(0, 1);
  const auto suffix = ParseUtf8Marked(text);
  // Exactly one kind of mark is allowed: "<" before an unmarked suffix, or a "+" with no "<".
  if (!suffix || (before == (suffix->vowels != 0))) return Error(where, "malformed rule suffix " + fields[0]);
  const int suffixVowels = CountVowels(suffix->word);
  // Counted from the end of the suffix.
  const int fromEnd = before ? suffixVowels + 1 : suffixVowels - FirstVowel({suffix->vowels, 0}) + 1;

  std::vector<std::string> tails;
  if (fields[1] == "*") {
    tails.push_back("");
  } else {
    const auto p = paradigms_.find(fields[1]);
    if (p == paradigms_.end()) return Error(where, "unknown class " + fields[1]);
    for (const Ending& e : p->second.endings) {
      // Endings that use the second stem or change the stem are left out, because the suffix would
      // not stand directly before them.
      if (e.secondStem || e.change != StemChange::None) continue;
      tails.push_back(e.text);
      if (p->second.verb) {
        for (std::string_view r : kReflexive) tails.push_back(e.text + std::string(r));
      }
    }
  }
  for (const std::string& tail : tails) {
    const std::string key = suffix->word + tail;
    // Adds the tail's vowels so the number counts from the end of the whole form; fromEnd 2 with a
    // one-vowel ending gives 3. The first rule for a key stays, and longestRule_ bounds the
    // Guesser's suffix search.
    suffixRules_.try_emplace(key, fromEnd + CountVowels(tail));
    longestRule_ = std::max(longestRule_, key.size());
  }
}

void Lexicon::AddPrefixLine(std::string_view utf8Line, const std::string& where) {
  const std::string_view line = Content(utf8Line);
  if (line.empty()) return;
  const auto marked = ParseUtf8Marked(std::string(line));
  if (!marked) return Error(where, "malformed prefix");
  // Any stress mark on a prefix makes it stressedOnVerbs.
  prefixes_.push_back({marked->word, marked->vowels != 0});
}

void Lexicon::ExpandLemmas() {
  // An ending text shared by verb and non-verb classes becomes a single entry marked for both
  // kinds.
  std::map<std::string, ClassEnding> endings;
  auto add = [&](const std::string& text, bool verb) {
    ClassEnding& e = endings[text];
    e.text = text;
    (verb ? e.ofVerbs : e.ofOthers) = true;
  };
  for (const auto& [name, p] : paradigms_) {
    for (const Ending& e : p.endings) {
      // Stem-changing endings are left out because the Guesser matches endings against the
      // unchanged stem.
      if (e.change != StemChange::None) continue;
      add(e.text, p.verb);
      if (p.verb) {
        for (std::string_view r : kReflexive) add(e.text + std::string(r), true);
      }
    }
  }
  endings_.clear();
  for (auto& [text, e] : endings) endings_.push_back(std::move(e));
  // The sort is stable, so endings of equal length stay in byte order.
  std::stable_sort(endings_.begin(), endings_.end(),
                   [](const ClassEnding& a, const ClassEnding& b) { return a.text.size() > b.text.size(); });

  // Where lemmas of different kinds make one form (доро́гу and дорогу́), the
  // noun's reading is the usual one, then the verb's.
  auto kind = [&](const LemmaLine& line) {
    const Paradigm& p = paradigms_.at(line.paradigm);
    // Non-verb classes not named adj… rank 0, verbs 1 and adjectives 2. The stable sort keeps file
    // order within a kind, and since forms_ keeps its first insertion, a form made by several
    // lemmas takes the earliest kind's stress.
    return p.verb ? 1 : p.name.rfind("adj", 0) == 0 ? 2 : 0;
  };
  std::stable_sort(lemmas_.begin(), lemmas_.end(),
                   [&](const LemmaLine& a, const LemmaLine& b) { return kind(a) < kind(b); });
  std::unordered_map<std::string, const LemmaLine*> seen;
  for (const LemmaLine& line : lemmas_) {
    const auto [earlier, freshLemma] = seen.try_emplace(line.lemma.word, &line);
    // A lemma written again with another stress is reported against the first line. The later
    // line's forms are still generated, but they cannot replace forms already in forms_.
    if (!freshLemma && earlier->second->lemma.vowels != line.lemma.vowels)
      conflicts_.push_back(line.where + ": " + Cp1251ToUtf8(MarkVowels(line.lemma.word, line.lemma.vowels)) +
                           " against " + earlier->second->where);
    const Paradigm& p = paradigms_.at(line.paradigm);
    std::map<std::string, Stress> own;  // this lemma's forms, ordered for determinism
    std::map<std::string, char> roles;
    for (const GeneratedForm& f : ExpandLemma(p, line.lemma, line.secondStem)) {
      // Key forms come only from the first line of each noun lemma.
      if (f.role != 0 && !p.verb && freshLemma) keyForms_[line.lemma.word].push_back(f);
      auto [it, fresh] = own.try_emplace(f.word, SingleStress(f.vowel));
      if (fresh) {
        roles[f.word] = f.role;
        continue;
      }
      // Genitive singular and nominative plural written alike: a context pair.
      // In -і the singular is also the dative and locative: it is the usual reading.
      const int first = FirstVowel(it->second);
      // The same stress twice, or a pair already set, changes nothing.
      if (first == f.vowel || it->second.genitive != 0) continue;
      const char firstRole = roles[f.word];
      if (EndsInI(f.word)) {
        // For a form ending in і or ї, the genitive's stress wins as a single stress, whichever
        // order the two readings came in.
        if (f.role == 'g') it->second = SingleStress(f.vowel);
        continue;
      }
      // Otherwise the plural's stress becomes the default and the genitive's becomes the second
      // code, in either arrival order.
      if (firstRole == 'g' && f.role == 'p') it->second = {SingleStress(f.vowel).vowels, first};
      else if (firstRole == 'p' && f.role == 'g') it->second.genitive = f.vowel;
    }
    for (auto& [word, stress] : own) {
      if (stress.genitive > 4 || FirstVowel(stress) > 4) stress.genitive = 0;  // pair codes hold 1..4
      forms_.try_emplace(word, LexiconForm{stress, p.verb, false, line.lemma.word});
    }
    const auto stem = StemOf(p, line.lemma.word);
    const int stemVowels = CountVowels(*stem);
    // With 32 or more vowels the shift would overflow, so every bit is taken instead. Two stem
    // vowels give 0b11, and lemma bits 0b100 then mean the ending is stressed.
    const uint32_t stemBits = stemVowels >= 32 ? ~0u : (1u << stemVowels) - 1;
    const bool endingStressed = (line.lemma.vowels & ~stemBits) != 0;
    // The first lemma of a stem stays; a vowel of 0 marks ending stress.
    stems_.try_emplace(*stem, StemStress{endingStressed ? 0 : FirstVowel({line.lemma.vowels, 0}), p.verb});
    // Only non-verbs register a second stem, which takes its ending stress from the lemma.
    if (line.secondStem && !p.verb)
      stems_.try_emplace(line.secondStem->word,
                         StemStress{endingStressed ? 0 : FirstVowel({line.secondStem->vowels, 0}), false});
  }
}

std::vector<std::string> Lexicon::LemmaWords() const {
  std::vector<std::string> words;
  // Returns lemmas in their current order, which ExpandLemmas sorts by kind.
  for (const LemmaLine& line : lemmas_) words.push_back(line.lemma.word);
  return words;
}

void Lexicon::Load(const std::filesystem::path& folder) {
  auto readLines = [&](const std::filesystem::path& file, auto add) {
    auto in = ReadTextFile(file);
    if (!in) return Error(file.filename().string(), "cannot read");
    std::string line;
    // Line numbers start at 1. A file that cannot be opened is reported and skipped.
    for (int n = 1; std::getline(*in, line); ++n) (this->*add)(line, file.filename().string() + ":" + std::to_string(n));
  };
  // Classes are read first because rule and lemma lines look them up.
  readLines(folder / "paradigms.txt", &Lexicon::AddParadigmLine);
  readLines(folder / "rules.txt", &Lexicon::AddRuleLine);
  readLines(folder / "prefixes.txt", &Lexicon::AddPrefixLine);
  // Sorting longest first lets the longest matching prefix be tried first.
  std::stable_sort(prefixes_.begin(), prefixes_.end(),
                   [](const Prefix& a, const Prefix& b) { return a.text.size() > b.text.size(); });
  std::vector<std::filesystem::path> wordFiles;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".txt" && name != "paradigms.txt" && name != "rules.txt" && name != "prefixes.txt")
      wordFiles.push_back(entry.path());
  }
  // A listing failure is recorded, and loading still goes on to expansion.
  if (ec) Error(folder.string(), "cannot list");
  // directory_iterator order is unspecified; sorting fixes which listing or lemma comes first and
  // stays.
  std::sort(wordFiles.begin(), wordFiles.end());
  for (const auto& file : wordFiles) readLines(file, &Lexicon::AddWordLine);
  ExpandLemmas();
}

}  // namespace zv::stressgen
