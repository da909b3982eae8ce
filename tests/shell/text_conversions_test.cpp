#include "shell/text_conversions.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(DosToWin, MapsEveryRowOfTheTable) {
  struct Case {
    int in, out;
  };
  const Case cases[] = {{0x80, 0xC0}, {0x8F, 0xCF}, {0x9F, 0xDF}, {0xA0, 0xE0}, {0xAF, 0xEF}, {0xE0, 0xF0},
                        {0xEF, 0xFF}, {0xF2, 0xAA}, {0xF3, 0xBA}, {0xF4, 0xAF}, {0xF5, 0xBF}, {'I', 0xB2},
                        {'i', 0xB3},  {0xB0, 0xB0}, {0xDF, 0xDF}, {0xF0, 0xF0}, {0xF1, 0xF1}, {0xF6, 0xF6},
                        {0xFF, 0xFF}, {'a', 'a'},   {'\r', '\r'}, {'\n', '\n'}, {0x00, 0x00}};
  for (const auto& c : cases) EXPECT_EQ(DosToWin(Bytes({c.in})), Bytes({c.out})) << std::hex << c.in;
}

TEST(DosToWin, RewritesTextAlreadyInCp1251AndKeepsTheLength) {
  // cp866 "Привіт" is 8F E0 A8 A2 69 E2; its cp1251 form changes again.
  EXPECT_EQ(DosToWin(Bytes({0x8F, 0xE0, 0xA8, 0xA2, 0x69, 0xE2})), Cp("Привіт"));
  const std::string win = Cp("абвптуфхрАЯ Is");
  EXPECT_EQ(DosToWin(win), Cp("рстяЄєЇїрАЯ Іs"));
  EXPECT_NE(DosToWin(DosToWin(win)), DosToWin(win));
  EXPECT_EQ(DosToWin("").size(), 0u);
}

TEST(StripTags, DropsMarkupAndKeepsTheTextBetween) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"<b>слово</b>", "слово"},
      {"a<br>\nb", "a\nb"},
      {"&amp; &lt;", "&amp; &lt;"},
      {"x<a <b> c>y", "xy"},        // nested: the depth counts
      {"one>two<three", "one<three"},  // a stray ">": dropped up to the next "<", which stays
      {"a>b>c<d<e>f", "a<e"},
      {"<unclosed", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripTags(c.in), c.out) << c.in;
}

TEST(DisplayedLinesToText, EndsEveryLineWithCrLfAndDropsAnEmptyLastLine) {
  EXPECT_EQ(DisplayedLinesToText({}), "");
  EXPECT_EQ(DisplayedLinesToText({""}), "");
  EXPECT_EQ(DisplayedLinesToText({"one "}), "one \r\n");
  EXPECT_EQ(DisplayedLinesToText({"one ", "two", ""}), "one \r\ntwo\r\n");
  EXPECT_EQ(DisplayedLinesToText({"", "", "x"}), "\r\n\r\nx\r\n");
  EXPECT_EQ(DisplayedLinesToText({"a", "", ""}), "a\r\n\r\n");
}

}  // namespace
}  // namespace zv
