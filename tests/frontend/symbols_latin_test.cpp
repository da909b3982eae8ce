/*
 * Checks the text passes that feed the number reader. SymbolsToWords names initials and replaces
 * symbols such as % and №. CharacterName and InitialName read the name tables. The Latin helpers
 * transliterate, spell or look up English words through an EnglishDictionary. One test chains
 * SymbolsToWords into NumbersToWords, which shows that symbol words sit next to the digits where
 * the number pass adds the spaces.
 */
#include <gtest/gtest.h>

#include "frontend/english_dictionary.h"
#include "frontend/latin.h"
#include "frontend/name_tables.h"
#include "frontend/numbers.h"
#include "frontend/symbols.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

struct Case {
  const char* input;
  const char* expected;  // both UTF-8
};

TEST(SymbolsToWords, NamesInitialsAndReplacesSymbols) {
  // A symbol is replaced only when a byte follows it, so a trailing % stays. A capital before a
  // dot is named as an initial only when it has an initial name, so in СРСР only the last letter
  // is named. Capitals without dots are left alone.
  const Case cases[] = {
      {"", ""},
      {"Т", "Т"},
      {"Т.Г. Текст ", "те\\.ге\\. Текст "},
      {"5% ", "5відсотків "},
      {"№5 ", "номер5 "},
      {"2+2=4 ", "2плюс2дорівнює4 "},
      {"3*4/2 ", "3помножити на4ділити на2 "},
      {"Я. ", "я\\. "},
      {"СРСР. ", "СРСе\\р. "},
      {"Й.Ї.Є.І. ", "и\\й.ї\\.є\\.і\\. "},
      {"США ", "США "},
      {"Ґ.Ь.т. ", "Ґ.Ь.т. "},  // no initial names
      {"5%", "5%"},          // the last byte is copied as it is
  };
  for (const auto& c : cases) EXPECT_EQ(SymbolsToWords(Cp(c.input)), Cp(c.expected)) << c.input;
}

TEST(SymbolsToWords, FeedsNumbersToWords) {
  // % becomes відсотків right after the 5, and the number pass then puts spaces around п'ять.
  EXPECT_EQ(NumbersToWords(SymbolsToWords(Cp("5% "))), Cp(" п'ять відсотків "));
  EXPECT_EQ(NumbersToWords(SymbolsToWords(Cp("№5 "))), Cp("номер п'ять  "));
}

TEST(NameTables, HoldEveryNamedCodeAndNothingElse) {
  int named = 0;
  for (int code = 0; code < 256; ++code) named += !CharacterName(static_cast<unsigned char>(code)).empty();
  // Exactly 169 of the 256 codes have a name. Code 31 and Ґ at 165 have none, so a table shifted
  // by one entry would fail these spot checks.
  EXPECT_EQ(named, 169);
  EXPECT_EQ(CharacterName(31), "");
  EXPECT_EQ(CharacterName(32), Cp("прОб"));
  EXPECT_EQ(CharacterName(44), Cp("кОма"));
  EXPECT_EQ(CharacterName(165), "");  // Ґ
  EXPECT_EQ(CharacterName(185), Cp("нОмер"));
  EXPECT_EQ(CharacterName(220), Cp("м'Яг"));
  EXPECT_EQ(CharacterName(255), Cp("я"));
  // Only some capitals have an initial name: the soft sign and Latin letters get an empty string.
  EXPECT_EQ(InitialName(Cp("Н")[0]), Cp("е\\н"));
  EXPECT_EQ(InitialName(Cp("Ь")[0]), "");
  EXPECT_EQ(InitialName('A'), "");
}

TEST(TransliterateLatin, RendersLettersAndStressesTheFirstVowel) {
  // The stress mark goes after the first vowel. c reads as с before e, i and y and as к otherwise,
  // so cycle gives сі\кле. A word without a vowel, like tv, gets no mark.
  const Case cases[] = {
      {"hello", "ге\\лло"}, {"city", "сі\\ті"}, {"ship", "ші\\п"},   {"check", "че\\кк"},
      {"cat", "ка\\т"},     {"ice", "і\\се"},   {"cycle", "сі\\кле"}, {"tv", "тв"},
      {"jazz", "джа\\зз"},  {"box", "бо\\кс"},  {"quiz", "ку\\із"},  {"wash", "ва\\ш"},
      {"c", "к"},           {"s", "с"},         {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TransliterateLatin(c.input), Cp(c.expected)) << c.input;
}

TEST(SpellLatin, NamesEachLetter) {
  EXPECT_EQ(SpellLatin("usa"), Cp("ю ес ей "));
  EXPECT_EQ(SpellLatin("wz"), Cp("дабл зет "));
}

TEST(RenderContraction, ListedSuffixesOnly) {
  // Only the listed suffixes are rendered, and anything else, such as clock, comes back unchanged.
  const Case cases[] = {
      {"s", "с"}, {"t", "т"}, {"m", "м"}, {"d", "д"}, {"ll", "л"}, {"re", "а\\"}, {"ve", "в"},
      {"clock", "clock"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderContraction(c.input), Cp(c.expected)) << c.input;
}

class LatinToWordsTest : public ::testing::Test {
 protected:
  // The dictionary has four lines, so only good and the can be found: a and zzz sit on the first
  // and last lines.
  void SetUp() override { english_.LoadFromText(Cp("a а\ngood гу\\д\nthe зе\\\nzzz ззз\n")); }
  std::string Latin(const char* utf8) const { return LatinToWords(Cp(utf8), english_); }
  EnglishDictionary english_;
};

TEST_F(LatinToWordsTest, SpellsLooksUpOrTransliterates) {
  // A word with two capitals or more is spelled letter by letter. Any other Latin word is looked
  // up and, failing that, transliterated. An apostrophe followed by a lower-case suffix makes a
  // contraction. Cyrillic letters and digits pass through, and a digit splits a Latin word in two.
  const Case cases[] = {
      {"USA ", "ю ес ей   "},
      {"США ", "США "},
      {"Hello ", "ге\\лло  "},
      {"it's ", "і\\тс ' "},
      {"o'clock ", "о\\clock ' "},
      {"we'll we're we've I'm ", "ве\\л ' ве\\а\\ ' ве\\в ' і\\м ' "},
      {"Good, the Good ", "гу\\д , зе\\  гу\\д  "},
      {"GOod ", "джі оу оу ді   "},  // two capitals: spelled
      {"a zzz ", "а\\  ззз  "},    // the first and last lines are never matched
      {"x'Y ", "кс 'і\\  "},         // no lower-case suffix: a new word
      {"Київ2024 ", "Київ2024 "},
      {"ab1cd ", "а\\б 1кд  "},
      {"tail", "та\\іл "},           // a word open at the end still closes
  };
  for (const auto& c : cases) EXPECT_EQ(Latin(c.input), Cp(c.expected)) << c.input;
}

TEST(LatinToWords, WithoutDictionaryTransliterates) {
  const EnglishDictionary empty;
  // With nothing loaded, good is transliterated letter by letter instead of read from the
  // dictionary.
  EXPECT_EQ(LatinToWords("good ", empty), Cp("го\\од  "));
}

}  // namespace
}  // namespace zv
