#include "frontend/numbers.h"

#include <array>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv {
namespace {

constexpr std::size_t kLongestRun = 30;

constexpr std::array<std::string_view, 20> kUnits = {
    ""_cp,           "один"_cp,         "два"_cp,         "три"_cp,
    "чотири"_cp,     "п'ять"_cp,        "шість"_cp,       "сім"_cp,
    "вісім"_cp,      "дев'ять"_cp,      "десять"_cp,      "одинадцять"_cp,
    "дванадцять"_cp, "тринадцять"_cp,   "чотирнадцять"_cp, "п'ятнадцять"_cp,
    "шістнадцять"_cp, "сімнадцять"_cp,  "вісімнадцять"_cp, "дев'ятнадцять"_cp,
};

// Indexed by the tens digit; 0 and 1 are never used.
constexpr std::array<std::string_view, 10> kTens = {
    ""_cp,          ""_cp,         "двадцять"_cp,  "тридцять"_cp,   "сорок"_cp,
    "п'ятдесят"_cp, "шістдесят"_cp, "сімдесят"_cp, "вісімдесят"_cp, "дев'яносто"_cp,
};

constexpr std::array<std::string_view, 10> kHundreds = {
    ""_cp,       "сто"_cp,     "двісті"_cp,  "триста"_cp,   "чотириста"_cp,
    "п'ятсот"_cp, "шістсот"_cp, "сімсот"_cp, "вісімсот"_cp, "дев'ятсот"_cp,
};

struct ScaleWord {
  std::string_view singular, few, many;
};

// Indexed by the scale index; the thousands (1) have their own feminine words.
constexpr std::array<ScaleWord, 10> kScales = {{
    {},
    {"тисяча"_cp, "тисячі"_cp, "тисяч"_cp},
    {"мільйон"_cp, "мільйони"_cp, "мільйонів"_cp},
    {"мільярд"_cp, "мільярди"_cp, "мільярдів"_cp},
    {"трильйон"_cp, "трильйони"_cp, "трильйонів"_cp},
    {"квадрильйон"_cp, "квадрильйони"_cp, "квадрильйонів"_cp},
    {"квінтальйон"_cp, "квінтальйони"_cp, "квінтальйонів"_cp},
    {"секстальйон"_cp, "секстальйони"_cp, "секстальйонів"_cp},
    {"септальйон"_cp, "септальйони"_cp, "септальйонів"_cp},
    {"октальйон"_cp, "октальйони"_cp, "октальйонів"_cp},
}};

constexpr std::string_view kOneThousand = "одна"_cp;
constexpr std::string_view kTwoThousand = "дві"_cp;
constexpr std::string_view kZero = "нуль"_cp;
constexpr std::string_view kMany = "багато"_cp;

int DigitValue(char c) { return InDigitSet(c) ? c - '0' : 0; }

// Appends the words of a group of at most three digits. The rules of the
// reading let a later rule replace what an earlier one built; here the rule
// that wins is picked first, so nothing is built twice.
void AppendGroup(std::string& out, std::string_view group, int scale) {
  int value = 0;
  for (char c : group) value = value * 10 + DigitValue(c);
  const auto digits = group.size();
  if (value >= 100) {
    out += kHundreds[static_cast<std::size_t>(DigitValue(group[0]))];
    out += ' ';
    AppendGroup(out, group.substr(1), scale);
    return;
  }
  if (value >= 20 && digits >= 2) {
    // A three-digit group here starts with "0".
    const auto tens = group.substr(digits - 2);
    out += kTens[static_cast<std::size_t>(DigitValue(tens[0]))];
    out += ' ';
    AppendGroup(out, tens.substr(1), scale);
    return;
  }
  // The value is 0..19 from here on; 0 gives only the scale word.
  const bool feminine = scale == 1 && (value == 1 || value == 2);
  if (!feminine) out += kUnits[static_cast<std::size_t>(value)];
  if (scale < 1 || scale >= static_cast<int>(kScales.size())) return;
  const ScaleWord& words = kScales[static_cast<std::size_t>(scale)];
  if (value == 1) {
    if (scale == 1) out += kOneThousand;
    out += ' ';
    out += words.singular;
  } else {
    if (feminine) out += kTwoThousand;
    out += ' ';
    out += value >= 2 && value <= 4 ? words.few : words.many;
  }
}

void AppendNumber(std::string& out, std::string_view run) {
  if (run.size() > kLongestRun) {
    out += kMany;
    return;
  }
  if (run.find_first_not_of('0') == std::string_view::npos) {
    out += kZero;
    return;
  }
  std::size_t groupSize = run.size() % 3 == 0 ? 3 : run.size() % 3;
  int scale = static_cast<int>((run.size() - 1) / 3);
  for (std::size_t pos = 0; pos < run.size(); pos += groupSize, groupSize = 3, --scale) {
    const auto group = run.substr(pos, groupSize);
    if (group.find_first_not_of('0') == std::string_view::npos) continue;
    AppendGroup(out, group, scale);
    out += ' ';
  }
}

}  // namespace

std::string GroupToWords(std::string_view group, int scale) {
  std::string out;
  // Only three digits make a group; a longer argument keeps its last three.
  AppendGroup(out, group.substr(group.size() > 3 ? group.size() - 3 : 0), scale);
  return out;
}

std::string NumberToWords(std::string_view run) {
  std::string out;
  AppendNumber(out, run);
  return out;
}

std::string NumbersToWords(std::string_view line) {
  std::string out;
  out.reserve(line.size() * 4);
  for (std::size_t pos = 0; pos < line.size();) {
    if (!InDigitSet(line[pos])) {
      out += line[pos++];
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && InDigitSet(line[pos])) ++pos;
    out += ' ';
    AppendNumber(out, line.substr(start, pos - start));
  }
  return out;
}

}  // namespace zv
