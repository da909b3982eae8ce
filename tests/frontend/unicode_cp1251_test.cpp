#include "frontend/unicode_cp1251.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(UnicodeCp1251, RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");  // unassigned: the C1 control, as Windows maps it
}

TEST(UnicodeCp1251, MapsCharacterForCharacter) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  };
  const Case cases[] = {
      {"мова", "\xEC\xEE\xE2\xE0"},
      {"п\u02BCять", "\xEF'\xFF\xF2\xFC"},           // modifier apostrophe between letters
      {"п\u2019ять", "\xEF'\xFF\xF2\xFC"},           // typographic apostrophe between letters
      {"\u2019так\u2019", "\x92\xF2\xE0\xEA\x92"},   // quotes stay quotes
      {"x\u02BC ", "x  "},                           // no letter after: outside cp1251
      {"мо\u0301ва", "\xEC\xEE\\\xE2\xE0"},          // accent after a vowel: hand mark
      {"м\u0301", "\xEC "},                          // accent after a consonant
      {"ґ Ґ № …", "\xB4 \xA5 \xB9 \x85"},
      {"日本", "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
}

TEST(UnicodeCp1251, UserTextIsUtf8WhenValidElseCp1251) {
  EXPECT_TRUE(IsValidUtf8("мова"));
  EXPECT_FALSE(IsValidUtf8("\xEC\xEE\xE2\xE0"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
  EXPECT_EQ(DecodeUserText("мова"), "\xEC\xEE\xE2\xE0");
  EXPECT_EQ(DecodeUserText("\xEC\xEE\xE2\xE0"), "\xEC\xEE\xE2\xE0");
  EXPECT_EQ(DecodeUserText("\xEF\xBB\xBFмова"), "\xEC\xEE\xE2\xE0");
}

TEST(UnicodeCp1251, EachLineIsDecodedOnItsOwn) {
  struct Case {
    std::string bytes;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      // one cp1251 line among UTF-8 ones
      {"мова\n\xF1\xEB\xEE\xE2\xEE\r\nтак", "мова\nслово\r\nтак", u"мова\nслово\r\nтак"},
      {"ok\xFF\nтато", "okя\nтато", u"okя\nтато"},          // a stray byte spoils its line only
      {"\xEF\xBB\xBFмова\n\xEC", "мова\nм", u"мова\nм"},  // the mark goes, the last line has no break
      {"\n\n", "\n\n", u"\n\n"},
      {"", "", u""},
      {"я \xF0\x9F\x98\x80\n\x98", "я \xF0\x9F\x98\x80\n\xC2\x98", u"я \U0001F600\n\u0098"},  // two units; a lone byte
  };
  for (const auto& c : cases) {
    std::u16string utf16(c.bytes.size(), u'\0');
    utf16.resize(UserTextToUtf16(c.bytes, utf16.data()));
    EXPECT_TRUE(utf16 == c.utf16) << c.bytes;
    EXPECT_EQ(DecodeUserText(c.bytes), Utf8ToCp1251(c.utf8)) << c.bytes;
  }
}

}  // namespace
}  // namespace zv
