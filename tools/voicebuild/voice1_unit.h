// Voice "1" units: the header and segment descriptors that let the
// concatenation stretch and shorten a unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/voicebuild/unit_cutter.h"

namespace zv::voicebuild {

enum class SegmentType : uint8_t { kSilence = 1, kFrames = 2, kPeriods = 3 };

struct Segment {
  SegmentType type = SegmentType::kSilence;
  int start = 0;             // in the unit's samples, header not counted
  int size = 0;
  std::vector<int> periods;  // period segments only
};

inline constexpr int kMaxSegmentBytes = 3500;
inline constexpr int kMaxPeriods = 90;
inline constexpr int kMaxPeriodBytes = 255;
inline constexpr int kFrameBytes = 70;
inline constexpr int kShortFrameBytes = 35;  // units that start with т
// A period segment that comes first keeps its first bytes as they are.
inline constexpr int kKeptLead = 8;

// Segments that tile the samples: quiet stretches become silence, voiced
// stretches periods (from the unit's marks), unvoiced stretches whole
// frames of frameBytes; the bytes after a stretch's last whole frame become
// a one-period segment so that no speech is lost at other speeds.
std::vector<Segment> PlanSegments(const std::vector<uint8_t>& samples, const std::vector<SampleKind>& kinds,
                                  const std::vector<int>& marks, int frameBytes);

// Header, descriptors and samples. Throws when the header outgrows 255 bytes.
std::string EncodeVoice1Unit(const std::vector<uint8_t>& samples, const std::vector<Segment>& segments);

}  // namespace zv::voicebuild
