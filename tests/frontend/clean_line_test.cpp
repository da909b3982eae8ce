/*
 * Tables what CleanLine does to a cp1251 line. It lower-cases letters, reads ґ as г, and turns a
 * backquote, or a right quote between letters, into an apostrophe. It turns dashes into commas and
 * drops the space before punctuation and repeated spaces. It drops Russian-only letters and
 * replaces other Latin letters and digits with one space.
 */
#include "frontend/clean_line.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

TEST(CleanLine, ReducesTheLineToTheSpokenAlphabet) {
  struct Case {
    std::string input;     // cp1251
    std::string expected;  // cp1251
  };
  const Case cases[] = {
      {"", ""},
      {Cp(" п'ять відсотків "), Cp(". п'ять відсотків ")},
      {Cp("5 років"), Cp(". років")},
      {Cp("Привіт, Світе!"), Cp("привіт, світе!")},
      {Cp("так , ні"), Cp("так, ні")},
      {Cp("так ... ні\r"), Cp("так... ні\r")},
      {Cp("слово - слово"), Cp("слово, слово")},
      {Cp("слово — слово"), Cp("слово, слово")},
      {Cp("слово – слово"), Cp("слово, слово")},
      {Cp("мА`ма"), Cp("ма'ма")},
      {Cp("ма\\ма"), Cp("ма\\ма")},
      {Cp("Ґанок ґедзь"), Cp("ганок гедзь")},  // ґ is read as the nearest sound, г
      {Cp("п") + "\x92" + Cp("ять"), Cp("п'ять")},
      {"\x92" + Cp("так") + "\x92 " + Cp("п") + "\x92", Cp("так п ")},  // a quote, not between letters
      {Cp("«Так»"), Cp("так ")},
      {Cp("Ёлка"), Cp("лка")},
      {Cp("сыр эх ъ"), Cp("с р х ")},
      {Cp("раз\tдва  три"), Cp("раз два три")},
      {Cp("I i І і Ї ї Є є"), Cp("і і і і ї ї є є")},
      {Cp("ЮЯЬЩАьюя"), Cp("юяьщаьюя")},
      {Cp("Ibc, x2y"), Cp("і , ")},  // other Latin letters and digits leave one space
      {"(\x85)", "(\x85)"},
  };
  // A failure prints the input converted back to UTF-8 so the case can be read.
  for (const auto& c : cases) EXPECT_EQ(CleanLine(c.input), c.expected) << test::Utf(c.input);
}

}  // namespace
}  // namespace zv
