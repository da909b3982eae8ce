/*
 * Turns Latin words in a line into Ukrainian text. LatinToWords gathers letters into a lower-cased
 * word and counts its capitals. On the first other character it closes the word by spelling,
 * dictionary lookup or transliteration, then adds any apostrophe suffix. Transliteration maps
 * letters through kRenderings and puts a backslash after the first stressable vowel.
 */
#include "frontend/latin.h"

#include <array>

#include "frontend/cp1251_literal.h"
#include "frontend/english_dictionary.h"
#include "frontend/name_tables.h"

namespace zv {
namespace {

constexpr bool IsLowerLatin(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpperLatin(char c) { return c >= 'A' && c <= 'Z'; }

constexpr std::array<std::string_view, 26> kRenderings = {
    "а"_cp, "б"_cp, "к"_cp, "д"_cp, "е"_cp, "ф"_cp, "г"_cp, "г"_cp, "і"_cp,
    "дж"_cp, "к"_cp, "л"_cp, "м"_cp, "н"_cp, "о"_cp, "п"_cp, "к"_cp, "р"_cp,
    "с"_cp, "т"_cp, "у"_cp, "в"_cp, "в"_cp, "кс"_cp, "і"_cp, "з"_cp,
};

struct Contraction {
  std::string_view suffix, text;
};
constexpr Contraction kContractions[] = {
    {"s", "с"_cp}, {"t", "т"_cp}, {"m", "м"_cp}, {"d", "д"_cp},
    {"ll", "л"_cp}, {"re", "а\\"_cp}, {"ve", "в"_cp},
};

constexpr std::string_view kStressableVowels = "іаеиоу"_cp;

bool Follows(std::string_view word, std::size_t i, std::string_view letters) {
  return i + 1 < word.size() && letters.find(word[i + 1]) != std::string_view::npos;
}

void AppendTransliteration(std::string& out, std::string_view word) {
  bool stressPending = true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    // The digraphs sh and ch are tested first and consume both letters. Their renderings never
    // take the stress mark.
    if ((c == 's' || c == 'c') && Follows(word, i, "h")) {
      out += c == 's' ? "ш"_cp : "ч"_cp;
      ++i;
      continue;
    }
    if (!IsLowerLatin(c)) {
      out += c;
      continue;
    }
    // A c before e, i or y gets the soft rendering instead of the table's. For "cat", the letters
    // give к, а and т, and the mark follows а, giving "ка\т".
    const auto rendering = c == 'c' && Follows(word, i, "eiy") ? "с"_cp : kRenderings[c - 'a'];
    out += rendering;
    if (stressPending && kStressableVowels.find(rendering[0]) != std::string_view::npos) {
      out += '\\';
      stressPending = false;
    }
  }
}

void AppendSpelling(std::string& out, std::string_view word) {
  for (char c : word) {
    // A code without a name adds nothing but the space.
    out += CharacterName(static_cast<unsigned char>(c));
    out += ' ';
  }
}

}  // namespace

std::string_view RenderContraction(std::string_view suffix) {
  for (const auto& contraction : kContractions)
    if (contraction.suffix == suffix) return contraction.text;
  return suffix;
}

std::string TransliterateLatin(std::string_view word) {
  std::string out;
  AppendTransliteration(out, word);
  return out;
}

std::string SpellLatin(std::string_view word) {
  std::string out;
  AppendSpelling(out, word);
  return out;
}

std::string LatinToWords(std::string_view line, const EnglishDictionary& english) {
  std::string out;
  out.reserve(line.size() * 2);
  std::string word;
  int capitals = 0;
  // Appends the open word's text and the suffix after it, and closes the word.
  const auto closeWord = [&](std::string_view suffix) {
    // Two or more capitals, as in "USA", spell the word letter by letter. "Hello" has one capital,
    // so it is looked up as "hello".
    if (capitals > 1) {
      AppendSpelling(out, word);
    } else if (const auto value = english.LookupEnglish(word); !value.empty()) {
      out += value;
    } else {
      AppendTransliteration(out, word);
    }
    out += RenderContraction(suffix);
    out += ' ';
    word.clear();
    capitals = 0;
  };
  for (std::size_t pos = 0; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (IsUpperLatin(c)) {
      word += static_cast<char>(c - 'A' + 'a');
      ++capitals;
    } else if (IsLowerLatin(c)) {
      word += c;
    } else if (word.empty()) {
      out += c;
    } else {
      std::string_view suffix;
      if (c == '\'') {
        const auto start = pos + 1;
        auto end = start;
        while (end < line.size() && IsLowerLatin(line[end])) ++end;
        suffix = line.substr(start, end - start);
        pos = end - 1;
      }
      closeWord(suffix);
      out += c;
    }
  }
  // A line that ends inside a word (only when no space was appended) keeps it.
  if (!word.empty()) closeWord({});
  return out;
}

}  // namespace zv
