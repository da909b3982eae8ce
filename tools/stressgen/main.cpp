// zvuchaika-stressgen: writes the stress list that is compiled into BSNbn.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "frontend/unicode_cp1251.h"
#include "io/write_file.h"
#include "tools/stressgen/generator.h"
#include "tools/stressgen/text_file.h"

namespace {

// Returns 2, the status for any command line main cannot use: an unknown option, a value-taking
// option with too few arguments after it, or required options missing; other failures in main
// return 1.
int Usage() {
  std::cerr << "usage: zvuchaika-stressgen --words WORDLIST --lexicon DIR [--hunspell AFF DIC] (--out LIST [--sources FILE] [--quiet] | --check [--key-forms])\n"
               "       zvuchaika-stressgen --lexicon DIR --expand \"LEMMA CLASS [STEM]\"\n";
  return 2;
}

// Reports what a writer of the lexicon should look at: conflicting entries and
// lemmas that the word list does not know (misspelt, or not Ukrainian forms).
// With --key-forms: each noun lemma with the genitive singular and nominative plural its class gives.
void PrintKeyForms(const zv::stressgen::Lexicon& lexicon) {
  // Each form is printed as "role:word" with one vowel marked, the one f.vowel names; SingleStress
  // gives no mark when that number is 0 or above 32.
  for (const auto& [lemma, forms] : lexicon.keyForms()) {
    std::cout << zv::Cp1251ToUtf8(lemma);
    for (const auto& f : forms)
      std::cout << '\t' << f.role << ':' << zv::Cp1251ToUtf8(zv::stressgen::MarkVowels(f.word, zv::stressgen::SingleStress(f.vowel).vowels));
    std::cout << '\n';
  }
}

int CheckLexicon(const zv::stressgen::Lexicon& lexicon, std::vector<std::string> words) {
  for (const std::string& c : lexicon.conflicts()) std::cout << "conflict: " << c << '\n';
  // words arrives by value, so sorting this copy leaves the caller's list untouched and lets
  // binary_search test each lemma.
  std::sort(words.begin(), words.end());
  size_t unknown = 0;
  // Only lemmas are looked up in the word list, not the forms they expand to; the status is 0
  // whatever is reported here.
  for (const std::string& lemma : lexicon.LemmaWords()) {
    if (std::binary_search(words.begin(), words.end(), lemma)) continue;
    std::cout << "not in the word list: " << zv::Cp1251ToUtf8(lemma) << '\n';
    ++unknown;
  }
  std::cout << lexicon.LemmaWords().size() << " lemmas, " << lexicon.forms().size() << " forms, "
            << lexicon.conflicts().size() << " conflicts, " << unknown << " lemmas not in the word list\n";
  return 0;
}

// The forms one lemma line gives with the lexicon's classes, for a writer checking a class.
int Expand(const std::filesystem::path& lexiconDir, const std::string& line) {
  using namespace zv::stressgen;
  Lexicon lexicon;
  // An unreadable paradigms.txt gives an empty stream rather than an error, so the line is
  // expanded with no classes and whatever ExpandLemmas reports decides the status.
  auto classes = ReadTextFile(lexiconDir / "paradigms.txt").value_or(std::istringstream());
  std::string text;
  // Each class line is tagged "paradigms.txt:N" with N counted from 1, so an error names the line
  // it came from.
  for (int n = 1; std::getline(classes, text); ++n) lexicon.AddParadigmLine(text, "paradigms.txt:" + std::to_string(n));
  lexicon.AddWordLine(line, "line");
  lexicon.ExpandLemmas();
  for (const std::string& e : lexicon.errors()) std::cerr << e << '\n';
  // Copying into a std::map prints the forms sorted by word.
  std::map<std::string, Stress> sorted;
  for (const auto& [word, form] : lexicon.forms()) sorted.emplace(word, form.stress);
  for (const auto& [word, stress] : sorted) std::cout << zv::Cp1251ToUtf8(FormatEntry(word, stress)) << '\n';
  return lexicon.errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zv::stressgen;
  std::string words, lexiconDir, outPath, expand, affPath, dicPath, sourcesPath;
  bool quiet = false, check = false, keyForms = false;
  // Options with values test that enough arguments remain, so "--words" as the last argument falls
  // through to Usage.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--key-forms") {
      keyForms = true;
    } else if (i + 1 < argc && arg == "--words") {
      words = argv[++i];
    } else if (i + 1 < argc && arg == "--lexicon") {
      lexiconDir = argv[++i];
    } else if (i + 2 < argc && arg == "--hunspell") {
      affPath = argv[++i];
      dicPath = argv[++i];
    } else if (i + 1 < argc && arg == "--sources") {
      sourcesPath = argv[++i];
    } else if (i + 1 < argc && arg == "--expand") {
      expand = argv[++i];
    } else if (i + 1 < argc && arg == "--out") {
      outPath = argv[++i];
    } else {
      return Usage();
    }
  }
  // --expand together with --lexicon takes precedence: every other option is ignored.
  if (!expand.empty() && !lexiconDir.empty()) return Expand(lexiconDir, expand);
  // --out is required unless --check is given; --check alone writes nothing.
  if (words.empty() || lexiconDir.empty() || (outPath.empty() && !check)) return Usage();

  // The reported time covers the whole run, loading the lexicon included.
  const auto start = std::chrono::steady_clock::now();
  Lexicon lexicon;
  lexicon.Load(lexiconDir);
  for (const std::string& e : lexicon.errors()) std::cerr << "lexicon: " << e << '\n';
  // Any lexicon error stops the run before the word list is even read.
  if (!lexicon.errors().empty()) return 1;

  auto in = ReadTextFile(words);
  if (!in) {
    std::cerr << "cannot read " << words << '\n';
    return 1;
  }
  // --key-forms prints whether or not --check is set, before either the check or the generation
  // runs.
  if (keyForms) PrintKeyForms(lexicon);
  // The check returns before the Hunspell files are read, so --hunspell has no effect here.
  if (check) return CheckLexicon(lexicon, ReadWordList(*in));
  std::vector<StemForms> stems;
  // affPath and dicPath are only ever set together, so testing affPath covers both.
  if (!affPath.empty()) {
    auto aff = ReadTextFile(affPath);
    auto dic = ReadTextFile(dicPath);
    if (!aff || !dic) {
      std::cerr << "cannot read " << affPath << " or " << dicPath << '\n';
      return 1;
    }
    stems = ExpandHunspell(*aff, *dic);
  }
  const auto forms = StressForms(ReadWordList(*in), lexicon, stems);

  // Replaced whole, so that a failed run leaves no half list.
  std::ostringstream list;
  WriteStressList(list, forms);
  // If the sources file below then fails, the list has already been replaced and the exit status
  // is still 1.
  if (!zv::ReplaceFile(outPath, std::move(list).str())) {
    std::cerr << "cannot write " << outPath << '\n';
    return 1;
  }
  if (!sourcesPath.empty()) {
    std::ostringstream sources;
    WriteSources(sources, forms);
    if (!zv::ReplaceFile(sourcesPath, std::move(sources).str())) {
      std::cerr << "cannot write " << sourcesPath << '\n';
      return 1;
    }
  }
  if (!quiet) {
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // counts is indexed by the Source enum's value, which is cast back to name each count.
    const auto counts = CountBySource(forms);
    std::cout << forms.size() << " forms in " << seconds << " s:";
    for (size_t s = 0; s < counts.size(); ++s)
      std::cout << ' ' << SourceName(static_cast<Source>(s)) << ' ' << counts[s];
    std::cout << '\n';
  }
  return 0;
}
