/*
 * Pins the spoken texts of the echo helpers: KeyEcho for named keys and F1 to F12, CharacterEcho
 * for a typed character under a keyboard layout, LayoutEcho for the layout itself, and HintEcho
 * for hint text. Each returns cp1251, which is converted to UTF-8 here for comparison. An empty
 * result means the helper has nothing to say.
 */
#include "frontend/echo_texts.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::Utf;

TEST(KeyEcho, NamesTheKeysOfTheTableAndTheFunctionKeys) {
  // Keys outside the table give an empty string, including keys that another echo speaks.
  const std::pair<int, const char*> cases[] = {
      {9, "тАб"},        {17, "кОнтрол"},    {18, "Олт"},      {19, "пАуза"},   {20, "кАпс лОк"},
      {33, "пейдж Ап"}, {34, "пЕйдж дАун"}, {35, "Енд"},      {36, "гОум"},    {37, "влІво"},
      {38, "вгОру"},    {39, "впрАво"},     {40, "внИз"},     {45, "інсьОрт"}, {46, "делІт"},
      // Keys the key-press echo speaks, or nobody.
      {16, ""}, {13, ""}, {27, ""}, {8, ""}, {65, ""}, {48, ""}, {111, ""}, {124, ""}, {0, ""},
  };
  for (const auto& [key, spoken] : cases) EXPECT_EQ(Utf(KeyEcho(key)), spoken) << key;
}

TEST(KeyEcho, SaysEfAndTheFunctionKeysNumberInWords) {
  const char* const spoken[] = {
      "Еф один ", "Еф два ", "Еф три ", "Еф чотири ",
      "Еф п'ять ", "Еф шість ", "Еф сім ", "Еф вісім ",
      "Еф дев'ять ", "Еф десять ", "Еф одинадцять ", "Еф дванадцять ",
  };
  // Function keys are codes 112 to 123, that is 111 plus the key's number, and each text ends in a
  // space.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Utf(KeyEcho(111 + n)), spoken[n - 1]) << "F" << n;
  EXPECT_EQ(Utf(KeyEcho(kEchoSwitchKey)), spoken[7]) << "the echo switch is F8";
}

TEST(CharacterEcho, NamesCharactersControlsAndRussianLetters) {
  struct Case {
    unsigned char character;
    uint32_t layout;
    const char* spoken;
  };
  const unsigned char a = 0xE0, A = 0xC0, e = 0xE5, E = 0xC5, i = 0xE8, I = 0xC8, ge = 0xB4, quote = 0xAB;
  // Under the Russian layout the keys for е, Е, и and И are spoken as є, Є, і and І. Other layouts
  // keep the letter, and unnamed control characters, the quote and ґ give nothing.
  const Case cases[] = {
      {a, kLayoutUkrainian, "а"},   {A, kLayoutUkrainian, "А"},     {'1', kLayoutEnglish, "одИн"},
      {' ', kLayoutUkrainian, "прОб"}, {13, kLayoutUkrainian, "Ентер"}, {8, kLayoutUkrainian, "забІй"},
      {9, kLayoutEnglish, "тАб"},   {27, 0, "іскЕйп"},             {quote, kLayoutUkrainian, ""},
      {ge, kLayoutUkrainian, ""},   {1, kLayoutUkrainian, ""},      {31, kLayoutRussian, ""},
      {'w', kLayoutEnglish, "дабл"},
      // The Russian layout puts its letters where the Ukrainian ones are.
      {e, kLayoutRussian, "є"},     {E, kLayoutRussian, "Є"},       {i, kLayoutRussian, "і"},
      {I, kLayoutRussian, "І"},     {a, kLayoutRussian, "а"},
      {e, kLayoutUkrainian, "е"},   {I, kLayoutUkrainian, "И"},     {e, 0, "е"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf(CharacterEcho(c.character, c.layout)), c.spoken) << int(c.character) << " " << c.layout;
  }
}

TEST(LayoutEcho, NamesTheThreeLayoutsOnly) {
  // Only these three values are named; any other layout, zero included, is silent.
  EXPECT_EQ(Utf(LayoutEcho(0x04090409)), "лАт");
  EXPECT_EQ(Utf(LayoutEcho(0x04190419)), "рОс");
  EXPECT_EQ(Utf(LayoutEcho(0x04220422)), "Укр");
  EXPECT_EQ(LayoutEcho(0x04070407), "");
  EXPECT_EQ(LayoutEcho(0), "");
}

TEST(HintEcho, TurnsNumbersIntoWords) {
  EXPECT_EQ(Utf(HintEcho(Cp("відкрИти"))), "відкрИти");
  // A number is spelled out with a space on each side; text without digits passes through
  // unchanged.
  EXPECT_EQ(Utf(HintEcho("5")), " п'ять ");
  EXPECT_EQ(HintEcho(""), "");
}

}  // namespace
}  // namespace zv
