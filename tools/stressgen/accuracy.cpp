// zvuchaika-stress-accuracy: the share of an annotated set's words of two or
// more vowels that get their stress right, beside the next-to-last-vowel
// baseline; with the generator's sources, the share by where the stress came from.
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "frontend/char_classes.h"
#include "frontend/clean_line.h"
#include "frontend/unicode_cp1251.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "lexicon/stress.h"
#include "tools/stressgen/devset.h"
#include "tools/stressgen/text_file.h"

namespace {

// Runs the reading road's clean-up and stress assignment over each sentence's
// words and keeps the vowel it upper-cased in each word (0 for none or several).
std::vector<int> StressLineVowels(const zv::stressgen::DevSentence& sentence, const zv::Lexicon& lexicon) {
  // Joining the words with single spaces rebuilds the sentence without its punctuation, so the
  // reading road sees only the annotated words.
  std::string line;
  for (const auto& w : sentence.words) line += w.word + ' ';
  const std::string out = zv::StressLine(zv::CleanLine(line), lexicon);
  std::vector<int> vowels;
  // The scan starts at 1 and steps past each word's end. Each non-empty word adds one entry, in
  // order, and the caller pairs these entries with the set's words by index.
  size_t p = 1;
  while (p <= out.size()) {
    const zv::ScannedWord w = zv::NextWord(out, p);
    p = w.next + 1;
    if (w.word.empty()) continue;
    int n = 0, stressed = 0, count = 0;
    for (char c : w.word) {
      if (!zv::InVowelSet(c)) continue;
      ++n;
      if (zv::InUpperVowelSet(c)) {
        stressed = n;
        ++count;
      }
    }
    // Exactly one upper-case vowel gives its number. None or several give 0, which never counts as
    // right.
    vowels.push_back(count == 1 ? stressed : 0);
  }
  return vowels;
}

// An empty total prints 0.0% instead of dividing by zero; 3 right of 4 prints "75.0% (3 of 4)".
void Report(const std::string& what, size_t right, size_t total) {
  std::cout << what << ": " << std::fixed << std::setprecision(1)
            << (total ? 100.0 * static_cast<double>(right) / static_cast<double>(total) : 0.0) << "% (" << right
            << " of " << total << ")\n";
}

// form (cp1251, ґ folded as the dictionary folds it) → the generator's source name.
std::unordered_map<std::string, std::string> ReadSources(std::istream& in) {
  std::unordered_map<std::string, std::string> sources;
  std::string line;
  while (std::getline(in, line)) {
    // Each line is a form, a tab and a source name, as WriteSources writes them. Lines without a
    // tab are skipped, and for a repeated form emplace keeps the first name.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string form = zv::Utf8ToCp1251(line.substr(0, tab));
    std::replace(form.begin(), form.end(), '\xB4', '\xE3');
    sources.emplace(std::move(form), line.substr(tab + 1));
  }
  return sources;
}

// Where the reading road finds a word's stress: the word's own entry, the
// entry of its fallback ending, or nowhere.
std::string SourceOf(const std::unordered_map<std::string, std::string>& sources, std::string word) {
  // The word is taken by value so it can get the same byte fold as the keys, which lets words and
  // keys match.
  std::replace(word.begin(), word.end(), '\xB4', '\xE3');
  if (const auto it = sources.find(word); it != sources.end()) return it->second;
  // The ending fallback is tried only for words longer than two bytes, the same test
  // StressFromList uses.
  if (word.size() > 2) {
    if (const auto it = sources.find(zv::EndingFallback(word)); it != sources.end()) return it->second + " (ending)";
  }
  return "missing";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zv::stressgen;
  std::vector<std::string> devsetPaths;
  std::string listPath, dictPath, sourcesPath;
  bool misses = false;
  // A value flag takes the next argument only when one is left. A value flag given last, or any
  // unknown argument, prints the usage and exits with 2.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--misses") misses = true;
    else if (i + 1 < argc && arg == "--devset") devsetPaths.push_back(argv[++i]);
    else if (i + 1 < argc && arg == "--list") listPath = argv[++i];
    else if (i + 1 < argc && arg == "--dict") dictPath = argv[++i];
    else if (i + 1 < argc && arg == "--sources") sourcesPath = argv[++i];
    else {
      std::cerr << "usage: zvuchaika-stress-accuracy --devset FILE [--devset FILE...] --list STRESSLIST "
                   "[--dict BSNbn [--sources FILE]] [--misses]\n";
      return 2;
    }
  }
  std::vector<DevSentence> sentences;
  for (const std::string& path : devsetPaths) {
    auto in = ReadTextFile(path);
    if (!in) {
      std::cerr << "cannot read " << path << '\n';
      return 1;
    }
    auto more = ReadDevSet(*in);
    sentences.insert(sentences.end(), more.begin(), more.end());
  }
  auto listIn = ReadTextFile(listPath);
  // At least one --devset and a readable stress list are required; if either is missing the
  // program exits with 1.
  if (devsetPaths.empty() || !listIn) {
    std::cerr << "cannot read the annotated set or the stress list\n";
    return 1;
  }
  for (const std::string& u : UnmarkedWords(sentences)) std::cerr << "unmarked: " << u << '\n';
  const auto list = ReadStressList(*listIn);
  std::vector<std::string> missed;
  const Score score =
      ScoreDevSet(sentences, [&](const DevWord& w) { return StressFromList(list, w); }, misses && dictPath.empty() ? &missed : nullptr);
  std::cout << sentences.size() << " sentences\n";
  Report("stress list", score.correct, score.words);
  if (!dictPath.empty()) {
    // value_or turns an unreadable dictionary file into empty bytes.
    const std::string bytes = zv::ReadWholeFile(dictPath).value_or(std::string());
    zv::MainDictionary main;
    main.LoadFromBytes(bytes);
    const zv::CorrDictionary corr;
    const zv::Lexicon lexicon{main, corr};
    std::unordered_map<std::string, std::string> sources;
    if (!sourcesPath.empty()) {
      // An unreadable sources file reads as an empty stream, which leaves no per-source lines.
      auto in = ReadTextFile(sourcesPath).value_or(std::istringstream());
      sources = ReadSources(in);
    }
    std::map<std::string, std::pair<size_t, size_t>> bySource;  // right, total
    size_t right = 0, total = 0;
    for (const DevSentence& s : sentences) {
      const std::vector<int> got = StressLineVowels(s, lexicon);
      for (size_t k = 0; k < s.words.size(); ++k) {
        const DevWord& w = s.words[k];
        const int vowels = CountVowels(w.word);
        // Uses the same filter as ScoreDevSet, so both percentages count the same words.
        if (vowels < 2 || w.gold == 0) continue;
        ++total;
        // A word past the end of the stressed output counts as unstressed.
        const int v = k < got.size() ? got[k] : 0;
        // gold is a bit set with bit v-1 for vowel v. With gold 0b110, v = 2 is right and v = 1 is
        // not.
        const bool ok = v > 0 && (w.gold & (1u << (v - 1)));
        right += ok;
        // Source names are looked up only when a sources file was read. An empty name keeps the
        // word out of bySource.
        const std::string source = sources.empty() ? std::string() : SourceOf(sources, w.word);
        if (!source.empty()) {
          bySource[source].first += ok;
          ++bySource[source].second;
        }
        if (misses && !ok)
          std::cout << "miss: " << zv::Cp1251ToUtf8(MarkVowels(w.word, v > 0 ? SingleStress(v).vowels : 0)) << " want "
                    << zv::Cp1251ToUtf8(MarkVowels(w.word, w.gold)) << (source.empty() ? "" : " from " + source)
                    << " in: " << zv::Cp1251ToUtf8(s.text) << '\n';
      }
    }
    Report("StressLine with BSNbn", right, total);
    // The map orders the per-source lines by source name.
    for (const auto& [source, counts] : bySource) Report("  from " + source, counts.first, counts.second);
  }
  for (const std::string& m : missed) std::cout << "miss: " << m << '\n';
  // The baseline comes from ScoreDevSet's counts, so its denominator is the list scoring's word
  // count.
  Report("next-to-last vowel", score.baseline, score.words);
  return 0;
}
