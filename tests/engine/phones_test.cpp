/*
 * Pins the phonetic code set: which codes fall in each class, that every code from kFirstCode to
 * kLastCode has an entry carrying its own code and a unique name, and how CodeOf maps names to
 * codes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/phonetic_codes.h"

namespace zv {
namespace {

// Scans one code past each end of the range, so a predicate that accepts a neighbour outside the
// set fails the comparison. The results come out ascending.
std::vector<int> CodesOf(bool (*in)(int)) {
  std::vector<int> codes;
  for (int c = kFirstCode - 1; c <= kLastCode + 1; ++c)
    if (in(c)) codes.push_back(c);
  return codes;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> codes;
  for (int c = from; c <= to; ++c) codes.push_back(c);
  return codes;
}

// Concatenates in the given order without sorting, so the expected lists must be written ascending
// to match CodesOf.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The classes as the code set defines them, written out rather than derived.
TEST(Phones, ClassesAreTheCodeSetsLists) {
  EXPECT_EQ(CodesOf(IsVowelCode), Join({Range(210, 215), {224, 229, 232, 238, 243, 249}}));
  EXPECT_EQ(CodesOf(IsStressedVowelCode), Range(210, 215));
  EXPECT_EQ(CodesOf(IsConsonantCode),
            Join({Range(216, 223), Range(225, 228), {230, 231}, Range(233, 237), Range(239, 242), Range(244, 248)}));
  EXPECT_EQ(CodesOf(IsStopCode), (std::vector<int>{222, 223, 234, 239, 242, 246, 247}));
  EXPECT_EQ(CodesOf([](int c) { return HasClass(c, kVoiced); }),
            Join({Range(216, 220), Range(225, 228), {230, 231, 233, 235, 236, 237, 240}}));
  EXPECT_EQ(CodesOf([](int c) { return HasClass(c, kSoft); }), Range(216, 223));
  EXPECT_EQ(CodesOf([](int c) { return HasClass(c, kPause); }), std::vector<int>{kPauseCode});
}

TEST(Phones, EachCodeHasItsPlaceAndOneName) {
  std::set<std::string_view> names;
  for (int c = kFirstCode; c <= kLastCode; ++c) {
    EXPECT_EQ(PhoneOf(c).code, c);
    // set::insert returns false on a duplicate, and the failure message names the repeated phone.
    EXPECT_TRUE(names.insert(PhoneOf(c).name).second) << PhoneOf(c).name;
  }
  // а..ш are their own cp1251 letters.
  EXPECT_EQ(CodeOf("а"), 0xE0);
  EXPECT_EQ(CodeOf("ш"), 0xF8);
  // Upper-case А is the stressed vowel, the first code of the stressed range 210..215.
  EXPECT_EQ(CodeOf("А"), 210);
  EXPECT_EQ(CodeOf("ць"), 223);
  EXPECT_EQ(CodeOf("і"), 249);
  EXPECT_EQ(CodeOf("пауза"), kPauseCode);
}

}  // namespace
}  // namespace zv
