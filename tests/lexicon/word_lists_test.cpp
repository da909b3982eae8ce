/*
 * Checks two operations on word lists: SortWordList, which orders lines by byte value and ends
 * every line with CR LF, and KeepDistinct, which drops each line equal to the line before it.
 * Inputs go through Cp and results through Utf, so the cases can be written in UTF-8. Each result
 * also gives a caption, compared as text. For the sort, the caption reports the line count and the
 * number of slots the sort used. Large generated lists are checked against std::sort and
 * std::unique over the same lines.
 */
#include "lexicon/word_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::Utf;

// One case holds the input list, the expected output and the expected caption. The caption is a
// sort caption or a distinct caption, depending on the test that uses it.
struct SortCase {
  const char* list;  // UTF-8
  const char* sorted;
  const char* caption;
};

// In each caption, n0 is the number of lines, n is the smallest power of two not below n0 and at
// least 2, and m is log2 of n. For example, 5 lines give n=8 and m=3, and no lines give n=2 and
// m=1.
TEST(SortWordList, SortsLinesInByteOrderWithItsCaption) {
  const SortCase cases[] = {
      {"в\nб\nа\nд\nг\n", "а\r\nб\r\nв\r\nг\r\nд\r\n", "n0=5 n=8 m=3"},
      {"г\r\nв\r\nб\r\nа\r\n", "а\r\nб\r\nв\r\nг\r\n", "n0=4 n=4 m=2"},
      {"", "", "n0=0 n=2 m=1"},
      {"б\nа\n", "а\r\nб\r\n", "n0=2 n=2 m=1"},
      // Capitals by their byte values; і ґ є ї before а; a prefix first.
      {"а\nі\nА\nґ\nє\nї\n", "і\r\nґ\r\nє\r\nї\r\nА\r\nа\r\n", "n0=6 n=8 m=3"},
      {"мова\nмо\nмов\nмо\n", "мо\r\nмо\r\nмов\r\nмова\r\n", "n0=4 n=4 m=2"},
      // Carriage returns are dropped wherever they stand; empty lines stay.
      {"б\r\r\nа\rб\n\n", "\r\nаб\r\nб\r\n", "n0=3 n=4 m=2"},
  };
  for (const SortCase& c : cases) {
    const SortedList sorted = SortWordList(Cp(c.list));
    EXPECT_EQ(Utf(sorted.text), c.sorted) << c.list;
    EXPECT_EQ(SortCaption(sorted), c.caption) << c.list;
  }
}

TEST(SortWordList, KeepsTheLastLineWithoutALineBreak) {
  const std::pair<const char*, const char*> cases[] = {
      {"в\nа", "а\r\nв\r\n"},
      {"слово", "слово\r\n"},
      {"б\r\nа\r", "а\r\nб\r\n"},  // a lone carriage return is no line
  };
  for (const auto& [list, sorted] : cases) EXPECT_EQ(Utf(SortWordList(Cp(list)).text), sorted) << list;
  // A single line still counts as n0=1 and uses the minimum of n=2 slots.
  EXPECT_EQ(SortCaption(SortWordList(Cp("слово"))), "n0=1 n=2 m=1");
}

// The filling that pads the slots up to n must not be output in place of a real line. This holds
// even for lines that start with high bytes, or that consist of 0xFF, which sorts after every
// other byte.
TEST(SortWordList, FillingNeverTakesThePlaceOfALine) {
  // Three lines fill one slot, five lines three; every line is kept.
  EXPECT_EQ(Utf(SortWordList(Cp("яяб\nяяа\nа\n")).text), "а\r\nяяа\r\nяяб\r\n");
  EXPECT_EQ(Utf(SortWordList(Cp("яя\nяяяя\nяяя\nяя\nа\n")).text),
            "а\r\nяя\r\nяя\r\nяяя\r\nяяяя\r\n");
  const std::string high = "\xFF\xFF\xFF\xFF";
  // This is built without Cp, so the 0xFF bytes reach SortWordList exactly as written.
  EXPECT_EQ(SortWordList(high + "\n" + high + "\n" + high + "\n").text, high + "\r\n" + high + "\r\n" + high + "\r\n");
}

// Lines of one to six letters from а..я and ґ і ї є, many repeated, some
// starting with яя.
std::vector<std::string> ManyLines(size_t count) {
  // Two 0xFF bytes are added to the alphabet so that some lines contain the highest byte value.
  // Each letter is picked from letters one byte at a time.
  const std::string letters = Cp("абвгдежзийклмнопрстуфхцчшщьюяґіїє") + "\xFF\xFF";
  std::vector<std::string> lines;
  // The fixed seed and the linear congruential step give the same lines on every run. The bits
  // above 16 are used because the low bits of this generator repeat on short cycles.
  uint32_t state = 12345;
  for (size_t i = 0; i < count; ++i) {
    std::string line;
    state = state * 1103515245u + 12345u;
    // A line is 1 to 6 bytes long.
    const size_t length = 1 + (state >> 16) % 6;
    for (size_t j = 0; j < length; ++j) {
      state = state * 1103515245u + 12345u;
      line.push_back(letters[(state >> 16) % letters.size()]);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const char* end) {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

// 70,000 lines round up to 2^17 = 131,072 slots. 131,073 is one more than that, which doubles the
// slots to 262,144 and raises m to 18.
TEST(SortWordList, SortsListsBeyondSixtyFiveThousandAndNinetyNineThousandLines) {
  for (const size_t count : {size_t{70'000}, size_t{131'073}}) {
    std::vector<std::string> lines = ManyLines(count);
    const SortedList sorted = SortWordList(Joined(lines, "\n"));
    // std::string compares bytes as unsigned values, which is the order the sort must produce, so
    // this sorted copy serves as the reference.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(sorted.lines, count);
    // EXPECT_TRUE is used instead of EXPECT_EQ so that a failure does not print two texts of this
    // size.
    EXPECT_TRUE(sorted.text == Joined(lines, "\r\n")) << count;
    EXPECT_EQ(SortCaption(sorted), count == 70'000 ? "n0=70000 n=131072 m=17" : "n0=131073 n=262144 m=18");
  }
}

// Only adjacent repeats are dropped, so а, б, а keeps all three lines. The caption gives the line
// count, then the kept count. An empty list still comes back as one empty line, counted as one
// kept.
TEST(KeepDistinct, DropsLinesEqualToTheLineBefore) {
  const SortCase cases[] = {
      {"а\nа\nб\nб\nб\nв\n", "а\r\nб\r\nв\r\n", "Слів 6 Різних 3"},
      {"а\nб\nа\n", "а\r\nб\r\nа\r\n", "Слів 3 Різних 3"},
      {"а\r\nа\r\n", "а\r\n", "Слів 2 Різних 1"},
      {"мо\nмова\n", "мо\r\nмова\r\n", "Слів 2 Різних 2"},
      {"", "\r\n", "Слів 0 Різних 1"},
      // The last line without a line break is a line of the list.
      {"слово", "слово\r\n", "Слів 1 Різних 1"},
      {"а\nа", "а\r\n", "Слів 2 Різних 1"},
      {"а\nб", "а\r\nб\r\n", "Слів 2 Різних 2"},
  };
  for (const SortCase& c : cases) {
    const DistinctList distinct = KeepDistinct(Cp(c.list));
    EXPECT_EQ(Utf(distinct.text), c.sorted) << c.list;
    EXPECT_EQ(Utf(DistinctCaption(distinct)), c.caption) << c.list;
  }
}

TEST(KeepDistinct, HandlesListsBeyondNinetyNineThousandLines) {
  std::vector<std::string> lines = ManyLines(120'000);
  // Sorting first puts equal lines next to each other, so std::unique removes every repeat and
  // leaves the count KeepDistinct must match.
  std::sort(lines.begin(), lines.end());
  const DistinctList distinct = KeepDistinct(Joined(lines, "\n"));
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  EXPECT_EQ(distinct.lines, 120'000u);
  EXPECT_EQ(distinct.kept, lines.size());
  EXPECT_TRUE(distinct.text == Joined(lines, "\r\n"));
}

}  // namespace
}  // namespace zv
