/*
 * Builds one voice's unit data. The speaker is selected and its flat period measured on a probe
 * carrier; then each required pair is spoken in a carrier, aligned and cut into a unit. All units
 * are levelled, scaled by one shared gain and quantised to bytes around 128, and voice "1" units
 * are wrapped in segment headers. The units are concatenated into the sound data, and per-pair
 * offset and length tables are filled in. WriteVoice stores these three blobs in the voice's
 * folder.
 */
#include "tools/voicebuild/voice_builder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "io/little_endian.h"
#include "io/write_file.h"
#include "tools/voicebuild/carrier.h"
#include "tools/voicebuild/event_align.h"
#include "tools/voicebuild/pitch_marks.h"
#include "tools/voicebuild/required_pairs.h"
#include "tools/voicebuild/resample.h"
#include "tools/voicebuild/unit_cutter.h"
#include "tools/voicebuild/voice1_unit.h"

namespace zv::voicebuild {
namespace {

constexpr int kRate = 175;
// The loudest sample of the voice reaches this far from 128.
constexpr double kPeak = 124.0;
constexpr int kFirstT = 242;  // т: its units are cut into shorter frames
constexpr int kStressedA = 210;

// The flat pitch of the voice, measured on a stressed а spoken as in its units.
int MeasurePeriod(Synthesizer& synth, StressPlace stress) {
  const Carrier probe = CarrierFor(kStressedA, kFirstT, stress);
  Utterance u = synth.Speak(probe.phonemes);
  const auto x = HalveRate(u.samples);
  // Event positions are halved along with the samples, so the spans from AlignEvents index the
  // halved signal.
  for (auto& e : u.events) e.sample /= 2;
  const SoundSpan vowel = AlignEvents(probe.codes, u.events)[probe.first];
  // Only the middle half of the vowel is measured: a span of 400..800 gives quarter 100 and a
  // window of 500..700.
  const int quarter = (vowel.end - vowel.begin) / 4;
  // The period search is bounded to 27..183 samples, because integer division truncates both
  // limits.
  return EstimatePeriod(x, vowel.begin + quarter, vowel.end - quarter, 11025 / 400, 11025 / 60);
}

CutUnit CutFromCarrier(Synthesizer& synth, int first, int second, int period, StressPlace stress) {
  const Carrier carrier = CarrierFor(first, second, stress);
  // The carrier is built outside the try, so its phoneme string is still available when a failure
  // is rethrown.
  try {
  Utterance u = synth.Speak(carrier.phonemes);
  const auto x = HalveRate(u.samples);
  for (auto& e : u.events) e.sample /= 2;
  auto spans = AlignEvents(carrier.codes, u.events);
  AttachClosures(carrier.codes, x, spans);
  const PeriodMarker marker(x, period);
  return CutPair(first, second, CarrierAudio{x, spans, marker, period}, carrier.first);
  } catch (const std::runtime_error& e) {
    // A runtime_error from speaking, aligning or cutting is rethrown with the pair's codes and the
    // carrier's phonemes, which identifies the failing pair.
    throw std::runtime_error("pair " + std::to_string(first) + " " + std::to_string(second) + " [[" +
                             carrier.phonemes + "]]: " + e.what());
  }
}

std::vector<uint8_t> Quantize(const std::vector<float>& x, double gain) {
  std::vector<uint8_t> out(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    // Each sample is scaled, centred on 128 and clamped to a byte. With gain 248, a sample of 0.5
    // gives 124 + 128 = 252.
    out[i] = static_cast<uint8_t>(std::clamp(std::lround(x[i] * gain) + 128, 0L, 255L));
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (!ReplaceFile(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string TableBytes(const std::array<int32_t, kPairCount>& table) {
  std::string bytes;
  bytes.reserve(table.size() * 4);
  // Each entry is written as four little-endian bytes; the cast to uint32_t keeps a negative
  // value's bit pattern.
  for (int32_t v : table) AppendLe32(bytes, static_cast<uint32_t>(v));
  return bytes;
}

const std::array<VoiceProfile, 3>& VoiceProfiles() {
  // Built once, on the first call. Only voice "1" gets segment headers, and only voice "2" cuts
  // vowel-before-pause units into т's closure.
  static const std::array<VoiceProfile, 3> profiles{{
      {'1', {"uk", 50, kRate}, true, false, StressPlace::kMidClause},
      {'2', {"uk+belinda", 55, kRate}, false, true, StressPlace::kMidClause},
      {'3', {"uk+klatt", 75, kRate}, false, false, StressPlace::kClauseEnd},
  }};
  return profiles;
}

VoiceFiles BuildVoice(Synthesizer& synth, const VoiceProfile& profile) {
  // The speaker must be selected before MeasurePeriod, because the period is measured with this
  // voice's settings.
  synth.Select(profile.speaker);
  const int period = MeasurePeriod(synth, profile.stress);

  const auto pairs = RequiredPairs();
  std::vector<CutUnit> units;
  units.reserve(pairs.size());
  float loudest = 0;
  // Units are pushed in the order of pairs, so units[i] belongs to pairs[i] in the loop below.
  for (const auto& [first, second] : pairs) {
    if (first == kPauseCode && second == kPauseCode) {
      units.push_back(PausePairUnit());
    } else if (profile.vowelPauseIsClosure && IsVowelCode(first) && second == kPauseCode) {
      // Ends in the closure, before the burst that the stop's own unit brings;
      // before a real pause the closure is silence as well.
      units.push_back(CutFromCarrier(synth, first, kFirstT, period, profile.stress));
    } else {
      units.push_back(CutFromCarrier(synth, first, second, period, profile.stress));
    }
  }
  // Levelling comes before the peak search, so the gain is fitted to the levelled samples.
  MatchVowelLevels(pairs, units, period);
  for (const CutUnit& unit : units) {
    for (float s : unit.samples) loudest = std::max(loudest, std::abs(s));
  }
  // One gain for the whole voice keeps the units' loudness as spoken.
  const double gain = loudest > 0 ? kPeak / loudest : 1.0;

  VoiceFiles files;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto [first, second] = pairs[i];
    const auto samples = Quantize(units[i].samples, gain);
    std::string bytes;
    if (profile.segmented) {
      const int frame = first == kFirstT ? kShortFrameBytes : kFrameBytes;
      bytes = EncodeVoice1Unit(samples, PlanSegments(samples, units[i].kinds, units[i].marks, frame));
    } else {
      bytes.assign(samples.begin(), samples.end());
    }
    const int entry = PairIndex(first, second);
    // Each offset is the sound size before the unit is appended. Table entries that no pair
    // reaches stay zero.
    files.offsets[static_cast<size_t>(entry)] = static_cast<int32_t>(files.sound.size());
    files.lengths[static_cast<size_t>(entry)] = static_cast<int32_t>(bytes.size());
    files.sound += bytes;
  }
  // The limit is checked on the whole sound data, after all units are appended.
  if (files.sound.size() > kMaxSoundBytes) throw std::runtime_error("sound data over 2,000,004 bytes");
  return files;
}

void WriteVoice(const std::filesystem::path& dataDir, char name, const VoiceFiles& files) {
  const auto folder = dataDir / (std::string("snf") + name);
  std::filesystem::create_directories(folder);
  WriteFile(folder / "sd2f", files.sound);
  WriteFile(folder / "ip2f", TableBytes(files.offsets));
  WriteFile(folder / "lp2f", TableBytes(files.lengths));
}

}  // namespace zv::voicebuild
