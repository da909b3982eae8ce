// Cutting a diphone unit out of its carrier.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/voicebuild/event_align.h"
#include "tools/voicebuild/pitch_marks.h"

namespace zv::voicebuild {

enum class SampleKind : uint8_t { kSilence, kVoiced, kUnvoiced };

struct CutUnit {
  std::vector<float> samples;
  std::vector<SampleKind> kinds;  // what each sample was cut from
  std::vector<int> marks;         // period starts in voiced stretches, ascending
  int split = 0;                  // where the second sound (or the pause) begins
};

// Evens out the level of each vowel where units join in it: a unit's vowel
// half that is more than 3 dB quieter at the join (over two periods) than
// the median of that vowel's units is raised to 3 dB below it, the scale
// easing back to 1 by the vowel's far edge, and never above the loudest
// sample of all the units.
// The units that meet in a vowel then join at about one level.
void MatchVowelLevels(const std::vector<std::pair<int, int>>& pairs, std::vector<CutUnit>& units, int period);

// Unit layout around the join point J in the middle of a sound: a unit
// starts at J - kLead and ends after J + kTail, so that the 17 samples the
// concatenation cross-fades around J come from the same phase of the sound
// in both units.
inline constexpr int kLead = 8;
inline constexpr int kTail = 10;
// Silence on the pause side of a vowel's unit, and the unit of two pauses.
inline constexpr int kEdgeSilence = 110;
inline constexpr int kPausePair = 1650;

struct CarrierAudio {
  const std::vector<float>& samples;  // 11,025 Hz
  const std::vector<SoundSpan>& spans;
  const PeriodMarker& marker;
  int period;
};

// The unit of (first, second) from the carrier, whose pair starts at span
// index `at`. Pause codes take silence; (250, 250) needs no carrier.
CutUnit CutPair(int first, int second, const CarrierAudio& carrier, size_t at);
CutUnit PausePairUnit();

}  // namespace zv::voicebuild
