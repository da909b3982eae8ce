#include "tools/dict/arpabet_ukrainian.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv::dict {
namespace {

struct PhoneLetters {
  std::string_view phone;
  std::string_view letters;
};

constexpr PhoneLetters kConsonants[] = {
    {"b", "б"_cp},  {"ch", "ч"_cp},  {"d", "д"_cp},   {"dh", "з"_cp}, {"f", "ф"_cp}, {"g", "г"_cp},
    {"hh", "г"_cp}, {"jh", "дж"_cp}, {"k", "к"_cp},   {"l", "л"_cp},  {"m", "м"_cp}, {"n", "н"_cp},
    {"ng", "нг"_cp}, {"p", "п"_cp},  {"r", "р"_cp},   {"s", "с"_cp},  {"sh", "ш"_cp}, {"t", "т"_cp},
    {"th", "с"_cp}, {"v", "в"_cp},   {"w", "в"_cp},   {"z", "з"_cp},  {"zh", "ж"_cp},
};

// Vowels whose Ukrainian letters do not depend on the spelling.
constexpr PhoneLetters kVowels[] = {
    {"ae", "е"_cp}, {"ah", "а"_cp},  {"ao", "о"_cp}, {"aw", "ау"_cp}, {"ay", "ай"_cp}, {"eh", "е"_cp},
    {"ey", "ей"_cp}, {"iy", "і"_cp}, {"ow", "оу"_cp}, {"oy", "ой"_cp}, {"uh", "у"_cp}, {"uw", "у"_cp},
};
constexpr std::string_view kSpellingVowels[] = {"aa", "ax", "er", "ih"};

std::optional<std::string_view> Find(const auto& table, std::string_view phone) {
  for (const auto& entry : table)
    if (entry.phone == phone) return entry.letters;
  return std::nullopt;
}

bool IsVowelPhone(std::string_view phone) {
  return Find(kVowels, phone) ||
         std::find(std::begin(kSpellingVowels), std::end(kSpellingVowels), phone) != std::end(kSpellingVowels);
}

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The first letter of each run of vowel letters; "y" counts as a vowel
// unless it begins the word or stands before a vowel (yes, beyond).
std::vector<char> VowelGroups(std::string_view spelling, size_t& lastGroupStart) {
  std::vector<char> groups;
  bool inGroup = false;
  for (size_t i = 0; i < spelling.size(); ++i) {
    const char c = spelling[i];
    const bool vowel = IsVowelLetter(c) || (c == 'y' && i > 0 && !(i + 1 < spelling.size() && IsVowelLetter(spelling[i + 1])));
    if (vowel && !inGroup) {
      groups.push_back(c == 'y' ? 'i' : c);
      lastGroupStart = i;
    }
    inGroup = vowel;
  }
  return groups;
}

// The spelling's vowel letter for each syllable, when the syllables and the
// vowel groups pair off (a silent final "e", "es" or "ed" set aside).
std::vector<char> SyllableHints(std::string_view spelling, size_t syllables) {
  size_t lastStart = 0;
  std::vector<char> groups = VowelGroups(spelling, lastStart);
  if (groups.size() == syllables + 1 && groups.back() == 'e' && lastStart > 0 &&
      !IsVowelLetter(spelling[lastStart - 1])) {
    const std::string_view tail = spelling.substr(lastStart);
    if (tail == "e" || tail == "es" || tail == "ed") groups.pop_back();
  }
  if (groups.size() != syllables) return std::vector<char>(syllables, 0);
  return groups;
}

// Letters of a vowel phone whose sound English spells in several ways.
std::string_view SpelledVowel(std::string_view phone, char hint, bool stressed, bool atEdge, bool afterHush) {
  if (phone == "aa") return hint == 'o' ? "о"_cp : "а"_cp;
  if (phone == "ih") return atEdge ? "і"_cp : "и"_cp;
  if (phone == "er") {
    if (hint == 'o') return "ор"_cp;
    return !stressed && hint == 'a' ? "ар"_cp : "ер"_cp;
  }
  // ax, the reduced vowel: the spelling's vowel, read as Ukrainian would.
  switch (hint) {
    case 'a': case 'u': return "а"_cp;
    case 'e': return "е"_cp;
    case 'i': return afterHush ? "е"_cp : "и"_cp;  // -tion, -sion: нейшен, віжен
    case 'o': return "о"_cp;
    default: return atEdge ? "а"_cp : "е"_cp;
  }
}

// After "y": а е и і у become я є ї ї ю; о becomes йо.
std::string Iotated(std::string_view letters) {
  const std::string_view first = letters.substr(0, 1);
  std::string_view iotated = "й"_cp;
  if (first == "а"_cp) iotated = "я"_cp;
  if (first == "е"_cp) iotated = "є"_cp;
  if (first == "и"_cp || first == "і"_cp) iotated = "ї"_cp;
  if (first == "у"_cp) iotated = "ю"_cp;
  if (iotated == "й"_cp) return std::string(iotated) + std::string(letters);
  return std::string(iotated) + std::string(letters.substr(1));
}

struct Phone {
  std::string_view name;
  size_t syllable;
};

}  // namespace

std::string PronounceInUkrainian(const CmuEntry& entry, std::string_view spelling) {
  std::vector<Phone> phones;
  for (size_t s = 0; s < entry.syllables.size(); ++s)
    for (const auto& p : entry.syllables[s].phones) phones.push_back({p, s});
  const std::vector<char> hints = SyllableHints(spelling, entry.syllables.size());

  // One stress: the first vowel of a stressed syllable, else the first vowel.
  auto firstVowel = [&](auto accept) {
    for (size_t i = 0; i < phones.size(); ++i)
      if (IsVowelPhone(phones[i].name) && accept(entry.syllables[phones[i].syllable].stress)) return i;
    return phones.size();
  };
  size_t stressedPhone = firstVowel([](int stress) { return stress == 1; });
  if (stressedPhone == phones.size()) stressedPhone = firstVowel([](int stress) { return stress > 0; });
  if (stressedPhone == phones.size()) stressedPhone = firstVowel([](int) { return true; });

  std::string out;
  for (size_t i = 0; i < phones.size(); ++i) {
    const std::string_view name = phones[i].name;
    const bool last = i + 1 == phones.size();
    const std::string_view next = last ? std::string_view() : phones[i + 1].name;
    if (name == "y" && !last && IsVowelPhone(next)) continue;  // joins the vowel after it
    if (name == "ng" && (next == "k" || next == "g")) {
      out += "н"_cp;
      continue;
    }
    if (const auto consonant = Find(kConsonants, name)) {
      out += *consonant;
      continue;
    }
    if (name == "y") {
      out += "й"_cp;
      continue;
    }
    if (!IsVowelPhone(name)) continue;  // a phone of no known sound

    const bool stressed = i == stressedPhone;
    const bool afterY = i > 0 && phones[i - 1].name == "y";
    const size_t firstOfVowel = afterY ? i - 1 : i;
    const bool atEdge = firstOfVowel == 0 || last;
    const std::string_view before = i > 0 ? phones[i - 1].name : std::string_view();
    const bool afterHush = before == "sh" || before == "zh" || before == "ch" || before == "jh";
    const auto fixed = Find(kVowels, name);
    std::string letters(fixed ? *fixed
                              : SpelledVowel(name, hints[phones[i].syllable], stressed, atEdge, afterHush));
    if (afterY) {
      letters = Iotated(letters);
      // The apostrophe keeps a consonant before я є ї ю hard, as in "п'ю".
      const char prevLetter = out.empty() ? ' ' : out.back();
      const bool consonantBefore = !out.empty() && !InVowelSet(prevLetter) && prevLetter != "й"_cp[0] && prevLetter != "ь"_cp[0];
      if (consonantBefore && letters.substr(0, 1) != "й"_cp) out += '\'';
    }
    // The mark follows the first vowel letter ("йо\\", "а\\й").
    const size_t vowelEnd = InVowelSet(letters[0]) ? 1 : 2;
    out += letters.substr(0, vowelEnd);
    if (stressed) out += '\\';
    out += letters.substr(vowelEnd);
  }
  return out;
}

}  // namespace zv::dict
