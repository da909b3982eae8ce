/*
 * Tests the Concatenator, which joins one sound unit for each pair of adjacent phonetic codes.
 * TinyVoice builds the three voice files in memory, VoiceData loads them, and Join returns the
 * sample count, which matches the length of samples(). The cases cover the 17-sample overlap and
 * its cross-fade, missing pairs, voice '2' taking a different unit before к, and voice '1'
 * stretching or shortening units by speed. They also cover the output limit and faulty or
 * out-of-range units, which are passed over.
 */
#include "engine/concatenation.h"

#include <gtest/gtest.h>

#include "engine/phonetic_codes.h"
#include "engine/voice.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using test::Frames;
using test::Segment;
using test::TinyVoice;
using test::Voice1Unit;

constexpr int kA = CodeOf("а"), kE = CodeOf("е"), kK = CodeOf("к"), kT = CodeOf("т"), kPause = kPauseCode,
              kStressedA = CodeOf("А");

std::string Fill(size_t n, int value) { return std::string(n, static_cast<char>(value)); }

class ConcatenationTest : public ::testing::Test {
 protected:
  // The weights are filled once, before any Join, and the cross-fade values expected below depend
  // on them.
  ConcatenationTest() { concatenator.FillWeights(); }

  // The voice is reloaded on every call, so a test can add units between calls. Each code becomes
  // one byte of the code string.
  std::string Speak(const TinyVoice& tiny, std::initializer_list<int> codes, char voiceName = '3', int speed = 5) {
    voice.LoadFromBytes(tiny.sd2f(), tiny.ip2f(), tiny.lp2f());
    std::string codeString;
    for (int c : codes) codeString += static_cast<char>(c);
    const int t = concatenator.Join(codeString, voice, voiceName, speed);
    const auto s = concatenator.samples();
    EXPECT_EQ(static_cast<int>(s.size()), t);
    return {reinterpret_cast<const char*>(s.data()), s.size()};
  }

  VoiceData voice;
  Concatenator concatenator;
};

// Three codes make two pairs: 1000 + 800 − 17 = 1783. Two codes make one pair, and one code makes
// no pair and no samples.
TEST_F(ConcatenationTest, JoinedUnitsOverlapBySeventeenSamples) {
  TinyVoice tiny;
  tiny.Add(kPause, kA, Fill(1000, 128));
  tiny.Add(kA, kPause, Fill(800, 128));
  EXPECT_EQ(Speak(tiny, {kPause, kA, kPause}).size(), 1783u);
  EXPECT_EQ(Speak(tiny, {kPause, kA}).size(), 1000u);
  EXPECT_EQ(Speak(tiny, {kPause}).size(), 0u);
}

// Two 20-sample units give 20 + 20 − 17 = 23 samples, and the overlap begins at output position 3.
// At j = 8, an old value of 129 and a new value of 128 give 128, while 131 gives 130.
TEST_F(ConcatenationTest, CrossFadeRoundsEachTermAndHalvesToEven) {
  for (const auto& [before, expected] : {std::pair{129, 128}, std::pair{131, 130}}) {
    TinyVoice tiny;
    tiny.Add(kPause, kA, Fill(20, before));
    std::string second = Fill(20, 128);
    second[16] = static_cast<char>(140);
    tiny.Add(kA, kPause, second);
    const std::string s = Speak(tiny, {kPause, kA, kPause});
    ASSERT_EQ(s.size(), 23u);
    EXPECT_EQ(static_cast<uint8_t>(s[3]), before) << "j = 0 keeps the old sample";
    EXPECT_EQ(static_cast<uint8_t>(s[3 + 8]), expected) << "j = 8, old " << before;
    EXPECT_EQ(static_cast<uint8_t>(s[19]), 140) << "j = 16 takes the new sample";
    EXPECT_EQ(static_cast<uint8_t>(s[20]), 140) << "the copy starts again at unit position 16";
    EXPECT_EQ(static_cast<uint8_t>(s[22]), 128);
  }
}

// The (а, е) entry has zero length and is passed over. The two remaining units still overlap by
// 17: 100 + 100 − 17 = 183.
TEST_F(ConcatenationTest, PairsWithoutUnitsArePassedOverWithoutFade) {
  TinyVoice tiny;
  tiny.Add(kPause, kA, Fill(100, 100));
  tiny.SetEntry(kA, kE, 0, -5);
  tiny.Add(kE, kPause, Fill(100, 150));
  const std::string s = Speak(tiny, {kPause, kA, kE, kPause});
  EXPECT_EQ(s.size(), 183u);
}

// With к next, voice '2' plays the (а, pause) unit in place of (а, к), while voice '3' keeps (а,
// к).
TEST_F(ConcatenationTest, VoiceTwoTakesTheVowelToPauseUnitBeforeAStop) {
  TinyVoice tiny;
  tiny.Add(kA, kPause, Fill(30, 100));
  tiny.Add(kA, kK, Fill(30, 200));
  tiny.Add(kK, kPause, Fill(30, 50));
  EXPECT_EQ(Speak(tiny, {kA, kK}, '2'), Fill(30, 100));
  EXPECT_EQ(Speak(tiny, {kA, kK}, '3'), Fill(30, 200));
  const std::string s = Speak(tiny, {kA, kK, kPause}, '2');
  EXPECT_EQ(s.substr(0, 10), Fill(10, 100));
  EXPECT_EQ(s.substr(s.size() - 10), Fill(10, 50)) << "the next pair is unchanged";
}

// Every speed from 1 to 9 returns the unit unchanged for these voices.
TEST_F(ConcatenationTest, VoicesTwoAndThreeIgnoreTheSpeed) {
  TinyVoice tiny;
  tiny.Add(kPause, kA, Frames(5, 70, 10));
  for (char v : {'2', '3'})
    for (int speed = 1; speed <= 9; ++speed) EXPECT_EQ(Speak(tiny, {kPause, kA}, v, speed), Frames(5, 70, 10));
}

// A voice "1" unit of a silence (10 samples), six frames of 70 with a tail of
// 20, and three periods of 20 with a tail of 5.
std::string RebuildFixture() {
  // The third segment's extra string gives one length byte per period.
  return Voice1Unit({{1, Fill(10, 50), {}},
                     {2, Frames(6, 70, 60) + Fill(20, 99), {}},
                     {3, Frames(3, 20, 80) + Fill(5, 99), std::string(3, '\x14')}});
}

// Picked frame j is `length` copies of base + j.
std::string Picked(std::initializer_list<int> frames, int length, int base) {
  std::string out;
  for (int j : frames) out += Fill(static_cast<size_t>(length), base + j);
  return out;
}

// The unit as stretched or shortened: the silence, then the frames and the
// periods picked, each segment's tail dropped.
std::string Rebuilt(size_t silence, std::initializer_list<int> frames, std::initializer_list<int> periods) {
  // The rebuilt silence is filled with 128, whatever value the unit's silence held.
  return Fill(silence, 128) + Picked(frames, 70, 60) + Picked(periods, 20, 80);
}

// Speed 5 plays the unit as it is; a stressed vowel on either side of the
// pair takes one step more.
TEST_F(ConcatenationTest, VoiceOneStretchesAndShortensFramesPeriodsAndSilences) {
  // Speed 1 doubles each frame and period and makes the silence 20. Speed 6 drops frame 6 and
  // makes the silence 9. With a stressed А, speed 6 drops frame 5 and makes the silence 8, the
  // same cut as between speeds 4 and 6 shifted one step.
  struct Case {
    int speed;
    int first;
    int second;
    std::string samples;
  };
  const Case cases[] = {
      {1, kA, kPause, Rebuilt(20, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, {1, 1, 2, 2, 3, 3})},
      {4, kA, kPause, Rebuilt(12, {1, 2, 3, 4, 4, 5, 6}, {1, 2, 3})},
      {5, kA, kPause, Fill(10, 50) + Frames(6, 70, 60) + Fill(20, 99) + Frames(3, 20, 80) + Fill(5, 99)},
      {6, kA, kPause, Rebuilt(9, {1, 2, 3, 4, 5}, {1, 2, 3})},
      {6, kStressedA, kPause, Rebuilt(8, {1, 2, 3, 4, 6}, {1, 2, 3})},
      {6, kPause, kStressedA, Rebuilt(8, {1, 2, 3, 4, 6}, {1, 2, 3})},
      {9, kA, kPause, Rebuilt(7, {1, 2, 4, 5}, {1, 2})},
      {9, kStressedA, kPause, Rebuilt(5, {1, 3, 5}, {1, 3})},
      {9, kPause, kStressedA, Rebuilt(5, {1, 3, 5}, {1, 3})},
  };
  for (const auto& c : cases) {
    TinyVoice tiny;
    tiny.Add(c.first, c.second, RebuildFixture());
    EXPECT_EQ(Speak(tiny, {c.first, c.second}, '1', c.speed), c.samples)
        << "speed " << c.speed << ", codes " << c.first << " " << c.second;
  }
}

// At speed 9, after т, four 35-sample frames keep 1, 2 and 4.
TEST_F(ConcatenationTest, FramesAfterTeAreHalfAsLong) {
  TinyVoice tiny;
  tiny.Add(kT, kPause, Voice1Unit({{2, Frames(4, 35, 60), {}}}));
  EXPECT_EQ(Speak(tiny, {kT, kPause}, '1', 9), Picked({1, 2, 4}, 35, 60));
}

// The first 8 bytes of the period segment are copied whole at both speeds, and only the periods
// after them are picked.
TEST_F(ConcatenationTest, AFirstPeriodSegmentKeepsItsFirstEightBytes) {
  TinyVoice tiny;
  tiny.Add(kStressedA, kPause, Voice1Unit({{3, Fill(8, 7) + Frames(3, 20, 80), std::string(3, '\x14')}}));
  EXPECT_EQ(Speak(tiny, {kStressedA, kPause}, '1', 9), Fill(8, 7) + Picked({1, 3}, 20, 80));
  EXPECT_EQ(Speak(tiny, {kStressedA, kPause}, '1', 1), Fill(8, 7) + Picked({1, 1, 2, 2, 3, 3}, 20, 80));
}

// Each unit is 9000 samples, and each one after the first adds 8983. Joining stops at t = 9000 +
// 54·8983 = 494082, because the next unit would end at t + 8984 = 503066, past 500,000.
TEST_F(ConcatenationTest, JoiningStopsAtTheFirstUnitThatDoesNotFit) {
  TinyVoice tiny;
  tiny.Add(kPause, kA, Fill(9000, 128));
  tiny.Add(kA, kPause, Fill(9000, 128));
  std::vector<int> codes;
  for (int i = 0; i < 120; ++i) codes.push_back(i % 2 ? kA : kPause);
  voice.LoadFromBytes(tiny.sd2f(), tiny.ip2f(), tiny.lp2f());
  std::string codeString;
  for (int c : codes) codeString += static_cast<char>(c);
  const int t = concatenator.Join(codeString, voice, '3', 5);
  EXPECT_EQ((t - 9000) % 8983, 0);
  EXPECT_LT(t + 9000 - 16, 500'000 + 8983);
  EXPECT_GE(t + 9000 - 16, 500'000);
}

// Faulty voice data: the faulty unit is passed over, the good ones still join.
TEST_F(ConcatenationTest, FaultyUnitsArePassedOver) {
  // Each faulty unit is put in the (а, е) pair between two good units. The output must match the
  // one recorded before that pair existed.
  const std::string good = Voice1Unit({{1, Fill(100, 128), {}}});
  std::string tooManyPeriods = Voice1Unit({{3, Frames(91, 2, 0), std::string(91, '\x02')}});
  std::string hugeSegment = Voice1Unit({{2, Fill(3501, 60), {}}});
  std::string overflowsUnit = Voice1Unit({{2, Fill(3500, 60), {}}, {2, Fill(3500, 61), {}}});
  std::string descriptorOutside = Voice1Unit({{2, Fill(70, 60), {}}});
  // This byte is overwritten so the segment descriptor points outside the unit.
  descriptorOutside[2] = static_cast<char>(250);
  std::string samplesOutside = Voice1Unit({{2, Fill(70, 60), {}}});
  // Dropping the last byte leaves the segment samples running past the end of the unit.
  samplesOutside.resize(samplesOutside.size() - 1);
  struct Case {
    const char* what;
    std::string unit;
    char voiceName;
    int speed;
  };
  const Case cases[] = {
      {"more than 90 periods", tooManyPeriods, '1', 9},
      {"segment over 3500 bytes", hugeSegment, '1', 9},
      {"rebuilt unit over the unit buffer", overflowsUnit, '1', 1},
      {"descriptor outside the unit", descriptorOutside, '1', 9},
      {"segment samples outside the unit", samplesOutside, '1', 9},
      {"unit shorter than 17 samples", Fill(16, 1), '3', 5},
      {"unit over the unit buffer", Fill(9001, 1), '3', 5},
  };
  for (const auto& c : cases) {
    TinyVoice tiny;
    tiny.Add(kPause, kA, good);
    tiny.Add(kE, kPause, good);
    const std::string without = Speak(tiny, {kPause, kA, kE, kPause}, c.voiceName, c.speed);
    ASSERT_GT(without.size(), 100u);
    tiny.Add(kA, kE, c.unit);
    EXPECT_EQ(Speak(tiny, {kPause, kA, kE, kPause}, c.voiceName, c.speed), without) << c.what;
  }
}

// The (а, pause) entry runs past the end of the sound data, and the (pause, е) entry has a
// negative offset. Bytes 209 and 252 match no unit, so those pairs give no samples.
TEST_F(ConcatenationTest, UnitsOutsideTheSoundDataArePassedOver) {
  TinyVoice tiny;
  tiny.Add(kPause, kA, Fill(100, 128));
  tiny.SetEntry(kA, kPause, 50, 100);  // runs past the end of sd2f
  tiny.SetEntry(kPause, kE, -10, 50);
  EXPECT_EQ(Speak(tiny, {kPause, kA, kPause}).size(), 100u);
  EXPECT_EQ(Speak(tiny, {kPause, kE}).size(), 0u);
  EXPECT_EQ(Speak(tiny, {kPause, 209, 252, kA}).size(), 0u) << "bytes that are no codes";
}

}  // namespace
}  // namespace zv
