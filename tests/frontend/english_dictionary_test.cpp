/*
 * Checks the English dictionary: loading EUtDic.txt from a data folder or from text, counting its
 * lines and looking up a word's rendering. The assertions fix the search rules. The first and last
 * lines are never matched. A one- or two-line dictionary matches only its first line. Lines past
 * kCapacity are dropped. A line with no value or no space gives an empty result.
 */
#include "frontend/english_dictionary.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::TempDir;

TEST(EnglishDictionary, LoadsTheFileOfTheDataFolder) {
  TempDir data;
  data.Write("EUtDic.txt", Cp("apple е\\пл\r\nbook бу\\к\r\ncat ке\\т\r\nzoo зу\\"));
  EnglishDictionary english;
  // Four lines are counted, so the last line still makes a line although no line break ends it.
  EXPECT_EQ(english.Load(data.path()), 4);
  EXPECT_EQ(english.LookupEnglish("book"), Cp("бу\\к"));
  EXPECT_EQ(english.LookupEnglish("cat"), Cp("ке\\т"));
}

TEST(EnglishDictionary, MissingFileLeavesItEmpty) {
  TempDir data;
  EnglishDictionary english;
  english.LoadFromText("a b\n");
  // The earlier text must not survive a failed Load: the count drops to 0 and the old key is gone.
  EXPECT_EQ(english.Load(data.path()), 0);
  EXPECT_EQ(english.LineCount(), 0);
  EXPECT_EQ(english.LookupEnglish("a"), "");
}

TEST(EnglishDictionary, FirstAndLastLinesBoundTheSearch) {
  EnglishDictionary english;
  english.LoadFromText("a 1\r\nb 2\r\nc 3\r\nd 4\r\ne 5\r\n");
  EXPECT_EQ(english.LineCount(), 5);
  // With five lines, a and e sit on the bounds and are reported as absent, while b to d are found.
  EXPECT_EQ(english.LookupEnglish("a"), "");
  EXPECT_EQ(english.LookupEnglish("e"), "");
  for (const char* key : {"b", "c", "d"}) EXPECT_FALSE(english.LookupEnglish(key).empty()) << key;
  // bb sorts between b and c, 0 before a, and z after e, so each probes a gap or an end of the
  // search.
  EXPECT_EQ(english.LookupEnglish("bb"), "");
  EXPECT_EQ(english.LookupEnglish("0"), "");
  EXPECT_EQ(english.LookupEnglish("z"), "");
}

TEST(EnglishDictionary, OneOrTwoLinesMatchOnlyTheFirst) {
  EnglishDictionary english;
  english.LoadFromText("ab 1");
  EXPECT_EQ(english.LookupEnglish("ab"), "1");
  EXPECT_EQ(english.LookupEnglish("a"), "");
  english.LoadFromText("ab 1\ncd 2\n");
  EXPECT_EQ(english.LineCount(), 2);
  EXPECT_EQ(english.LookupEnglish("ab"), "1");
  EXPECT_EQ(english.LookupEnglish("cd"), "");
}

TEST(EnglishDictionary, OddLines) {
  EnglishDictionary english;
  // An empty value, a line without a space, a value with spaces, a lone LF, a blank line.
  english.LoadFromText("a 0\r\nbe \r\nbee\r\ncar two words\nd\r\n\r\nzz 9");
  // Seven lines: the bare LF ends the car line, and the blank line between two CRLFs counts as a
  // line of its own.
  EXPECT_EQ(english.LineCount(), 7);
  EXPECT_EQ(english.LookupEnglish("be"), "");
  EXPECT_EQ(english.LookupEnglish("bee"), "");
  // Only the first space splits the key from the value, so the value keeps its inner space.
  EXPECT_EQ(english.LookupEnglish("car"), "two words");
  EXPECT_EQ(english.LookupEnglish(""), "");
}

TEST(EnglishDictionary, KeepsTheFirstLinesUpToTheCapacity) {
  std::string text;
  // Starting the numbers at 1000000 gives every key seven digits, so the keys sort as text in the
  // same order as the numbers and the search can work on them.
  for (int i = 0; i < EnglishDictionary::kCapacity + 5; ++i) {
    text += 'w';
    text += std::to_string(1000000 + i);
    text += " v\r\n";
  }
  EnglishDictionary english;
  EXPECT_EQ(english.LoadFromText(text), EnglishDictionary::kCapacity);
  // The last kept line is never matched, so the line before it is the last one that can be found.
  EXPECT_EQ(english.LookupEnglish("w1109998"), "v");  // next to the last kept line
  EXPECT_EQ(english.LookupEnglish("w1110000"), "");   // the first line past the capacity
}

}  // namespace
}  // namespace zv
