#include "tools/voicebuild/unit_cutter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/phonetic_codes.h"
#include "tools/voicebuild/phoneme_table.h"

namespace zv::voicebuild {
namespace {

// Fade at a word's edge, where the unit meets silence.
constexpr int kFade = 40;
// Fade where a cluster's consonant meets the pause code: short, so that the
// two consonants of a cluster cross-fade into one stretch of sound.
constexpr int kClusterFade = 20;
// A stop joins inside its closure, this far before the burst: the closure
// stays with the sound before it and the burst stays whole.
constexpr int kBeforeBurst = 2;
// Level matching raises a quiet vowel half at most this much. It never
// lowers one: the voice's loudest sample, and so its one gain, would move.
constexpr double kMaxLevelGain = 2.5;
// Halves within 3 dB of the median are left alone: a raised vowel is a
// louder, buzzier vowel, and 3 dB between two halves is not heard as a step.
constexpr double kLevelSlack = 0.71;
// How many pitch periods a vowel's join keeps from either edge of the vowel.
constexpr int kSteadyPeriods = 2;
// The longest closure of a stop in a cluster, about what espeak-ng makes
// after a fricative: the release before it may be silent too.
constexpr int kMaxClusterClosure = 250;
// A stop's release before another consonant: espeak-ng's carrier word draws
// out a faint aspiration that running speech does not have.
constexpr int kMaxClusterRelease = 260;
// How far a join point in noise or silence may move to a zero crossing.
constexpr int kCrossingSearch = 20;

// Below this a sample is about 2 steps of the voice's 8-bit samples: a
// consonant's edge this quiet would be a hole in its cluster.
constexpr float kInaudible = 0.01f;
constexpr int kAudibleMargin = 8;

// The end of the audible part of [from, end).
int AudibleEnd(const std::vector<float>& x, int from, int end) {
  int e = end;
  while (e > from && std::abs(x[static_cast<size_t>(e - 1)]) < kInaudible) --e;
  return std::min(end, e + kAudibleMargin);
}

// The start of the audible part of [begin, to).
int AudibleBegin(const std::vector<float>& x, int begin, int to) {
  int b = begin;
  while (b < to && std::abs(x[static_cast<size_t>(b)]) < kInaudible) ++b;
  return std::max(begin, b - kAudibleMargin);
}

SampleKind KindOf(int code) { return PhonemeOf(code).voiced ? SampleKind::kVoiced : SampleKind::kUnvoiced; }

int NearestUpwardCrossing(const std::vector<float>& x, int p) {
  for (int d = 0; d <= kCrossingSearch; ++d) {
    for (int i : {p - d, p + d}) {
      if (i >= 1 && i < static_cast<int>(x.size()) && x[static_cast<size_t>(i - 1)] < 0 && x[static_cast<size_t>(i)] >= 0) {
        return i;
      }
    }
  }
  return p;
}

double Level(const std::vector<float>& x, int from, int to) {
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(x.size()));
  double energy = 0;
  for (int i = from; i < to; ++i) energy += static_cast<double>(x[static_cast<size_t>(i)]) * x[static_cast<size_t>(i)];
  return to > from ? std::sqrt(energy / (to - from)) : 0.0;
}

// A vowel's steady part: the period start nearest its middle whose level is
// within 1 dB of the loudest period `margin` periods or more from either
// edge (after a voiceless consonant espeak-ng's vowels swell for a few
// periods). -1 when the vowel is too short for the margin.
int SteadyMark(int mid, const SoundSpan& span, const CarrierAudio& carrier, int margin) {
  const int p = carrier.period;
  const int lo = span.begin + margin * p, hi = span.end - margin * p;
  if (hi <= lo) return -1;
  const int centre = carrier.marker.MarkNear(std::clamp(mid, lo, hi));
  std::vector<int> marks{centre};
  for (int m : carrier.marker.MarksBefore(centre, lo)) marks.push_back(m);
  for (int m : carrier.marker.MarksAfter(centre, hi + 1)) marks.push_back(m);
  std::vector<double> levels;
  for (int m : marks) levels.push_back(Level(carrier.samples, m - p, m + p));
  const double loudest = *std::max_element(levels.begin(), levels.end());
  int best = -1;
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] < lo || marks[i] > hi || levels[i] < loudest * 0.89) continue;
    if (best < 0 || std::abs(marks[i] - mid) < std::abs(best - mid)) best = marks[i];
  }
  return best;
}

// The middle of a sound, at a period start when it is voiced; a vowel's
// join lies in its steady part, a stop's in its closure just before the burst.
int JoinPoint(int code, const SoundSpan& span, const CarrierAudio& carrier) {
  const int mid = (span.begin + span.end) / 2;
  if (HasClosure(code) && span.burst > span.begin) {
    return std::max((span.begin + span.burst) / 2, span.burst - kTail - kBeforeBurst);
  }
  if (!PhonemeOf(code).voiced) return NearestUpwardCrossing(carrier.samples, mid);
  if (IsVowelCode(code)) {
    // Short unstressed vowels have no room for the full margin.
    for (int margin = kSteadyPeriods; margin >= 1; --margin) {
      const int steady = SteadyMark(mid, span, carrier, margin);
      if (steady >= 0) return steady;
    }
  }
  const int mark = carrier.marker.MarkNear(mid);
  if (mark >= span.end) {
    const auto before = carrier.marker.MarksBefore(mark, span.begin);
    return before.empty() ? mid : before.front();
  }
  if (mark < span.begin) {
    const auto after = carrier.marker.MarksAfter(mark, span.end);
    return after.empty() ? mid : after.front();
  }
  return mark;
}

void Append(CutUnit& unit, const std::vector<float>& x, int from, int to, SampleKind kind) {
  if (from < 0 || to > static_cast<int>(x.size()) || from > to) throw std::runtime_error("unit outside its carrier");
  unit.samples.insert(unit.samples.end(), x.begin() + from, x.begin() + to);
  unit.kinds.insert(unit.kinds.end(), static_cast<size_t>(to - from), kind);
}

void AppendSilence(CutUnit& unit, int count) {
  unit.samples.insert(unit.samples.end(), static_cast<size_t>(count), 0.0f);
  unit.kinds.insert(unit.kinds.end(), static_cast<size_t>(count), SampleKind::kSilence);
}

// Raised-cosine fade over [begin, begin + length), rising or falling.
void Fade(std::vector<float>& x, size_t begin, bool rising, int length = kFade) {
  for (int i = 0; i < length && begin + static_cast<size_t>(i) < x.size(); ++i) {
    const double up = 0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / length);
    x[begin + static_cast<size_t>(i)] *= static_cast<float>(rising ? up : 1.0 - up);
  }
}

// Carrier marks moved into the unit that starts at carrier sample `origin`.
void AddMarks(CutUnit& unit, const std::vector<int>& marks, int origin, int shift) {
  for (int m : marks) unit.marks.push_back(m - origin + shift);
}

void TidyMarks(CutUnit& unit, int period) {
  std::sort(unit.marks.begin(), unit.marks.end());
  std::vector<int> kept;
  for (int m : unit.marks) {
    if (m <= 0 || m >= static_cast<int>(unit.samples.size())) continue;
    if (!kept.empty() && m - kept.back() < period / 2) continue;
    kept.push_back(m);
  }
  unit.marks = std::move(kept);
}

}  // namespace

CutUnit CutPair(int first, int second, const CarrierAudio& carrier, size_t at) {
  const auto& x = carrier.samples;
  const auto& marker = carrier.marker;
  CutUnit unit;
  if (first == kPauseCode) {
    const SoundSpan& y = carrier.spans.at(at);
    const int jy = JoinPoint(second, y, carrier);
    // A vowel after a pause starts a word; a consonant goes on from the one before it.
    const int lead = IsVowelCode(second) ? kEdgeSilence : 0;
    // A stop keeps its closure; any other consonant starts where it is heard.
    const int begin = lead > 0 ? y.begin
                      : HasClosure(second) ? std::max(y.begin, y.burst - kMaxClusterClosure)
                                           : AudibleBegin(x, y.begin, jy - kLead);
    AppendSilence(unit, lead);
    unit.split = static_cast<int>(unit.samples.size());
    Append(unit, x, begin, jy + kTail, KindOf(second));
    Fade(unit.samples, static_cast<size_t>(lead), true, lead > 0 ? kFade : kClusterFade);
    if (PhonemeOf(second).voiced) {
      AddMarks(unit, marker.MarksBefore(jy, begin), begin, lead);
      AddMarks(unit, {jy}, begin, lead);
    }
  } else if (second == kPauseCode) {
    const SoundSpan& s = carrier.spans.at(at);
    const int jx = JoinPoint(first, s, carrier);
    // A vowel before a pause ends a word; a consonant runs on into the next
    // one from where it stops being heard.
    const bool vowel = IsVowelCode(first);
    const bool released = HasClosure(first) && s.burst > s.begin;
    const int last = released ? std::clamp(s.burst + kMaxClusterRelease, jx + kTail, s.end) : s.end;
    const int end = vowel ? s.end : AudibleEnd(x, jx + kTail, last);
    Append(unit, x, jx - kLead, end, KindOf(first));
    unit.split = static_cast<int>(unit.samples.size());
    const int fade = vowel ? kFade : kClusterFade;
    Fade(unit.samples, unit.samples.size() - std::min<size_t>(static_cast<size_t>(fade), unit.samples.size()), false, fade);
    AppendSilence(unit, vowel ? kEdgeSilence : 0);
    if (PhonemeOf(first).voiced) {
      AddMarks(unit, {jx}, jx - kLead, 0);
      AddMarks(unit, marker.MarksAfter(jx, end), jx - kLead, 0);
    }
  } else {
    const SoundSpan& s = carrier.spans.at(at);
    const SoundSpan& y = carrier.spans.at(at + 1);
    const int jx = JoinPoint(first, s, carrier);
    const int jy = JoinPoint(second, y, carrier);
    if (jx >= y.begin || jy < y.begin) throw std::runtime_error("join points out of order");
    Append(unit, x, jx - kLead, y.begin, KindOf(first));
    unit.split = static_cast<int>(unit.samples.size());
    Append(unit, x, y.begin, jy + kTail, KindOf(second));
    if (PhonemeOf(first).voiced) {
      AddMarks(unit, {jx}, jx - kLead, 0);
      AddMarks(unit, marker.MarksAfter(jx, s.end), jx - kLead, 0);
    }
    if (PhonemeOf(second).voiced) {
      AddMarks(unit, marker.MarksBefore(jy, y.begin), jx - kLead, 0);
      AddMarks(unit, {jy}, jx - kLead, 0);
    }
  }
  TidyMarks(unit, carrier.period);
  return unit;
}

void MatchVowelLevels(const std::vector<std::pair<int, int>>& pairs, std::vector<CutUnit>& units, int period) {
  float ceiling = 0;
  for (const CutUnit& u : units) {
    for (float v : u.samples) ceiling = std::max(ceiling, std::abs(v));
  }
  // The join window: the unit's first or last two periods.
  const int window = 2 * period;
  const auto levelAt = [&](const CutUnit& u, bool start) {
    const int n = static_cast<int>(u.samples.size());
    return start ? Level(u.samples, 0, std::min(window, u.split)) : Level(u.samples, std::max(n - window, u.split), n);
  };
  std::map<int, std::vector<double>> levels;
  for (size_t i = 0; i < units.size(); ++i) {
    const auto [first, second] = pairs[i];
    if (IsVowelCode(first)) levels[first].push_back(levelAt(units[i], true));
    if (IsVowelCode(second)) levels[second].push_back(levelAt(units[i], false));
  }
  std::map<int, double> target;
  for (auto& [code, v] : levels) {
    std::sort(v.begin(), v.end());
    target[code] = v[v.size() / 2];
  }
  // Scale at the join, easing linearly to 1 at the vowel's other edge.
  const auto scale = [&](CutUnit& u, bool start, double level, int code) {
    if (level <= 0) return;
    const int n = static_cast<int>(u.samples.size());
    const int from = start ? 0 : u.split, to = start ? u.split : n;
    float peak = 0;
    for (int i = from; i < to; ++i) peak = std::max(peak, std::abs(u.samples[static_cast<size_t>(i)]));
    // Never louder than the loudest sample of the voice: its gain stays.
    const double room = peak > 0 ? ceiling / peak : kMaxLevelGain;
    const double g = std::clamp(kLevelSlack * target[code] / level, 1.0, std::min(kMaxLevelGain, std::max(1.0, room)));
    const int len = to - from;
    for (int i = from; i < to; ++i) {
      const int fromJoin = start ? i - from : to - 1 - i;
      const double t = std::clamp(static_cast<double>(fromJoin - window) / std::max(1, len - window), 0.0, 1.0);
      u.samples[static_cast<size_t>(i)] *= static_cast<float>(g + (1.0 - g) * t);
    }
  };
  for (size_t i = 0; i < units.size(); ++i) {
    const auto [first, second] = pairs[i];
    CutUnit& u = units[i];
    const double atStart = IsVowelCode(first) ? levelAt(u, true) : 0;
    const double atEnd = IsVowelCode(second) ? levelAt(u, false) : 0;
    if (IsVowelCode(first)) scale(u, true, atStart, first);
    if (IsVowelCode(second)) scale(u, false, atEnd, second);
  }
}

CutUnit PausePairUnit() {
  CutUnit unit;
  AppendSilence(unit, kPausePair);
  return unit;
}

}  // namespace zv::voicebuild
