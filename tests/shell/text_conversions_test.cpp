#include "shell/text_conversions.h"

#include <gtest/gtest.h>

#include "shell/editor_text.h"
#include "tests/shell/window_fixture.h"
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

// Dos->Win of the bytes 0x80..0xFF of code page 866, in order: the letters
// move to their cp1251 places, Є є Ї ї too; pseudographics, Ё ё and the rest stay.
constexpr unsigned char kDosToWinHigh[128] = {
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,  // 0x80
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,  // 0x90
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,  // 0xA0
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,  // 0xB0
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,  // 0xC0
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,  // 0xD0
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,  // 0xE0
    0xF0, 0xF1, 0xAA, 0xBA, 0xAF, 0xBF, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,  // 0xF0
};

std::string HighBytes() {
  std::string s;
  for (int b = 0x80; b <= 0xFF; ++b) s.push_back(static_cast<char>(b));
  return s;
}

std::string HighBytesConverted() { return std::string(std::begin(kDosToWinHigh), std::end(kDosToWinHigh)); }

TEST(DosToWin, MapsEveryHighByte) { EXPECT_EQ(DosToWin(HighBytes()), HighBytesConverted()); }

// The window's road: the DOS file opens as cp1251 text (0xA0 "а" is a
// no-break space there, 0x98 "Ш" unassigned) and must come through whole.
using DosToWinWindowTest = test::WindowTest;

TEST_F(DosToWinWindowTest, ConvertsEveryHighByteOfAnOpenedDosFile) {
  data.Write("dos.txt", HighBytes() + "\r\n" + HighBytes());
  Start();
  dialogs->opens.push_back(OpenChoice{File("dos.txt"), 1});
  form->openmClick();
  form->Dos1Click();
  QTextEdit* editor = Part<QTextEdit>(form, "RE1");
  EXPECT_EQ(SnapshotOf(EditorPlainText(*editor)), HighBytesConverted() + "\r\n" + HighBytesConverted());
  // Esc puts back the DOS text with every byte.
  EXPECT_EQ(form->textSnapshot(), HighBytes() + "\r\n" + HighBytes());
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
