// Stress assignment over running text with a full-size main dictionary, and
// the load of a full-size BSNbn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frontend/cp1251_literal.h"
#include "frontend/unicode_cp1251.h"
#include "io/write_file.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "lexicon/stress.h"

namespace zv {
namespace {

// The size the generated main dictionary reaches, counting the text's own words.
constexpr size_t kEntries = 1'500'000;

// Lower case, as the clean-up leaves the lines; one sentence a line.
constexpr const char* kText =
    "мова є найважливішим засобом спілкування між людьми. "
    "кожен народ має свою мову, яка передає його історію, культуру і традиції. "
    "українська мова належить до східнослов'янської групи мов. "
    "вона має багату лексику, мелодійне звучання та давню писемність. "
    "у наш час українською мовою розмовляють мільйони людей в україні та за її межами. "
    "вивчення рідної мови допомагає краще зрозуміти себе і свій народ. "
    "читаючи книжки, ми збагачуємо свій словниковий запас, вчимося правильно висловлювати думки. "
    "діти слухали казку про хитру лисичку, яка жила біля лісу і часто приходила до села. "
    "старий дідусь розповідав онукам про давні часи, коли в їхньому селі ще не було електрики. "
    "весною на полях з'являються перші паростки, а в садах починають цвісти яблуні та вишні. "
    "без тебе мені сумно, сказала вона і пішла додому через поле, де вже сходило сонце. "
    "наступного ранку всі зібралися біля школи, щоб разом вирушити до міста на свято.";

// Cuts after every '.', keeping the stop. Sentences are joined by ". ", so each line after the
// first starts with that space. Bytes after the last stop would be dropped, but kText ends in one.
std::vector<std::string> TextLines() {
  std::vector<std::string> lines;
  std::string line;
  for (char c : Utf8ToCp1251(kText)) {
    line.push_back(c);
    if (c == '.') {
      lines.push_back(line + ' ');  // the reading loop appends one space
      line.clear();
    }
  }
  return lines;
}

std::vector<std::string> TextWords() {
  std::vector<std::string> words;
  for (const auto& line : TextLines()) {
    // Walks each line with NextWord, jumping to the position it reports, and keeps only the
    // non-empty words.
    for (size_t p = 1; p < line.size();) {
      ScannedWord scanned = NextWord(line, p);
      p = scanned.next;
      if (!scanned.word.empty()) words.push_back(std::move(scanned.word));
    }
  }
  return words;
}

constexpr std::string_view kConsonants = "бвгджзйклмнпрстфхцчшщь"_cp;
constexpr std::string_view kVowels = "аеиіїоуєюя"_cp;

// Invented word forms of Ukrainian letters and lengths, with every eighth
// word of the text left out so that the shortened ending and the
// every-vowel rule get their share too.
const std::string& DictionaryBytes() {
  static const std::string bytes = [] {
    const std::string consonants(kConsonants);
    const std::string vowels(kVowels);
    // A fixed seed, so each run builds the same dictionary.
    std::mt19937 random(1251);
    std::set<std::string> words;
    const auto textWords = TextWords();
    for (size_t i = 0; i < textWords.size(); ++i) {
      // Leaves out indices 7, 15, 23 and so on; the set still takes such a word if it also occurs
      // at another index.
      if (i % 8 != 7) words.insert(textWords[i]);
    }
    std::normal_distribution<double> length(10.9, 2.8);
    while (words.size() < kEntries) {
      // Lengths are drawn around 10.9 with a spread of 2.8, truncated toward zero and clamped to
      // 2..24.
      const int n = std::clamp(static_cast<int>(length(random)), 2, 24);
      std::string word;
      for (int i = 0; i < n; ++i) {
        // Odd positions take a vowel and even ones a consonant, swapped whenever random() % 5
        // rolls 0, which is about one letter in five.
        const std::string& from = (i % 2 == 1) != (random() % 5 == 0) ? vowels : consonants;
        word.push_back(from[random() % from.size()]);
      }
      words.insert(std::move(word));
    }
    // The repeats weight the draw: '1' and '2' each come up 4 times in 18, '3' 3 times, and the
    // rest once each.
    const std::string codes = "1111222233345:;EIK";
    std::string out;
    out.reserve(words.size() * 12);
    bool coded = false;
    for (const auto& word : words) {
      for (char c : word) {
        const auto* at = std::find(DictAlphabet.begin(), DictAlphabet.end(), c);
        // Every second word in sorted order is written as indices into DictAlphabet and the others
        // as raw bytes; the flag flips after each word.
        out.push_back(coded ? static_cast<char>(at - DictAlphabet.begin()) : c);
      }
      const char code = codes[random() % codes.size()];
      const auto* at = std::find(DictAlphabet.begin(), DictAlphabet.end(), code);
      // The code is written as its DictAlphabet index when the alphabet holds it, and otherwise as
      // the character itself.
      out.push_back(at != DictAlphabet.end() ? static_cast<char>(at - DictAlphabet.begin()) : code);
      coded = !coded;
    }
    return out;
  }();
  return bytes;
}

void BM_StressLine(benchmark::State& state) {
  MainDictionary main;
  main.LoadFromBytes(DictionaryBytes());
  CorrDictionary corr;
  corr.LoadFromBytes(Utf8ToCp1251("аа0мова1яяя0"), std::string("\3\0\0\0\0\0\0\0\3\0\0\0\10\0\0\0", 16),
                     std::string("\0\3\5\4", 4));
  const Lexicon lexicon{main, corr};
  const auto lines = TextLines();
  // Items are words as TextWords finds them, so items per second means words stressed per second.
  const auto words = static_cast<int64_t>(TextWords().size());
  for (auto _ : state) {
    for (const auto& line : lines) benchmark::DoNotOptimize(StressLine(line, lexicon));
  }
  state.SetItemsProcessed(state.iterations() * words);
  // Reports main.Count(), the number of entries the dictionary holds after loading.
  state.counters["entries"] = main.Count();
}
BENCHMARK(BM_StressLine);

void BM_MainLookup(benchmark::State& state) {
  MainDictionary main;
  main.LoadFromBytes(DictionaryBytes());
  const auto words = TextWords();
  for (auto _ : state) {
    for (const auto& word : words) benchmark::DoNotOptimize(main.MainLookup(word));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_MainLookup);

void BM_LoadMainDictionary(benchmark::State& state) {
  // mkdtemp replaces the XXXXXX in place and creates the folder, which is why the pattern is a
  // mutable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  const std::string& bytes = DictionaryBytes();
  // Written once before the loop. Each pass loads from the file into a fresh MainDictionary, so
  // the read is part of every timing.
  ReplaceFile(folder / "BSNbn", bytes);
  for (auto _ : state) {
    MainDictionary main;
    benchmark::DoNotOptimize(main.LoadMainDictionary(folder));
  }
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  // The folder is removed only after the last pass.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadMainDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
