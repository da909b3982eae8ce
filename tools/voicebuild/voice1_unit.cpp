/*
 * Turns a unit's 8-bit samples, centred on 128, into a header of segment descriptors followed by
 * the samples. FindRuns splits the samples into runs of one kind, making quiet blocks silence and
 * folding short runs into a neighbour. Planner turns each run into segments: silence in capped
 * chunks, unvoiced sound in whole frames, voiced sound in periods cut at the marks.
 * EncodeVoice1Unit then writes the header.
 */
#include "tools/voicebuild/voice1_unit.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "io/little_endian.h"

namespace zv::voicebuild {
namespace {

// A block of samples this close to 128 counts as silence.
constexpr int kBlock = 32;
constexpr int kQuiet = 2;
// Shorter stretches join their neighbour: fewer descriptors, no slivers.
constexpr int kMinRun = 48;
// The header length and the segment count are each stored in one byte.
constexpr int kMaxHeader = 255;

struct Run {
  SampleKind kind;
  int begin;
  int end;
};

std::vector<Run> FindRuns(const std::vector<uint8_t>& samples, const std::vector<SampleKind>& kinds) {
  const int n = static_cast<int>(samples.size());
  std::vector<SampleKind> k(kinds);
  for (int b = 0; b < n; b += kBlock) {
    const int e = std::min(n, b + kBlock);
    int peak = 0;
    for (int i = b; i < e; ++i) peak = std::max(peak, std::abs(samples[static_cast<size_t>(i)] - 128));
    // A block whose samples all lie within 2 of 128 becomes silence, whatever it was cut from; the
    // last block may be shorter.
    if (peak <= kQuiet) std::fill(k.begin() + b, k.begin() + e, SampleKind::kSilence);
  }
  std::vector<Run> runs;
  for (int i = 0; i < n; ++i) {
    if (runs.empty() || runs.back().kind != k[static_cast<size_t>(i)]) runs.push_back({k[static_cast<size_t>(i)], i, i});
    runs.back().end = i + 1;
  }
  // Sound never joins a silence run: that would drop it at other speeds.
  const auto absorbs = [](SampleKind into, SampleKind from) {
    // A sound run may absorb any short run; a silence run absorbs only silence.
    return into != SampleKind::kSilence || from == SampleKind::kSilence;
  };
  std::vector<Run> merged;
  for (const Run& r : runs) {
    // Example: voiced 0-200, unvoiced 200-230 and voiced 230-400 merge into one voiced run 0-400,
    // the 30-sample run joining the one before it.
    if (!merged.empty() && (merged.back().kind == r.kind ||
                            (r.end - r.begin < kMinRun && absorbs(merged.back().kind, r.kind)))) {
      merged.back().end = r.end;
    } else if (!merged.empty() && merged.back().end - merged.back().begin < kMinRun &&
               absorbs(r.kind, merged.back().kind)) {
      // A short run before r takes r's kind and is merged into it.
      merged.back() = {r.kind, merged.back().begin, r.end};
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

class Planner {
 public:
  Planner(const std::vector<int>& marks, int frameBytes) : marks_(marks), frameBytes_(frameBytes) {}

  void Silence(int begin, int end) {
    for (int s = begin; s < end; s += kMaxSegmentBytes) {
      out_.push_back({SegmentType::kSilence, s, std::min(end - s, kMaxSegmentBytes), {}});
    }
  }

  void Frames(int begin, int end) {
    // With 100-byte frames, a 250-sample run gives 200 bytes of frames, and its last 50 go to
    // Periods.
    const int whole = (end - begin) / frameBytes_ * frameBytes_;
    const int perSegment = kMaxSegmentBytes / frameBytes_ * frameBytes_;
    for (int s = begin; s < begin + whole; s += perSegment) {
      out_.push_back({SegmentType::kFrames, s, std::min(begin + whole - s, perSegment), {}});
    }
    if (begin + whole < end) Periods(begin + whole, end);
  }

  // Periods between the marks inside [begin, end).
  void Periods(int begin, int end) {
    // Only the unit's first segment keeps a lead of up to kKeptLead samples, counted in its size
    // but in no period.
    const int lead = out_.empty() ? std::min(kKeptLead, end - begin) : 0;
    std::vector<int> cuts{begin + lead};
    for (int m : marks_) {
      if (m > cuts.front() && m < end) cuts.push_back(m);
    }
    cuts.push_back(end);
    std::vector<int> chunks;
    for (size_t i = 1; i < cuts.size(); ++i) {
      const int len = cuts[i] - cuts[i - 1];
      if (len == 0) continue;
      // A gap between cuts that is too long for one period is split evenly: with a cap of 3, a
      // length of 7 gives chunks 2, 2 and 3.
      const int parts = (len + kMaxPeriodBytes - 1) / kMaxPeriodBytes;
      for (int p = 0; p < parts; ++p) chunks.push_back(len * (p + 1) / parts - len * p / parts);
    }
    Segment seg{SegmentType::kPeriods, begin, lead, {}};
    for (int c : chunks) {
      // A full segment is closed, and the next one starts right after it.
      if (static_cast<int>(seg.periods.size()) == kMaxPeriods || seg.size + c > kMaxSegmentBytes) {
        const int next = seg.start + seg.size;
        out_.push_back(std::move(seg));
        seg = {SegmentType::kPeriods, next, 0, {}};
      }
      seg.periods.push_back(c);
      seg.size += c;
    }
    if (seg.size > 0) out_.push_back(std::move(seg));
  }

  std::vector<Segment> Take() { return std::move(out_); }

 private:
  const std::vector<int>& marks_;
  int frameBytes_;
  std::vector<Segment> out_;
};

}  // namespace

std::vector<Segment> PlanSegments(const std::vector<uint8_t>& samples, const std::vector<SampleKind>& kinds,
                                  const std::vector<int>& marks, int frameBytes) {
  Planner planner(marks, frameBytes);
  for (const Run& r : FindRuns(samples, kinds)) {
    switch (r.kind) {
      case SampleKind::kSilence: planner.Silence(r.begin, r.end); break;
      case SampleKind::kVoiced: planner.Periods(r.begin, r.end); break;
      case SampleKind::kUnvoiced: planner.Frames(r.begin, r.end); break;
    }
  }
  return planner.Take();
}

std::string EncodeVoice1Unit(const std::vector<uint8_t>& samples, const std::vector<Segment>& segments) {
  // The header has one offset byte per segment and 5 descriptor bytes each, plus a count byte and
  // one byte per period for period segments: a silence segment and a three-period segment need 2 +
  // 2 + 5 + 9 = 18.
  size_t header = 2 + segments.size();
  for (const Segment& s : segments) header += s.type == SegmentType::kPeriods ? 6 + s.periods.size() : 5;
  if (header > kMaxHeader || segments.size() > kMaxHeader) throw std::runtime_error("unit header over 255 bytes");
  const int h = static_cast<int>(header);
  std::string out(header, '\0');
  out[0] = static_cast<char>(h);
  out[1] = static_cast<char>(segments.size());
  size_t d = 2 + segments.size();
  for (size_t k = 0; k < segments.size(); ++k) {
    const Segment& s = segments[k];
    out[2 + k] = static_cast<char>(d);
    out[d] = static_cast<char>(s.type);
    // The start is stored as an offset into the encoded unit, past the header, because the samples
    // follow the header.
    WriteLe16(out.data() + d + 1, static_cast<uint16_t>(h + s.start));
    WriteLe16(out.data() + d + 3, static_cast<uint16_t>(s.size));
    d += 5;
    if (s.type == SegmentType::kPeriods) {
      out[d++] = static_cast<char>(s.periods.size());
      for (int p : s.periods) out[d++] = static_cast<char>(p);
    }
  }
  out.append(samples.begin(), samples.end());
  return out;
}

}  // namespace zv::voicebuild
