// zvuchaika-stress-accuracy: the share of the development set's words of two
// or more vowels that get their stress right, beside the next-to-last-vowel baseline.
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "frontend/char_classes.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "lexicon/stress.h"
#include "tools/stressgen/devset.h"

namespace {

// Runs the reading road's stress assignment over each sentence's words and
// keeps the vowel it upper-cased in each word (0 for none or several).
std::vector<int> StressLineVowels(const zv::stressgen::DevSentence& sentence, const zv::Lexicon& lexicon) {
  std::string line;
  for (const auto& w : sentence.words) line += w.word + ' ';
  const std::string out = zv::StressLine(line, lexicon);
  std::vector<int> vowels;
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
    vowels.push_back(count == 1 ? stressed : 0);
  }
  return vowels;
}

void Report(const char* what, size_t right, size_t total) {
  std::cout << what << ": " << std::fixed << std::setprecision(1) << (total ? 100.0 * static_cast<double>(right) / static_cast<double>(total) : 0.0) << "% ("
            << right << " of " << total << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zv::stressgen;
  std::string devsetPath, listPath, dictPath;
  bool misses = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--misses") misses = true;
    else if (i + 1 < argc && arg == "--devset") devsetPath = argv[++i];
    else if (i + 1 < argc && arg == "--list") listPath = argv[++i];
    else if (i + 1 < argc && arg == "--dict") dictPath = argv[++i];
    else {
      std::cerr << "usage: zvuchaika-stress-accuracy --devset FILE --list STRESSLIST [--dict BSNbn] [--misses]\n";
      return 2;
    }
  }
  std::ifstream devIn(devsetPath), listIn(listPath);
  if (!devIn || !listIn) {
    std::cerr << "cannot read the development set or the stress list\n";
    return 1;
  }
  const auto sentences = ReadDevSet(devIn);
  for (const std::string& u : UnmarkedWords(sentences)) std::cerr << "unmarked: " << u << '\n';
  const auto list = ReadStressList(listIn);
  std::vector<std::string> missed;
  const Score score =
      ScoreDevSet(sentences, [&](const DevWord& w) { return StressFromList(list, w); }, misses ? &missed : nullptr);
  for (const std::string& m : missed) std::cout << "miss: " << m << '\n';
  std::cout << sentences.size() << " sentences\n";
  Report("stress list", score.correct, score.words);
  if (!dictPath.empty()) {
    std::ifstream dictIn(dictPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(dictIn), std::istreambuf_iterator<char>()};
    zv::MainDictionary main;
    main.LoadFromBytes(bytes);
    const zv::CorrDictionary corr;
    const zv::Lexicon lexicon{main, corr};
    size_t right = 0, total = 0;
    for (const DevSentence& s : sentences) {
      const std::vector<int> got = StressLineVowels(s, lexicon);
      for (size_t k = 0; k < s.words.size(); ++k) {
        const DevWord& w = s.words[k];
        const int vowels = CountVowels(w.word);
        if (vowels < 2 || w.gold == 0) continue;
        ++total;
        const int v = k < got.size() ? got[k] : 0;
        if (v > 0 && (w.gold & (1u << (v - 1)))) ++right;
      }
    }
    Report("StressLine with BSNbn", right, total);
  }
  Report("next-to-last vowel", score.baseline, score.words);
  return 0;
}
