// Measures the voices the builder makes: nobody listens in CI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "engine/concatenation.h"
#include "engine/phonetic_codes.h"
#include "engine/transcribe.h"
#include "engine/voice.h"
#include "tests/support/text.h"
#include "tools/voicebuild/phoneme_table.h"
#include "tools/voicebuild/pitch_marks.h"
#include "tools/voicebuild/required_pairs.h"
#include "tools/voicebuild/voice_builder.h"

namespace zv::voicebuild {
namespace {

constexpr int kCrossFade = 17;
const char* const kSentence = "мАма мИла рАму, а тАто читАв кнИжку сестрІ.";

// Runs the voice builder into a fresh folder (all voices, or the named ones).
void RunBuilder(const test::TempDir& dir, const std::string& voices = "") {
  const std::string command = std::string(ZV_VOICEBUILD) + " '" + dir.path().string() + "' " + voices + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The voices of the build's data folder, which the build makes with the
// builder whenever the builder changes.
struct BuiltData {
  std::string Read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(ZV_DATA_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path path() const { return ZV_DATA_DIR; }
};

const BuiltData& Built() {
  static const BuiltData data;
  return data;
}

int32_t TableEntry(const std::string& table, int entry) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(table[static_cast<size_t>(entry * 4 + i)]);
  return static_cast<int32_t>(v);
}

struct Voice {
  std::string sound, offsets, lengths;
  explicit Voice(char n) {
    const std::string folder = std::string("snf") + n;
    sound = Built().Read(folder + "/sd2f");
    offsets = Built().Read(folder + "/ip2f");
    lengths = Built().Read(folder + "/lp2f");
  }
  std::string_view Unit(int first, int second) const {
    const int e = PairIndex(first, second);
    return std::string_view(sound).substr(static_cast<size_t>(TableEntry(offsets, e)),
                                          static_cast<size_t>(TableEntry(lengths, e)));
  }
};

// The samples a unit plays at speed 5.
std::string_view Samples(std::string_view unit, char voice) {
  return voice == '1' ? unit.substr(static_cast<unsigned char>(unit[0])) : unit;
}

int Le16(std::string_view s, size_t at) {
  return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

std::string Codes(const char* spokenLine) { return Transcribe(test::Cp(spokenLine)); }

int Speak(Concatenator& c, char voice, int speed, const std::string& codes) {
  VoiceData data;
  data.LoadVoice(Built().path(), voice);
  c.FillWeights();
  return c.Join(codes, data, voice, speed);
}

int MaxJump(std::string_view s) {
  int jump = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    jump = std::max(jump, std::abs(static_cast<unsigned char>(s[i]) - static_cast<unsigned char>(s[i - 1])));
  }
  return jump;
}

// The span [from, to) of samples, trimmed of silence (|x - 128| <= 2) at both ends.
std::pair<size_t, size_t> Sounding(std::span<const uint8_t> s) {
  size_t from = 0, to = s.size();
  while (from < to && std::abs(s[from] - 128) <= 2) ++from;
  while (to > from && std::abs(s[to - 1] - 128) <= 2) --to;
  return {from, to};
}

TEST(BuiltVoices, CoverEveryPairTranscriptionCanProduce) {
  for (char n : {'1', '2', '3'}) {
    const Voice v(n);
    ASSERT_EQ(v.offsets.size(), 7056u) << n;
    ASSERT_EQ(v.lengths.size(), 7056u) << n;
    ASSERT_LE(v.sound.size(), 2'000'004u) << n;
    for (int first = kFirstCode; first <= kLastCode; ++first) {
      for (int second = kFirstCode; second <= kLastCode; ++second) {
        const int e = PairIndex(first, second);
        const int32_t off = TableEntry(v.offsets, e), len = TableEntry(v.lengths, e);
        if (!IsRequiredPair(first, second)) {
          EXPECT_EQ(len, 0) << n << ": " << first << " " << second;
          continue;
        }
        ASSERT_GE(off, 0);
        ASSERT_LE(static_cast<size_t>(off) + static_cast<size_t>(len), v.sound.size()) << n << ": " << first << " " << second;
        ASSERT_GT(len, 0) << n << ": " << first << " " << second;
        EXPECT_GE(Samples(v.Unit(first, second), n).size(), 17u) << n << ": " << first << " " << second;
      }
    }
  }
}

TEST(BuiltVoices, VoiceOneUnitsParseWithinTheLimits) {
  const Voice v('1');
  for (const auto& [first, second] : RequiredPairs()) {
    SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
    const std::string_view unit = v.Unit(first, second);
    const size_t h = static_cast<unsigned char>(unit[0]);
    const int ns = static_cast<unsigned char>(unit[1]);
    ASSERT_GE(h, 2u + static_cast<size_t>(ns));
    ASSERT_LT(h, unit.size());
    const int frame = first == 242 ? 35 : 70;
    size_t at = h;  // segments tile the samples in order
    for (int k = 1; k <= ns; ++k) {
      const size_t d = static_cast<unsigned char>(unit[static_cast<size_t>(1 + k)]);
      ASSERT_GE(d, 2u + static_cast<size_t>(ns));
      ASSERT_LE(d + 5, h);
      const int type = static_cast<unsigned char>(unit[d]);
      const size_t start = static_cast<size_t>(Le16(unit, d + 1));
      const int size = Le16(unit, d + 3);
      EXPECT_EQ(start, at);
      EXPECT_GT(size, 0);
      EXPECT_LE(size, 3500);
      ASSERT_LE(start + static_cast<size_t>(size), unit.size());
      ASSERT_TRUE(type >= 1 && type <= 3) << type;
      if (type == 2) {
        EXPECT_EQ(size % frame, 0);
      }
      if (type == 3) {
        const int np = static_cast<unsigned char>(unit[d + 5]);
        ASSERT_LE(d + 6 + static_cast<size_t>(np), h);
        EXPECT_LE(np, 90);
        int sum = k == 1 ? 8 : 0;  // a first period segment keeps 8 bytes as they are
        for (int p = 0; p < np; ++p) sum += static_cast<unsigned char>(unit[d + 6 + static_cast<size_t>(p)]);
        EXPECT_EQ(sum, size);
      }
      if (type == 1) {
        // Silence segments hold (nearly) silent samples.
        for (size_t i = start; i < start + static_cast<size_t>(size); ++i) {
          ASSERT_LE(std::abs(static_cast<unsigned char>(unit[i]) - 128), 8) << i;
        }
      }
      at = start + static_cast<size_t>(size);
    }
    EXPECT_EQ(at, unit.size());
  }
}

TEST(BuiltVoices, VoiceOneFollowsTheSpeedTable) {
  const std::string codes = Codes(kSentence);
  Concatenator c;
  int t[10] = {};
  for (int speed = 1; speed <= 9; ++speed) {
    t[speed] = Speak(c, '1', speed, codes);
    RecordProperty("samples_speed" + std::to_string(speed), t[speed]);
    if (speed > 1) {
      EXPECT_LT(t[speed], t[speed - 1]) << speed;
    }
  }
  // Speed 1 doubles every frame, period and silence.
  EXPECT_NEAR(static_cast<double>(t[1]) / t[5], 2.0, 0.1);
  // Speed 9 drops every 2nd (stressed pairs) or 3rd piece; a segment of
  // fewer pieces than that loses none, so the speech keeps a little more.
  EXPECT_GE(static_cast<double>(t[9]) / t[5], 0.5);
  EXPECT_LE(static_cast<double>(t[9]) / t[5], 0.75);
}

// The unit that the concatenation takes for pair i: voice "2" speaks a
// vowel before a stop with the vowel's unit into a pause.
std::pair<int, int> UnitPair(const std::string& codes, size_t i, char voice) {
  const int a = static_cast<unsigned char>(codes[i]);
  const int b = static_cast<unsigned char>(codes[i + 1]);
  return {a, voice == '2' && IsVowelCode(a) && IsStopCode(b) ? kPauseCode : b};
}

// Where each pair's unit lies in the joined samples at speed 5.
std::vector<std::pair<size_t, size_t>> UnitPlaces(const Voice& v, char n, const std::string& codes) {
  std::vector<std::pair<size_t, size_t>> places;
  size_t t = 0;
  for (size_t i = 0; i + 1 < codes.size(); ++i) {
    const auto [a, b] = UnitPair(codes, i, n);
    const size_t len = Samples(v.Unit(a, b), n).size();
    // Unit position 0 lands on the first of the last 17 samples gathered.
    const size_t start = t == 0 ? 0 : t - kCrossFade;
    places.emplace_back(start, start + len);
    t = t == 0 ? len : t + len - kCrossFade;
  }
  return places;
}

TEST(BuiltVoices, SpeakWhereTheyShouldAndPauseWhereTheyShould) {
  const std::string codes = Codes(kSentence);
  for (char n : {'1', '2', '3'}) {
    SCOPED_TRACE(n);
    const Voice v(n);
    Concatenator c;
    const int total = Speak(c, n, 5, codes);
    const auto s = c.samples();
    const auto places = UnitPlaces(v, n, codes);
    ASSERT_EQ(places.back().second, static_cast<size_t>(total));
    const auto rms = [&](size_t lo, size_t hi) {
      double energy = 0;
      for (size_t k = lo; k < hi; ++k) energy += (s[k] - 128.0) * (s[k] - 128.0);
      return std::sqrt(energy / static_cast<double>(hi - lo));
    };
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
      const auto [a, b] = UnitPair(codes, i, n);
      SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
      // A unit runs from the middle of one sound to the middle of the next:
      // a vowel sounds at the unit's edge, just inside the cross-fade.
      const size_t lo = places[i].first + kCrossFade, hi = places[i].second - kCrossFade;
      const size_t edge = std::max<size_t>((hi - lo) / 6, 20);
      if (a == kPauseCode && b == kPauseCode) {
        EXPECT_EQ(rms(lo, hi), 0.0);
      }
      if (IsVowelCode(a)) {
        EXPECT_GT(rms(lo, lo + edge), 5.0);
      }
      if (IsVowelCode(b)) {
        EXPECT_GT(rms(hi - edge, hi), 5.0);
      }
    }
    // Silence before the first sound and after the last.
    EXPECT_EQ(s.front(), 128);
    EXPECT_EQ(s.back(), 128);
  }
}

TEST(BuiltVoices, LastAboutAsLongAsEspeakSpeakingTheSamePhonemes) {
  const std::string codes = Codes(kSentence);
  // The same sounds in espeak-ng's notation: a clause pause where the codes
  // hold two or more pauses in a row.
  std::string phonemes;
  for (size_t i = 1; i + 1 < codes.size();) {
    const int code = static_cast<unsigned char>(codes[i]);
    if (code != kPauseCode) {
      phonemes += PhonemeOf(code).input;
      ++i;
      continue;
    }
    size_t run = 0;
    while (i + run + 1 < codes.size() && static_cast<unsigned char>(codes[i + run]) == kPauseCode) ++run;
    if (run >= 2) phonemes += "_:";
    i += run;
  }
  for (const VoiceProfile& profile : VoiceProfiles()) {
    SCOPED_TRACE(profile.name);
    double espeakSeconds = 0;
    {
      Synthesizer synth;
      synth.Select(profile.speaker);
      const Utterance u = synth.Speak(phonemes);
      std::vector<uint8_t> eight(u.samples.size());
      for (size_t i = 0; i < u.samples.size(); ++i) eight[i] = static_cast<uint8_t>(128 + std::lround(u.samples[i] * 100));
      const auto [from, to] = Sounding(eight);
      espeakSeconds = static_cast<double>(to - from) / u.sampleRate;
    }
    Concatenator c;
    Speak(c, profile.name, 5, codes);
    const auto [from, to] = Sounding(c.samples());
    const double ours = static_cast<double>(to - from) / 11025.0;
    RecordProperty(std::string("seconds_voice") + profile.name, std::to_string(ours) + " vs " + std::to_string(espeakSeconds));
    EXPECT_NEAR(ours / espeakSeconds, 1.0, 0.35) << ours << " s against " << espeakSeconds << " s";
  }
}

TEST(BuiltVoices, JoinsDoNotClick) {
  const std::string codes = Codes(kSentence) + Codes("дзвІнко співАнка гУдко, Юрко їсть їжу в саду.");
  for (char n : {'1', '2', '3'}) {
    SCOPED_TRACE(n);
    const Voice v(n);
    Concatenator c;
    Speak(c, n, 5, codes);
    const auto s = c.samples();
    const auto places = UnitPlaces(v, n, codes);
    for (size_t i = 1; i < places.size(); ++i) {
      const auto unitJump = [&](size_t k) {
        const auto [a, b] = UnitPair(codes, k, n);
        return MaxJump(Samples(v.Unit(a, b), n));
      };
      // The cross-fade and a few samples on either side.
      const size_t from = places[i].first - 3, to = std::min(places[i].first + kCrossFade + 3, s.size());
      int jump = 0;
      for (size_t k = from + 1; k < to; ++k) jump = std::max(jump, std::abs(s[k] - s[k - 1]));
      EXPECT_LE(jump, std::max({unitJump(i - 1), unitJump(i), 8})) << "join " << i;
    }
  }
}

TEST(BuiltVoices, VoiceTwoGoesFromAVowelIntoAStopsClosure) {
  // Voice "2" speaks (vowel, stop) with its (vowel, pause) unit: that unit
  // is the vowel's way into a stop's closure, and ends in the closure's
  // silence (longer than a word's edge silence), where the stop's own unit
  // brings the burst.
  const Voice v('2');
  for (int vowel = kFirstCode; vowel < kPauseCode; ++vowel) {
    if (!IsVowelCode(vowel)) continue;
    SCOPED_TRACE(vowel);
    const std::string_view unit = v.Unit(vowel, kPauseCode);
    ASSERT_GT(unit.size(), 400u);
    size_t silent = 0;
    while (silent < unit.size() && std::abs(static_cast<unsigned char>(unit[unit.size() - 1 - silent]) - 128) <= 2) ++silent;
    EXPECT_GE(silent, 250u);  // about 23 ms
    EXPECT_GT(MaxJump(unit.substr(0, 100)), 8);  // the vowel sounds where it joins
  }
}

TEST(BuiltVoices, BuildTheSameBytesAgain) {
  test::TempDir again;
  RunBuilder(again);
  for (const char* file : {"sd2f", "ip2f", "lp2f"}) {
    for (const char* voice : {"snf1/", "snf2/", "snf3/"}) {
      const std::string name = std::string(voice) + file;
      EXPECT_TRUE(again.Read(name) == Built().Read(name)) << name;
    }
  }
}

TEST(BuiltVoices, DependOnlyOnTheirOwnProfile) {
  // The builder makes voice "2" after "1": built alone it comes out the same.
  test::TempDir alone;
  RunBuilder(alone, "2");
  for (const char* file : {"snf2/sd2f", "snf2/ip2f", "snf2/lp2f"}) EXPECT_TRUE(alone.Read(file) == Built().Read(file)) << file;
  EXPECT_FALSE(std::filesystem::exists(alone.path() / "snf1"));
}

TEST(BuiltVoices, AreThreeDifferentSpeakers) {
  // The pitch period of a long stressed vowel unit tells the speakers apart.
  double period[3] = {};
  for (int i = 0; i < 3; ++i) {
    const char n = static_cast<char>('1' + i);
    const Voice v(n);
    const std::string_view unit = Samples(v.Unit(210, 250), n);
    std::vector<float> x;
    for (char c : unit.substr(0, unit.size() / 2)) x.push_back(static_cast<float>(static_cast<unsigned char>(c) - 128));
    period[i] = EstimatePeriod(x, 0, static_cast<int>(x.size()), 27, 183);
  }
  EXPECT_GT(period[0], period[2] * 1.15);  // Гудко lowest
  EXPECT_GT(period[2], period[1] * 1.15);  // Дзвінко highest
}

}  // namespace
}  // namespace zv::voicebuild
