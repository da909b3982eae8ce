#include "tools/dict/stress_code.h"

#include <gtest/gtest.h>

namespace zv::dict {
namespace {

TEST(StressCodeFor, NamesEveryStressThatHasACode) {
  struct Case {
    FormStress stress;
    std::optional<char> code;
  };
  const Case cases[] = {
      {{}, '0'},
      {{{1}}, '1'},
      {{{7}}, '7'},
      {{{9}}, '9'},
      {{{8}}, 'A'},            // "8" would mean an absent word
      {{{23}}, 'P'},
      {{{10}}, std::nullopt},
      {{{1, 2}}, ':'},
      {{{7, 9}}, '@'},
      {{{8, 9}}, 'A'},
      {{{9, 10}}, '9'},        // the ambiguity is lost, the stress kept
      {{{10, 11}}, std::nullopt},
      {{{23, 24}}, 'P'},
      {{{3}, true}, '<'},
      {{{1}, false, 2}, 'B'},
      {{{2}, false, 1}, 'E'},
      {{{3}, false, 3}, 'K'},
      {{{1}, false, 1}, ':'},  // "A" would be vowel 8: ambiguous on the default
      {{{4}, false, 4}, '='},
      {{{4}, false, 3}, 'O'},
      {{{2}, false, 5}, ';'},  // beyond the pair codes: the default, ambiguous
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stress.vowels) + " genitive " + std::to_string(c.stress.genitive));
    EXPECT_EQ(StressCodeFor(c.stress), c.code);
  }
}

TEST(StressFromCode, InvertsEveryCode) {
  for (int b = 0; b < 256; ++b) {
    const char code = static_cast<char>(b);
    const auto stress = StressFromCode(code);
    if (!stress) continue;
    EXPECT_EQ(StressCodeFor(*stress), code) << b;
  }
  for (char code : {'8', '#', '$', 'Q', '\0'}) EXPECT_FALSE(StressFromCode(code)) << code;
  const auto k = StressFromCode('K');
  ASSERT_TRUE(k);
  EXPECT_EQ(k->vowels, std::vector<int>{3});
  EXPECT_EQ(k->genitive, 3);  // K = 60 + 4·3 + 3
}

}  // namespace
}  // namespace zv::dict
