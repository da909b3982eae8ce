#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "tools/voicebuild/pitch_marks.h"
#include "tools/voicebuild/resample.h"
#include "tools/voicebuild/unit_cutter.h"
#include "tools/voicebuild/voice1_unit.h"

namespace zv::voicebuild {
namespace {

std::vector<float> Sine(double hz, int n, double rate = 22050) {
  std::vector<float> x(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<size_t>(i)] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
  return x;
}

double Rms(const std::vector<float>& x, size_t from, size_t to) {
  double acc = 0;
  for (size_t i = from; i < to; ++i) acc += double{x[i]} * x[i];
  return std::sqrt(acc / static_cast<double>(to - from));
}

TEST(HalveRate, KeepsSpeechBandAndStopsAliases) {
  struct Case {
    double hz;
    double minGain, maxGain;
  };
  const Case cases[] = {
      {200, 0.99, 1.01}, {1000, 0.99, 1.01}, {4000, 0.98, 1.02},
      {6000, 0.0, 0.001},  // would fold to 5,025 Hz
      {9000, 0.0, 0.001},
  };
  for (const Case& c : cases) {
    const auto out = HalveRate(Sine(c.hz, 8000));
    ASSERT_EQ(out.size(), 4000u);
    const double gain = Rms(out, 500, 3500) / (0.5 / std::sqrt(2.0));
    EXPECT_GE(gain, c.minGain) << c.hz;
    EXPECT_LE(gain, c.maxGain) << c.hz;
  }
}

TEST(PeriodMarks, FollowAFlatPitchAtOnePhase) {
  // A buzz at 100 Hz (110.25 samples), its pulses at a fixed phase.
  std::vector<float> x(3000);
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / 11025.0;
    x[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 100 * t) + 0.2 * std::sin(2 * std::numbers::pi * 700 * t + 1.0));
  }
  const int period = EstimatePeriod(x, 0, 2000, 27, 183);
  EXPECT_NEAR(period, 110, 1);
  const PeriodMarker marker(x, period);
  const int first = marker.MarkNear(1500);
  EXPECT_LE(std::abs(first - 1500), period);
  const auto after = marker.MarksAfter(first, 2800);
  const auto before = marker.MarksBefore(first, 200);
  ASSERT_GE(after.size(), 10u);
  ASSERT_GE(before.size(), 10u);
  for (size_t i = 1; i < after.size(); ++i) EXPECT_NEAR(after[i] - after[i - 1], 110.25, 3);
  // Every mark sits at the same phase of the fundamental.
  for (int m : after) EXPECT_NEAR(std::fmod((m - first) / 110.25 + 0.5, 1.0), 0.5, 0.04) << m;
}

// Segments must tile the samples and keep every limit of the unit format.
void CheckPlan(const std::vector<Segment>& plan, int total, int frame) {
  int at = 0;
  for (size_t k = 0; k < plan.size(); ++k) {
    const Segment& s = plan[k];
    EXPECT_EQ(s.start, at);
    EXPECT_GT(s.size, 0);
    EXPECT_LE(s.size, kMaxSegmentBytes);
    if (s.type == SegmentType::kFrames) {
      EXPECT_EQ(s.size % frame, 0);
    }
    if (s.type == SegmentType::kPeriods) {
      EXPECT_LE(s.periods.size(), static_cast<size_t>(kMaxPeriods));
      const int lead = k == 0 ? kKeptLead : 0;
      EXPECT_EQ(std::accumulate(s.periods.begin(), s.periods.end(), lead), s.size);
      for (int p : s.periods) EXPECT_TRUE(p >= 1 && p <= kMaxPeriodBytes) << p;
    }
    at += s.size;
  }
  EXPECT_EQ(at, total);
}

TEST(PlanSegments, TilesUnitsWithinTheLimits) {
  // Voiced 1,408 (marks every 100 after the lead) | unvoiced 352 | silence 4,000 | voiced 9,000 without marks.
  const int n = 1408 + 352 + 4000 + 9000;
  std::vector<uint8_t> samples(static_cast<size_t>(n), 128);
  std::vector<SampleKind> kinds(static_cast<size_t>(n), SampleKind::kVoiced);
  std::vector<int> marks;
  for (int m = 8; m < 1408; m += 100) marks.push_back(m);
  for (int i = 0; i < n; ++i) {
    const bool silent = i >= 1760 && i < 5760;
    if (!silent) samples[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 2 ? 160 : 96);
    if (i >= 1408 && i < 1760) kinds[static_cast<size_t>(i)] = SampleKind::kUnvoiced;
  }
  for (int frame : {kFrameBytes, kShortFrameBytes}) {
    const auto plan = PlanSegments(samples, kinds, marks, frame);
    CheckPlan(plan, n, frame);
    ASSERT_GE(plan.size(), 5u);
    EXPECT_EQ(plan[0].type, SegmentType::kPeriods);
    EXPECT_EQ(plan[0].periods.front(), 100);  // periods start after the kept lead
    EXPECT_EQ(plan[1].type, SegmentType::kFrames);
    EXPECT_EQ(plan[1].size, 350);
    EXPECT_EQ(plan[2].type, SegmentType::kPeriods);  // the bytes after the last whole frame
    EXPECT_EQ(plan[3].type, SegmentType::kSilence);
    EXPECT_EQ(plan[3].size, 3500);
  }
}

TEST(PlanSegments, KeepsShortSoundsOutOfSilence) {
  // A cluster's consonant may end a unit after a quiet stretch, or start one
  // before it: those few samples must not become silence at other speeds.
  struct Case {
    const char* name;
    int quietFrom, quietTo;  // the silent samples of 300
  };
  const Case cases[] = {{"sound after silence", 0, 270}, {"sound before silence", 30, 300}, {"sound between", 20, 280}};
  for (const Case& c : cases) {
    std::vector<uint8_t> samples(300, 128);
    for (int i = 0; i < 300; ++i) {
      if (i < c.quietFrom || i >= c.quietTo) samples[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 2 ? 150 : 106);
    }
    const std::vector<SampleKind> kinds(300, SampleKind::kUnvoiced);
    const auto plan = PlanSegments(samples, kinds, {}, kFrameBytes);
    CheckPlan(plan, 300, kFrameBytes);
    for (const Segment& s : plan) {
      if (s.type != SegmentType::kSilence) continue;
      for (int i = s.start; i < s.start + s.size; ++i) EXPECT_EQ(samples[static_cast<size_t>(i)], 128) << c.name << " " << i;
    }
  }
}

// A unit of a consonant (amplitude 0.05) and a vowel (a square wave of the
// given amplitude), the vowel first or second, split between them.
CutUnit VowelUnit(bool vowelFirst, float vowel, int consonantLength, int vowelLength) {
  CutUnit u;
  const auto add = [&u](int n, float a, bool alternate) {
    for (int i = 0; i < n; ++i) u.samples.push_back(alternate && i % 2 ? -a : a);
  };
  if (vowelFirst) {
    add(vowelLength, vowel, true);
    u.split = vowelLength;
    add(consonantLength, 0.05f, false);
  } else {
    add(consonantLength, 0.05f, false);
    u.split = consonantLength;
    add(vowelLength, vowel, true);
  }
  u.kinds.assign(u.samples.size(), SampleKind::kVoiced);
  return u;
}

TEST(MatchVowelLevels, RaisesQuietVowelHalvesToTheirMedianAtTheJoin) {
  constexpr int kPeriod = 50;
  // Three units meet in а (224): its levels at the join are 0.1, 0.2 and 0.4.
  const std::vector<std::pair<int, int>> pairs{{241, 224}, {224, 242}, {224, 250}, {241, 250}};
  std::vector<CutUnit> units{VowelUnit(false, 0.1f, 300, 400), VowelUnit(true, 0.2f, 300, 400),
                             VowelUnit(true, 0.4f, 300, 400), VowelUnit(true, 0.6f, 300, 400)};
  const auto before = units;
  MatchVowelLevels(pairs, units, kPeriod);
  const auto& quiet = units[0].samples;
  // Raised to 3 dB below the median (0.2) at the join, the unit's end; back
  // to 0.1 at the vowel's start.
  EXPECT_NEAR(std::abs(quiet.back()), 0.2f * 0.71f, 1e-3f);
  EXPECT_NEAR(std::abs(quiet[300]), 0.1f, 0.01f);
  for (size_t i = 0; i < 300; ++i) ASSERT_EQ(quiet[i], before[0].samples[i]) << "consonant changed at " << i;
  // The median unit and the louder one stay as they are (nothing is
  // lowered); so does a unit without a vowel (с before a pause).
  for (size_t k = 1; k < 4; ++k) EXPECT_EQ(units[k].samples, before[k].samples) << k;
}

TEST(MatchVowelLevels, NeverRaisesAboveTheLoudestSample) {
  const std::vector<std::pair<int, int>> pairs{{241, 224}, {224, 242}, {224, 250}};
  // The quiet unit's vowel has one loud sample: raising it 3 times would pass the loudest (0.5).
  std::vector<CutUnit> units{VowelUnit(false, 0.1f, 100, 400), VowelUnit(true, 0.3f, 100, 400),
                             VowelUnit(true, 0.5f, 100, 400)};
  units[0].samples[150] = 0.45f;
  MatchVowelLevels(pairs, units, 50);
  float loudest = 0;
  for (const auto& u : units) {
    for (float v : u.samples) loudest = std::max(loudest, std::abs(v));
  }
  EXPECT_LE(loudest, 0.5f + 1e-6f);
  EXPECT_GT(std::abs(units[0].samples.back()), 0.1f);  // still raised, as far as it may be
}

TEST(EncodeVoice1Unit, WritesHeaderDescriptorsAndSamples) {
  const std::vector<uint8_t> samples(300, 128);
  const std::vector<Segment> plan{{SegmentType::kSilence, 0, 100, {}},
                                  {SegmentType::kPeriods, 100, 200, {120, 80}}};
  const std::string unit = EncodeVoice1Unit(samples, plan);
  const std::string header{"\x11\x02\x04\x09"  // H = 17, two segments at 4 and 9
                           "\x01\x11\x00\x64\x00"
                           "\x03\x75\x00\xc8\x00\x02\x78\x50",
                           17};
  EXPECT_EQ(unit.substr(0, 17), header);
  EXPECT_EQ(unit.size(), 317u);

  // More descriptors than fit before byte 256 cannot be written.
  std::vector<Segment> tooMany;
  for (int k = 0; k < 60; ++k) tooMany.push_back({SegmentType::kSilence, k * 5, 5, {}});
  EXPECT_THROW(EncodeVoice1Unit(samples, tooMany), std::runtime_error);
}

}  // namespace
}  // namespace zv::voicebuild
