// Our stress lexicon: word forms, lemmas with inflection classes, prefixes and
// suffix rules, read from the plain-text files of one folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/stressgen/paradigm.h"
#include "tools/stressgen/stress_form.h"

namespace zv::stressgen {

struct LexiconForm {
  Stress stress;
  bool verb = false;
  bool listed = false;  // written out whole in a file (not generated from a lemma)
  std::string lemma;    // the lemma it was generated from
};

// A stem of a lemma: the vowel stressed in it, or 0 when its forms are stressed on the ending.
struct StemStress {
  int vowel = 0;
  bool verb = false;
};

struct Prefix {
  std::string text;
  bool stressedOnVerbs = false;  // the perfective ви- takes the stress
};

class Lexicon {
 public:
  // Reads paradigms.txt, prefixes.txt, rules.txt and every other *.txt as word forms and lemmas.
  void Load(const std::filesystem::path& folder);

  // One line of a word file; the name is for error messages.
  void AddWordLine(std::string_view utf8Line, const std::string& where);
  void AddParadigmLine(std::string_view utf8Line, const std::string& where);
  void AddRuleLine(std::string_view utf8Line, const std::string& where);
  void AddPrefixLine(std::string_view utf8Line, const std::string& where);
  // Expands the lemma lines gathered so far; listed forms keep priority.
  void ExpandLemmas();

  const std::unordered_map<std::string, LexiconForm>& forms() const { return forms_; }
  const std::unordered_map<std::string, StemStress>& stems() const { return stems_; }
  // Every ending of every class, reflexive ones included, longest first;
  // a stem takes only the endings of its own kind (verb or not).
  struct ClassEnding {
    std::string text;
    bool ofVerbs = false;
    bool ofOthers = false;
  };
  const std::vector<ClassEnding>& endings() const { return endings_; }
  // Suffix of a form → its stressed vowel counted from the end of the form.
  const std::unordered_map<std::string, int>& suffixRules() const { return suffixRules_; }
  size_t longestRule() const { return longestRule_; }
  const std::vector<Prefix>& prefixes() const { return prefixes_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // The genitive singular and nominative plural of each noun lemma, as its class gives them:
  // the forms where a wrong class is heard first.
  const std::map<std::string, std::vector<GeneratedForm>>& keyForms() const { return keyForms_; }
  // Lemmas written twice with different stresses: the first one counts.
  const std::vector<std::string>& conflicts() const { return conflicts_; }
  // Every lemma line's lemma, for checks against the word list.
  std::vector<std::string> LemmaWords() const;
  size_t listedCount() const { return listed_; }

 private:
  struct LemmaLine {
    MarkedForm lemma;
    std::string paradigm;
    std::optional<MarkedForm> secondStem;
    std::string where;
  };

  void AddListed(const std::string& word, const Stress& stress, const std::string& where);
  void Error(const std::string& where, std::string_view what);

  std::map<std::string, Paradigm> paradigms_;
  std::vector<LemmaLine> lemmas_;
  std::unordered_map<std::string, LexiconForm> forms_;
  std::unordered_map<std::string, StemStress> stems_;
  std::vector<ClassEnding> endings_;
  std::unordered_map<std::string, int> suffixRules_;
  size_t longestRule_ = 0;
  std::vector<Prefix> prefixes_;
  std::vector<std::string> errors_;
  std::vector<std::string> conflicts_;
  std::map<std::string, std::vector<GeneratedForm>> keyForms_;
  size_t listed_ = 0;
};

}  // namespace zv::stressgen
