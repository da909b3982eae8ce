/*
 * Checks the English dictionary build. ParseCmuLine reads one parenthesised pronunciation entry
 * into a word and syllables. PronounceInUkrainian spells those syllables in Ukrainian letters with
 * "\" after the stressed vowel. BuildEnglishDictionary sorts the keys, writes cp1251 text between
 * two bound lines and counts what it skips. The frontend's EnglishDictionary then loads that text
 * back, which confirms the format.
 */
#include "tools/dict/english_compile.h"

#include <gtest/gtest.h>

#include "frontend/english_dictionary.h"
#include "tests/support/text.h"
#include "tools/dict/arpabet_ukrainian.h"
#include "tools/dict/cmudict.h"

namespace zv::dict {
namespace {

using test::Cp;

// Phones keep their order within a syllable, and the number after a syllable is its stress.
TEST(ParseCmuLine, ReadsWordAndSyllables) {
  const auto e = ParseCmuLine("(\"hello\" nil (((hh ax) 0) ((l ow) 1)))");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->word, "hello");
  ASSERT_EQ(e->syllables.size(), 2u);
  EXPECT_EQ(e->syllables[0].phones, (std::vector<std::string>{"hh", "ax"}));
  EXPECT_EQ(e->syllables[1].stress, 1);
  // Rejected inputs: a bare header line, no syllable list, unbalanced parentheses, a stress that
  // is not a number, and an empty word.
  for (const char* bad : {"MNCL", "(\"x\" nil)", "(\"x\" nil (((a) 1)", "(\"x\" nil (((a) one)))", "(\"\" nil (((a) 1)))"})
    EXPECT_FALSE(ParseCmuLine(bad)) << bad;
}

// The mark follows the vowel of the first stressed syllable. With no stressed syllable it follows
// the first vowel, and a form with no vowel, like "гм", gets no mark.
TEST(PronounceInUkrainian, SoundsLikeEnglishInUkrainianLetters) {
  struct Case {
    const char* line;
    const char* ukrainian;
  };
  const Case cases[] = {
      {"(\"hello\" nil (((hh ax) 0) ((l ow) 1)))", "гело\\у"},
      {"(\"computer\" nil (((k ax m) 0) ((p y uw) 1) ((t er) 0)))", "комп'ю\\тер"},   // y after a consonant
      {"(\"problem\" nil (((p r aa) 1) ((b l ax m) 0)))", "про\\блем"},             // spelled o, spelled e
      {"(\"yes\" nil (((y eh s) 1)))", "є\\с"},
      {"(\"york\" nil (((y ao r k) 1)))", "йо\\рк"},                               // the mark after the vowel
      {"(\"the\" nil (((dh ax) 0)))", "зе\\"},                                     // no stress: the first vowel
      {"(\"make\" nil (((m ey k) 1)))", "ме\\йк"},                                 // silent e
      {"(\"nation\" nil (((n ey) 1) ((sh ax n) 0)))", "не\\йшен"},
      {"(\"think\" nil (((th ih ng k) 1)))", "си\\нк"},
      {"(\"it\" nil (((ih t) 1)))", "і\\т"},
      {"(\"world\" nil (((w er l d) 1)))", "во\\рлд"},
      {"(\"abbreviate\" nil (((ax) 0) ((b r iy) 1) ((v iy) 0) ((ey t) 1)))", "абрі\\віейт"},  // first stress only
      {"(\"hmm\" nil (((hh m) 1)))", "гм"},
  };
  for (const auto& c : cases) {
    const auto entry = ParseCmuLine(c.line);
    ASSERT_TRUE(entry) << c.line;
    EXPECT_EQ(PronounceInUkrainian(*entry, entry->word), Cp(c.ukrainian)) << c.line;
  }
}

// Expected outcomes: "MNCL" is skipped, the second "a" counts as repeated, "o'clock" is not a
// word, and the unfinished last entry is unreadable. "Zulu" is stored lowercased.
constexpr const char* kFixture =
    "MNCL\n"
    "(\"the\" nil (((dh ax) 0)))\n"
    "(\"a\" dt (((ax) 0)))\n"
    "(\"a\" n (((ey) 1)))\n"
    "(\"ab\" nil (((ae b) 1)))\n"
    "(\"Zulu\" n (((z uw) 1) ((l uw) 0)))\n"
    "(\"o'clock\" nil (((ax) 0) ((k l aa k) 1)))\n"
    "(\"b\" nil (((b iy) 1)))\n"
    "(\"broken\" nil (((b r\n";

// The text starts with the bound "0 -" and ends with "~ -", and each line ends in "\r\n". Loading
// gives 5 words + 2 bounds = 7 lines. "a" keeps the pronunciation of its first entry.
TEST(BuildEnglishDictionary, WritesSortedKeysBetweenBoundsInCp1251) {
  const EnglishResult r = BuildEnglishDictionary(kFixture);
  EXPECT_EQ(r.text, Cp("0 -\r\na а\\\r\nab е\\б\r\nb бі\\\r\nthe зе\\\r\nzulu зу\\лу\r\n~ -\r\n"));
  EXPECT_EQ(r.words, 5);
  EXPECT_EQ(r.repeated, 1);
  EXPECT_EQ(r.notWords, 1);
  EXPECT_EQ(r.unreadable, 1);
  EXPECT_EQ(r.dropped, 0);

  EnglishDictionary dictionary;
  ASSERT_EQ(dictionary.LoadFromText(r.text), 7);
  for (const char* key : {"a", "ab", "b", "the", "zulu"}) EXPECT_FALSE(dictionary.LookupEnglish(key).empty()) << key;
  EXPECT_EQ(dictionary.LookupEnglish("the"), Cp("зе\\"));
  EXPECT_TRUE(dictionary.LookupEnglish("abc").empty());
}

// Keys are built from letters a to z with a, b, c as loop variables, which shadows nothing else
// here.
TEST(BuildEnglishDictionary, LeavesOutTheLongestKeysBeyondTheCapacity) {
  // Every key of two to four letters: more keys than lines the program reads.
  std::string fixture;
  // There are 26³·8 = 140608 keys of three or four letters, plus 26² = 676 of two, so 141284 in
  // all.
  int keys = 0;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b)
      for (char c = 'a'; c <= 'z'; ++c)
        for (char d : std::string("abcdefg ")) {
          std::string key{a, b, c};
          if (d != ' ') key += d;
          fixture += "(\"" + key + "\" nil (((b iy) 1)))\n";
          ++keys;
        }
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) {
      fixture += std::string("(\"") + a + b + "\" nil (((b iy) 1)))\n";
      ++keys;
    }
  // The builder keeps kCapacity − 2 words, leaving room for the two bounds. The rest are dropped,
  // longest first: "aaaa" goes, but "zzzg" and every shorter key stay.
  ASSERT_GT(keys, EnglishDictionary::kCapacity - 2);
  const EnglishResult r = BuildEnglishDictionary(fixture);
  EXPECT_EQ(r.words, EnglishDictionary::kCapacity - 2);
  EXPECT_EQ(r.dropped, keys - r.words);

  EnglishDictionary dictionary;
  ASSERT_EQ(dictionary.LoadFromText(r.text), EnglishDictionary::kCapacity);
  EXPECT_FALSE(dictionary.LookupEnglish("aa").empty());   // short keys all stay
  EXPECT_FALSE(dictionary.LookupEnglish("zzz").empty());
  EXPECT_TRUE(dictionary.LookupEnglish("aaaa").empty());  // the first long keys go
  EXPECT_FALSE(dictionary.LookupEnglish("zzzg").empty());
}

}  // namespace
}  // namespace zv::dict
