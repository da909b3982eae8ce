#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/phonetic_codes.h"
#include "engine/transcribe.h"
#include "tests/support/text.h"
#include "tools/voicebuild/carrier.h"
#include "tools/voicebuild/event_align.h"
#include "tools/voicebuild/phoneme_table.h"
#include "tools/voicebuild/required_pairs.h"

namespace zv::voicebuild {
namespace {

TEST(RequiredPairs, FollowTheCodeClasses) {
  // 41 producible codes, less the 28 x 28 consonant pairs.
  EXPECT_EQ(RequiredPairs().size(), 41u * 41u - 28u * 28u);
  struct Case {
    int first, second;
    bool required;
  };
  const Case cases[] = {
      {250, 250, true},  {250, 224, true},  {224, 250, true},  {210, 224, true}, {249, 249, true},
      {236, 210, true},  {210, 236, true},  {250, 247, true},  {225, 234, false}, {216, 223, false},
      {251, 224, false}, {224, 251, false}, {251, 251, false}, {250, 251, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRequiredPair(c.first, c.second), c.required) << c.first << " " << c.second;
}

TEST(RequiredPairs, CoverWhatTranscriptionProduces) {
  const char* lines[] = {
      "мАма мИла рАму, а тАто читАв кнИжку.", "сьогОдні знАння облИччя щО Їжак", "м'Ясо, ґанок... день!",
      "дзвІнко співАнка гУдко: цЯ ціль, тЮль, рЯд, лЬон, зЕмля", ".Ох, Ага (ну?) ЇЇ Юрко Є є",
  };
  std::set<std::pair<int, int>> required;
  for (const auto& p : RequiredPairs()) required.insert(p);
  for (const char* line : lines) {
    const std::string codes = Transcribe(test::Cp(line));
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
      const int a = static_cast<unsigned char>(codes[i]);
      const int b = static_cast<unsigned char>(codes[i + 1]);
      EXPECT_TRUE(required.count({a, b})) << line << ": " << a << " " << b;
    }
  }
}

TEST(Carrier, PutsThePairInAStressedWord) {
  constexpr auto kMid = StressPlace::kMidClause;
  struct Case {
    int first, second;
    const char* phonemes;
    size_t at;
    StressPlace stress = StressPlace::kClauseEnd;
  };
  const Case cases[] = {
      {210, 233, "t'Aj%a#t", 1},        // stressed pair: no extra stress
      {236, 224, "t'Ap%a#m%a#t%a#", 4},  // unstressed pair: stressed "та" in front
      {250, 224, "%a#t'A", 0},          // word start: the stress goes after the pair
      {224, 250, "t'Apt%a#", 4},        // word end
      {220, 215, "%a#r;'ut%a#", 1},
      // Written so that espeak-ng keeps the Ukrainian vowel: і after ж, and
      // е before an unstressed vowel.
      {230, 213, "%a#Z;'it%a#", 1},
      {211, 224, "t'E,a#t%a#", 1},
      {229, 243, "t'Apt%E,ut%a#", 4},
      // A pause beside a consonant is the middle of a cluster, between
      // neighbours that keep its voicing and mark its edge.
      {250, 242, "t'Ast%a#t", 3},   // с, then т's closure
      {250, 231, "t'Abz%a#t", 3},   // voiced з after voiced б
      {250, 248, "t'ApS%a#t", 3},   // п, not т: т ш would read as one sound
      {250, 228, "t'Azd%a#t", 3},
      {219, 250, "t'Ap%a#n^d%a#", 4},  // д's closure marks where нь ends
      {241, 250, "t'Ap%a#st%a#", 4},
      {234, 250, "t'Ap%a#kf%a#", 4},   // ф after a stop: т с would be ц
      {225, 250, "t'Ap%a#bl%a#", 4},
      // Inside a clause: a stressed syllable after the pair's stressed vowel.
      {210, 233, "t'Aj%a#t'A", 1, kMid},
      {233, 210, "%a#j'At%a#t'A", 1, kMid},
      {250, 210, "'At%a#t'A", 0, kMid},
      {211, 224, "t'E,a#t%a#t'A", 1, kMid},
      {210, 250, "t'A", 1, kMid},                 // the word's end stays the end
      {236, 224, "t'Ap%a#m%a#t%a#", 4, kMid},     // no stress in the pair: as before
      {250, 242, "t'Ast%a#t", 3, kMid},
  };
  for (const Case& c : cases) {
    const Carrier carrier = CarrierFor(c.first, c.second, c.stress);
    EXPECT_EQ(carrier.phonemes, c.phonemes) << c.first << " " << c.second;
    EXPECT_EQ(carrier.first, c.at) << c.first << " " << c.second;
  }
  EXPECT_THROW(CarrierFor(250, 250), std::invalid_argument);
}

TEST(Carrier, EveryRequiredPairStandsSideBySideInAStressedWord) {
  for (const StressPlace stress : {StressPlace::kClauseEnd, StressPlace::kMidClause}) {
    for (const auto& [first, second] : RequiredPairs()) {
      if (first == kPauseCode && second == kPauseCode) continue;
      const Carrier c = CarrierFor(first, second, stress);
      size_t at = c.first;
      if (first != kPauseCode) {
        EXPECT_EQ(c.codes.at(at++), first);
      }
      if (second != kPauseCode) {
        EXPECT_EQ(c.codes.at(at), second);
      }
      // A pause beside a vowel is the word's edge; beside a consonant, another
      // consonant of a cluster.
      if (first == kPauseCode) {
        EXPECT_EQ(c.first == 0, IsVowelCode(second)) << c.phonemes;
        if (c.first > 0) {
          EXPECT_TRUE(IsConsonantCode(c.codes[c.first - 1])) << c.phonemes;
        }
      }
      if (second == kPauseCode) {
        EXPECT_EQ(c.first + 1 == c.codes.size(), IsVowelCode(first)) << c.phonemes;
        if (c.first + 1 < c.codes.size()) {
          EXPECT_TRUE(IsConsonantCode(c.codes[c.first + 1])) << c.phonemes;
        }
      }
      int contextStresses = 0;
      for (size_t k = 0; k < c.codes.size(); ++k) {
        const bool inPair = k >= c.first && k < c.first + (first != kPauseCode) + (second != kPauseCode);
        if (!inPair) contextStresses += IsStressedVowelCode(c.codes[k]);
      }
      // The word's own stress comes from the pair when it has one; inside a
      // clause a stressed syllable follows it unless the pair ends the word.
      const bool pairStressed = IsStressedVowelCode(first) || IsStressedVowelCode(second);
      const bool stressAfter = stress == StressPlace::kMidClause && pairStressed && second != kPauseCode;
      EXPECT_EQ(contextStresses, pairStressed ? (stressAfter ? 1 : 0) : 1) << c.phonemes;
      if (stressAfter) {
        EXPECT_TRUE(IsStressedVowelCode(c.codes.back())) << c.phonemes;
      }
    }
  }
}

TEST(AlignEvents, MapsCodesOntoPhonemeEvents) {
  // рь а т: espeak-ng may put a schwa before r and a ";" after it.
  const std::vector<PhonemeEvent> events{{"@-", 0}, {"r", 30}, {";", 50}, {"a#", 80}, {"t", 140}, {"_:", 170}};
  const auto spans = AlignEvents({220, 224, 242}, events);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].begin, 30);
  EXPECT_EQ(spans[0].end, 80);
  EXPECT_EQ(spans[1].begin, 80);
  EXPECT_EQ(spans[1].end, 140);
  EXPECT_EQ(spans[2].end, 170);

  // A phoneme that espeak-ng's rules changed is an error, not a silent misfit.
  EXPECT_THROW(AlignEvents({224, 242}, {{"I", 0}, {"t", 50}, {"_:", 90}}), std::runtime_error);
  EXPECT_THROW(AlignEvents({224, 242}, {{"a#", 0}, {"t", 50}}), std::runtime_error);
}

TEST(AttachClosures, MovesAStopBackToItsSilence) {
  // а (loud), 300 quiet samples, т released at 500.
  std::vector<float> x(700, 0.0f);
  for (int i = 0; i < 200; ++i) x[static_cast<size_t>(i)] = (i % 2 ? 0.3f : -0.3f);
  for (int i = 495; i < 700; ++i) x[static_cast<size_t>(i)] = (i % 2 ? 0.2f : -0.2f);
  std::vector<SoundSpan> spans{{0, 500}, {500, 700}};
  AttachClosures({224, 242}, x, spans);
  EXPECT_EQ(spans[0].end, 200);
  EXPECT_EQ(spans[1].begin, 200);

  // Other consonants keep their event times.
  std::vector<SoundSpan> fricative{{0, 500}, {500, 700}};
  AttachClosures({224, 241}, x, fricative);
  EXPECT_EQ(fricative[1].begin, 500);
}

TEST(PhonemeTable, EverySoundingCodeHasAPhoneme) {
  for (int code = kFirstCode; code < kPauseCode; ++code) {
    const auto& p = PhonemeOf(code);
    EXPECT_FALSE(p.input.empty()) << code;
    EXPECT_EQ(p.input.find('\'') != std::string_view::npos, IsStressedVowelCode(code)) << code;
    if (IsVowelCode(code)) {
      EXPECT_TRUE(p.voiced) << code;
    }
  }
  EXPECT_THROW(PhonemeOf(kPauseCode), std::out_of_range);
  EXPECT_THROW(PhonemeOf(251), std::out_of_range);
}

}  // namespace
}  // namespace zv::voicebuild
