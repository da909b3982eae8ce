#include "lexicon/main_dictionary.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

// Bounds first and last; the first two entries and the last two are "bounds"
// only by position: the search never returns entries 1, count-1 and count.
std::string SampleBytes() {
  return test::DictBytes({
      {"абетка", '1'}, {"вода", '2'}, {"мова", '1'}, {"молоко", '3'}, {"рука", 'E'},
      {"сила", ':'}, {"хата", '1'}, {"ніщо", '#'}, {"шапка", 'A'}, {"яма", '1'}, {"ящик", '2'},
  });
}

TEST(MainDictionaryTest, FindsWholeInnerEntriesOnlyWithTheirCodes) {
  MainDictionary dict;
  ASSERT_EQ(dict.LoadFromBytes(SampleBytes()), 11);
  EXPECT_EQ(dict.MainEntry(1), Cp("абетка1"));
  EXPECT_EQ(dict.MainEntry(10), Cp("яма1"));
  EXPECT_EQ(dict.MainEntry(11), Cp("ящик2"));
  const std::pair<const char*, char> cases[] = {
      {"вода", '2'}, {"мова", '1'}, {"молоко", '3'}, {"рука", 'E'}, {"сила", ':'},
      {"хата", '1'}, {"ніщо", '#'}, {"шапка", 'A'},
      // The first entry and the last two are never returned.
      {"абетка", '8'}, {"яма", '8'}, {"ящик", '8'},
      // Whole words only, without case folding.
      {"мов", '8'}, {"мовах", '8'}, {"Мова", '8'}, {"МОВА", '8'}, {"", '8'}, {"рук", '8'}, {"руками", '8'},
      {"ї", '8'}, {"ґава", '8'},
  };
  for (const auto& [word, code] : cases) EXPECT_EQ(dict.MainLookup(Cp(word)), code) << word;
}

// Two-letter stems with "р" after them, each with its own code.
TEST(MainDictionaryTest, EveryInnerEntryOfALargerDictionaryIsFound) {
  const std::string codes = "1234E:A#";
  std::vector<test::DictWord> words;
  for (char a : Cp("абвгдежзиклмнопрстуфхцчшщюя")) {
    for (char b : Cp("аеиоуі")) words.push_back({test::Utf(std::string{a, b}) + "р", codes[words.size() % codes.size()]});
  }
  MainDictionary dict;
  const int count = dict.LoadFromBytes(test::DictBytes(words));
  ASSERT_EQ(count, static_cast<int>(words.size()));
  // The words were made in cp1251 order but for "і" (0xB3), which sorts before "а".
  std::vector<test::DictWord> sorted = words;
  std::ranges::sort(sorted, {}, [](const test::DictWord& w) { return Cp(w.utf8); });
  for (size_t k = 0; k < sorted.size(); ++k) {
    const bool inner = k >= 1 && k + 2 < sorted.size();
    EXPECT_EQ(dict.MainLookup(Cp(sorted[k].utf8)), inner ? sorted[k].code : '8') << sorted[k].utf8;
  }
}

TEST(MainDictionaryTest, CodedAndLiteralEntriesExpandAlike) {
  const std::string coded = "\x11\x13\x03\x01\x27";
  const std::string literal = "\xEC\xEE\xE2\xE0\x27";
  MainDictionary a, b;
  ASSERT_EQ(a.LoadFromBytes(coded + literal + coded + literal), 4);
  ASSERT_EQ(b.LoadFromBytes(test::DictEntry(Cp("мова"), '1', true)), 1);
  EXPECT_EQ(b.MainEntry(1), Cp("мова1"));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(a.MainEntry(k), Cp("мова1"));
  // Mixed forms of neighbouring words still compare in cp1251 order.
  MainDictionary mixed;
  mixed.LoadFromBytes(test::DictEntry(Cp("а"), '1', false) + test::DictEntry(Cp("в'язь"), '1', true) + test::DictEntry(Cp("мова"), '1', false) +
                      test::DictEntry(Cp("мовний"), '2', true) + test::DictEntry(Cp("я"), '1', false) +
                      test::DictEntry(Cp("яя"), '1', true));
  EXPECT_EQ(mixed.MainLookup(Cp("в'язь")), '1');
  EXPECT_EQ(mixed.MainLookup(Cp("мова")), '1');
  EXPECT_EQ(mixed.MainLookup(Cp("мовний")), '2');
}

TEST(MainDictionaryTest, FirstByteBelongsToTheFirstWordAndTrailingBytesAreIgnored) {
  MainDictionary dict;
  // A stress byte at offset 0 starts the first word; the tail lacks a stress byte.
  ASSERT_EQ(dict.LoadFromBytes("\x27\x11\x27" + test::DictEntry(Cp("так"), '1', true) + "\x11\x13"), 2);
  EXPECT_EQ(dict.MainEntry(1), Cp("1м1"));
  EXPECT_EQ(dict.MainEntry(2), Cp("так1"));
  EXPECT_EQ(dict.MainEntry(3), "");
}

TEST(MainDictionaryTest, StressBytesWithoutACharacterReadAsAbsent) {
  std::string bytes;
  for (const char* word : {"а", "ба", "ва", "га", "да", "ея"}) bytes += test::DictEntry(Cp(word), '1', false);
  // Turn в's stress byte into 0x3A, which the alphabet does not cover.
  const size_t at = bytes.find(Cp("ва")) + 2;
  ASSERT_EQ(bytes[at], '\x27');
  bytes[at] = '\x3A';
  MainDictionary dict;
  ASSERT_EQ(dict.LoadFromBytes(bytes), 6);
  EXPECT_EQ(dict.MainEntry(3), Cp("ва8"));
  EXPECT_EQ(dict.MainLookup(Cp("ва")), '8');
  EXPECT_EQ(dict.MainLookup(Cp("ба")), '1');
  EXPECT_EQ(dict.MainLookup(Cp("га")), '1');
}

// Entries end at every byte 0x26..0x50 wherever it lies, whatever bytes
// surround it: random images of every length up to a few blocks, and of
// bytes from the whole range.
TEST(MainDictionaryTest, EntriesEndAtEveryStressByteOfAnyImage) {
  std::mt19937 random(7);
  for (size_t size = 0; size < 70; ++size) {
    for (int round = 0; round < 20; ++round) {
      std::string image(size, '\0');
      for (char& c : image) c = static_cast<char>(random() % 256);
      std::vector<size_t> ends;  // one past each stress byte
      for (size_t p = 1; p < size; ++p) {
        const auto b = static_cast<uint8_t>(image[p]);
        if (b >= 0x26 && b <= 0x50) ends.push_back(p + 1);
      }
      MainDictionary dict;
      ASSERT_EQ(dict.LoadFromBytes(image), static_cast<int>(ends.size())) << "size " << size;
      for (size_t k = 0; k < ends.size(); ++k) {
        EXPECT_EQ(dict.MainEntry(static_cast<int>(k) + 1).size(), ends[k] - (k == 0 ? 0 : ends[k - 1]));
      }
    }
  }
}

TEST(MainDictionaryTest, TinyDictionariesMatchNothingSafely) {
  MainDictionary dict;
  EXPECT_EQ(dict.MainLookup(Cp("мова")), '8');
  EXPECT_EQ(dict.LoadFromBytes(""), 0);
  EXPECT_EQ(dict.MainLookup(""), '8');
  EXPECT_EQ(dict.LoadFromBytes("\x27"), 0);
  EXPECT_EQ(dict.LoadFromBytes(test::DictEntry(Cp("мова"), '1', true)), 1);
  EXPECT_EQ(dict.MainLookup(Cp("мова")), '8');
  EXPECT_EQ(dict.MainEntry(0), "");
  EXPECT_EQ(dict.MainEntry(2), "");
}

TEST(MainDictionaryTest, LoadsTheDataFolderFile) {
  test::TempDir dir;
  MainDictionary dict;
  EXPECT_EQ(dict.LoadMainDictionary(dir.path()), 0);
  dir.Write("BSNbn", SampleBytes());
  EXPECT_EQ(dict.LoadMainDictionary(dir.path()), 11);
  EXPECT_EQ(dict.MainLookup(Cp("рука")), 'E');
  // Loading again replaces the dictionary.
  dir.Write("BSNbn", "");
  EXPECT_EQ(dict.LoadMainDictionary(dir.path()), 0);
  EXPECT_EQ(dict.MainLookup(Cp("рука")), '8');
}

TEST(MainDictionaryTest, OversizedFilesKeepTheCompleteEntriesThatFit) {
  MainDictionary dict;
  // Two-byte entries: more than the offset table holds.
  std::string many;
  for (int i = 0; i < MainDictionary::kSlotCount; ++i) many += "\x01\x27";
  EXPECT_EQ(dict.LoadFromBytes(many), MainDictionary::kSlotCount - 2);
  EXPECT_EQ(dict.MainEntry(MainDictionary::kSlotCount - 2), Cp("а1"));

  // Hundred-byte entries past the image: the entry cut by its end is dropped.
  const std::string entry = std::string(99, '\x01') + "\x27";
  std::string big;
  for (size_t i = 0; i <= MainDictionary::kImageCapacity / entry.size(); ++i) big += entry;
  ASSERT_GT(big.size(), MainDictionary::kImageCapacity);
  EXPECT_EQ(dict.LoadFromBytes(big), static_cast<int>(MainDictionary::kImageCapacity / entry.size()));

  test::TempDir dir;
  dir.Write("BSNbn", big);
  EXPECT_EQ(dict.LoadMainDictionary(dir.path()), static_cast<int>(MainDictionary::kImageCapacity / entry.size()));
}

TEST(DecodePairCodeTest, DecodesTheFourteenPairs) {
  const std::string codes = "BCDEFGHIJKLMNO";
  const int defaults[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
  const int genitives[] = {2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto pair = DecodePairCode(codes[i]);
    ASSERT_TRUE(pair) << codes[i];
    EXPECT_EQ(pair->defaultVowel, defaults[i]) << codes[i];
    EXPECT_EQ(pair->genitiveVowel, genitives[i]) << codes[i];
  }
  for (char code : {'A', 'P', '8', '1', ':', '#', '\0', '\xC5'}) EXPECT_FALSE(DecodePairCode(code)) << code;
}

}  // namespace
}  // namespace zv
