// The four front-end steps over a Ukrainian paragraph with numbers, symbols,
// initials and Latin words; items are words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/clean_line.h"
#include "frontend/english_dictionary.h"
#include "frontend/latin.h"
#include "frontend/numbers.h"
#include "frontend/symbols.h"
#include "frontend/cp1251_literal.h"
#include "frontend/unicode_cp1251.h"

namespace zv {
namespace {

constexpr const char* kParagraph[] = {
    "У 2023 році компанія Google відкрила в Києві новий офіс на 150 працівників.",
    "Т.Г. Шевченко написав «Кобзар» у 1840 році, а сьогодні його читають 5% туристів із USA.",
    "Ціна квитка — 250 грн, а знижка для студентів становить 15% від повної ціни.",
    "Програма працює з Linux і Windows, it's free and open source, каже автор.",
    "На конференції було 1200 учасників і 37 доповідей про machine learning та AI.",
    "Відповідь на задачу 2+2=4 знає кожен учень, а №5 у списку — це Олена.",
    "Ми вирушили о сьомій ранку, дорога тривала майже три години через гори й ліси.",
    "Наступного дня погода змінилася: пішов дощ, і всі залишилися вдома з книжками.",
};

// Clang 14 crashes on a _cp literal inside a function.
constexpr std::string_view kMeaning = "сло\\во"_cp;

// A dictionary as large as a real one: short synthetic keys plus the words above.
const EnglishDictionary& Dictionary() {
  // Built once, on the first call. Each benchmark calls it before its timed loop, so the build
  // never counts toward the timings.
  static const EnglishDictionary english = [] {
    std::vector<std::string> keys = {"google", "linux", "windows", "free", "and", "open",
                                     "source", "machine", "learning", "it"};
    for (int i = 0; i < 100000; ++i) {
      std::string key(4, 'a');
      // Writes i in base 26 into four letters, last letter first: i = 27 gives 'b', then 'b', then
      // 'a', 'a', so the key is "aabb".
      for (int n = i, p = 3; p >= 0; --p, n /= 26) key[static_cast<std::size_t>(p)] = static_cast<char>('a' + n % 26);
      keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    // Sorting and then dropping duplicates removes keys that are both listed and generated: "free"
    // is also produced by i = 99480.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::string text;
    // One entry per line: the key, a space, the meaning and CR LF, in sorted order.
    for (const auto& key : keys) text += key + " " + std::string(kMeaning) + "\r\n";
    EnglishDictionary dictionary;
    dictionary.LoadFromText(text);
    return dictionary;
  }();
  return english;
}

// Lines as the reading loop hands them over: cp1251 with one space appended.
std::vector<std::string> Lines(bool perWord) {
  std::vector<std::string> lines;
  for (const char* sentence : kParagraph) {
    // Per line, the whole sentence is converted to cp1251. Per word, the sentence is split on
    // whitespace and each piece becomes a line of its own, so punctuation stays attached to its
    // word.
    if (!perWord) {
      lines.push_back(Utf8ToCp1251(sentence) + " ");
      continue;
    }
    std::istringstream words(sentence);
    for (std::string word; words >> word;) lines.push_back(Utf8ToCp1251(word) + " ");
  }
  return lines;
}

// Counts the whitespace-separated pieces of the UTF-8 sentences, so tokens such as "—" and "2+2=4"
// count as words. The per-line and per-word runs both report this same count, which keeps their
// items per second comparable.
std::int64_t WordCount() {
  std::int64_t count = 0;
  for (const char* sentence : kParagraph) {
    std::istringstream words(sentence);
    for (std::string word; words >> word;) ++count;
  }
  return count;
}

void FrontEnd(benchmark::State& state, bool perWord) {
  const auto lines = Lines(perWord);
  const auto& english = Dictionary();
  for (auto _ : state) {
    for (const auto& line : lines) {
      // Each step consumes the previous step's output: symbols, then numbers, then Latin words,
      // then the clean-up.
      auto cleaned = CleanLine(LatinToWords(NumbersToWords(SymbolsToWords(line)), english));
      benchmark::DoNotOptimize(cleaned);
    }
  }
  state.SetItemsProcessed(state.iterations() * WordCount());
}

void BM_FrontEndPerLine(benchmark::State& state) { FrontEnd(state, false); }
void BM_FrontEndPerWord(benchmark::State& state) { FrontEnd(state, true); }
BENCHMARK(BM_FrontEndPerLine);
BENCHMARK(BM_FrontEndPerWord);

// Runs each step alone over the raw lines, not over what the earlier steps would have made of
// them.
template <std::string (*Step)(std::string_view)>
void BM_Step(benchmark::State& state) {
  const auto lines = Lines(false);
  for (auto _ : state)
    for (const auto& line : lines) benchmark::DoNotOptimize(Step(line));
  state.SetItemsProcessed(state.iterations() * WordCount());
}
BENCHMARK(BM_Step<SymbolsToWords>)->Name("BM_SymbolsToWords");
BENCHMARK(BM_Step<NumbersToWords>)->Name("BM_NumbersToWords");
BENCHMARK(BM_Step<CleanLine>)->Name("BM_CleanLine");

// Kept apart from BM_Step because LatinToWords also takes the dictionary.
void BM_LatinToWords(benchmark::State& state) {
  const auto lines = Lines(false);
  const auto& english = Dictionary();
  for (auto _ : state)
    for (const auto& line : lines) benchmark::DoNotOptimize(LatinToWords(line, english));
  state.SetItemsProcessed(state.iterations() * WordCount());
}
BENCHMARK(BM_LatinToWords);

}  // namespace
}  // namespace zv
