#include "tools/stressgen/generator.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "frontend/unicode_cp1251.h"

namespace zv::stressgen {

std::vector<std::string> ReadWordList(std::istream& in) {
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string word = LowerCase(Utf8ToCp1251(line));
    if (IsUkrainianForm(word)) words.push_back(std::move(word));
  }
  return words;
}

std::vector<StressedForm> StressForms(std::vector<std::string> words, const Lexicon& lexicon) {
  for (const auto& [word, form] : lexicon.forms()) {
    if (form.listed) words.push_back(word);
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  const Guesser guesser(lexicon);
  std::vector<StressedForm> out;
  out.reserve(words.size());
  for (std::string& word : words) {
    Guess g = guesser.StressOf(word);
    out.push_back({std::move(word), g});
  }
  return out;
}

void WriteStressList(std::ostream& out, const std::vector<StressedForm>& forms) {
  std::string buffer;
  for (const StressedForm& f : forms) {
    buffer += Cp1251ToUtf8(FormatEntry(f.word, f.guess.stress));
    if (IsGuess(f.word, f.guess)) buffer += '?';
    buffer += '\n';
    if (buffer.size() > (1u << 20)) {
      out << buffer;
      buffer.clear();
    }
  }
  out << buffer;
}

std::array<size_t, 7> CountBySource(const std::vector<StressedForm>& forms) {
  std::array<size_t, 7> counts{};
  for (const StressedForm& f : forms) ++counts[static_cast<size_t>(f.guess.source)];
  return counts;
}

}  // namespace zv::stressgen
