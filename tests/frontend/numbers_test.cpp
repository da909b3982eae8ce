/*
 * Checks the Ukrainian reading of digits. NumberToWords reads a digit run in groups of three and
 * gives each scale word its one, few or many form. GroupToWords reads one group with a given scale
 * index. NumbersToWords replaces each digit run inside a text. Expected readings are written in
 * UTF-8 with underscores for spaces, and Spaces turns them into the compared form.
 */
#include "frontend/numbers.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

struct Case {
  std::string input;
  const char* expected;  // UTF-8; "_" stands for one space
};

// Underscores become spaces here, so the table shows every space the reader emits, doubled and
// trailing ones included.
std::string Spaces(const char* utf8) {
  std::string text = utf8;
  for (auto& c : text)
    if (c == '_') c = ' ';
  return Cp(text);
}

TEST(NumberToWords, ReadsRunsByGroupsWithScaleWordForms) {
  // With thousands, 1 takes the feminine singular form, 2 to 4 take the few-form, and 5 and up as
  // well as 11 to 19 take the many-form. A zero tens or units digit leaves an extra space, as in
  // 100 and 120. Leading zeros are dropped. Twenty-eight digits reach the octal scale word, and 31
  // digits give one word instead of groups.
  const Case cases[] = {
      {"0", "нуль"},
      {"000", "нуль"},
      {"0000000000", "нуль"},
      {"5", "п'ять_"},
      {"11", "одинадцять_"},
      {"19", "дев'ятнадцять_"},
      {"21", "двадцять_один_"},
      {"100", "сто__"},
      {"101", "сто_один_"},
      {"120", "сто_двадцять__"},
      {"999", "дев'ятсот_дев'яносто_дев'ять_"},
      {"1000", "одна_тисяча_"},
      {"2000", "дві_тисячі_"},
      {"4000", "чотири_тисячі_"},
      {"5000", "п'ять_тисяч_"},
      {"11000", "одинадцять_тисяч_"},
      {"21000", "двадцять_одна_тисяча_"},
      {"22000", "двадцять_дві_тисячі_"},
      {"100000", "сто__тисяч_"},
      {"1000000", "один_мільйон_"},
      {"2000000", "два_мільйони_"},
      {"5000000", "п'ять_мільйонів_"},
      {"101000000", "сто_один_мільйон_"},
      {"1002003", "один_мільйон_дві_тисячі_три_"},
      {"1000000000", "один_мільярд_"},
      {"0123", "сто_двадцять_три_"},
      {"044", "сорок_чотири_"},
      {"1012", "одна_тисяча_дванадцять_"},
      {"1000025", "один_мільйон_двадцять_п'ять_"},
      {"1" + std::string(27, '0'), "один_октальйон_"},
      {std::string(31, '1'), "багато"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToWords(c.input), Spaces(c.expected)) << c.input;
}

TEST(NumberToWords, ThirtyNinesAreReadInFullWithEveryManyForm) {
  const std::string group = "дев'ятсот_дев'яносто_дев'ять_";
  std::string expected;
  for (const char* scale : {"октальйонів", "септальйонів", "секстальйонів", "квінтальйонів",
                            "квадрильйонів", "трильйонів", "мільярдів", "мільйонів", "тисяч"})
    expected += group + scale + "_";
  expected += group;
  // Thirty nines make ten full groups, so each of the nine scale words appears in its many-form,
  // highest first, and the last group has no scale word.
  EXPECT_EQ(NumberToWords(std::string(30, '9')), Spaces(expected.c_str()));
}

// The second argument picks the scale: 0 none, 1 thousands, 2 millions and so on. An all-zero
// group keeps only a space and the scale word in its many-form.
TEST(GroupToWords, RecursiveZeroLeavesOnlyTheScaleWord) {
  EXPECT_EQ(GroupToWords("0", 0), "");
  EXPECT_EQ(GroupToWords("00", 1), Spaces("_тисяч"));
  EXPECT_EQ(GroupToWords("0", 2), Spaces("_мільйонів"));
  EXPECT_EQ(GroupToWords("20", 1), Spaces("двадцять__тисяч"));
  EXPECT_EQ(GroupToWords("3", 3), Spaces("три_мільярди"));
  EXPECT_EQ(GroupToWords("012", 4), Spaces("дванадцять_трильйонів"));
  EXPECT_EQ(GroupToWords("001", 5), Spaces("один_квадрильйон"));
}

// Each run becomes a space plus its words, and all other characters, line breaks included, stay in
// place. A lone 0 reads as нуль with no trailing space, so it joins the letters after it.
TEST(NumbersToWords, ReplacesEveryRunWithASpaceAndItsWords) {
  const Case cases[] = {
      {"", ""},
      {"без цифр", "без_цифр"},
      {"У 2003 році", "У__дві_тисячі_три__році"},
      {"5кг", "_п'ять_кг"},
      {"-5", "-_п'ять_"},
      {"3.5", "_три_._п'ять_"},
      {"0кг", "_нулькг"},
      {"1\r\n2", "_один_\r\n_два_"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumbersToWords(Cp(c.input)), Spaces(c.expected)) << c.input;
}

}  // namespace
}  // namespace zv
