/*
 * Finds the pitch period of a voiced stretch by normalised autocorrelation and places period marks
 * at one phase of each period. PeriodMarker holds a reference to the signal, which must outlive
 * it, and a copy smoothed twice over half a period, in which the fundamental's peaks stand out.
 * Each mark is traced back from a peak, and MarksAfter and MarksBefore step from peak to peak
 * about one period at a time.
 */
#include "tools/voicebuild/pitch_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv::voicebuild {
namespace {

// Centred moving average of width w, zero outside the signal.
std::vector<float> MovingAverage(const std::vector<float>& x, int w) {
  const int n = static_cast<int>(x.size());
  std::vector<double> prefix(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 0; i < n; ++i) prefix[static_cast<size_t>(i) + 1] = prefix[static_cast<size_t>(i)] + x[static_cast<size_t>(i)];
  std::vector<float> out(x.size());
  for (int i = 0; i < n; ++i) {
    // The window [i - w/2, i - w/2 + w) is clipped to the signal, but the sum is still divided by
    // w, so values fade near the edges: with w = 4, out[0] is (x[0] + x[1]) / 4.
    const int lo = std::max(0, i - w / 2);
    const int hi = std::min(n, i - w / 2 + w);
    out[static_cast<size_t>(i)] = static_cast<float>((prefix[static_cast<size_t>(hi)] - prefix[static_cast<size_t>(lo)]) / w);
  }
  return out;
}

// How far a mark may move to reach a zero crossing of the signal.
constexpr int kSnap = 4;

}  // namespace

int EstimatePeriod(const std::vector<float>& x, int begin, int end, int minLag, int maxLag) {
  begin = std::max(begin, 0);
  end = std::min(end, static_cast<int>(x.size()));
  std::vector<double> score;
  // Each lag is scored by the correlation of the stretch with itself shifted by that lag,
  // normalised by the energies of both parts and taken over their overlap only.
  for (int lag = minLag; lag <= maxLag && begin + lag < end; ++lag) {
    double acc = 0, e1 = 0, e2 = 0;
    for (int i = begin; i + lag < end; ++i) {
      const double a = x[static_cast<size_t>(i)], b = x[static_cast<size_t>(i + lag)];
      acc += a * b;
      e1 += a * a;
      e2 += b * b;
    }
    score.push_back(e1 > 0 && e2 > 0 ? acc / std::sqrt(e1 * e2) : 0.0);
  }
  if (score.empty()) return minLag;
  // The shortest lag that repeats the signal nearly as well as the best one:
  // twice the period repeats it as well as the period itself.
  const double best = *std::max_element(score.begin(), score.end());
  // Example: with the best score 0.98 at lag 200 and 0.93 at lag 100, the scan stops at the first
  // lag reaching 0.882, near 100, then climbs to the local maximum there.
  size_t i = 0;
  while (score[i] < 0.9 * best) ++i;
  while (i + 1 < score.size() && score[i + 1] > score[i]) ++i;
  return minLag + static_cast<int>(i);
}

PeriodMarker::PeriodMarker(const std::vector<float>& x, int period)
    : x_(x), smooth_(MovingAverage(MovingAverage(x, std::max(1, period / 2)), std::max(1, period / 2))), period_(period) {}

int PeriodMarker::PeakIn(int lo, int hi) const {
  lo = std::clamp(lo, 0, static_cast<int>(x_.size()) - 1);
  hi = std::clamp(hi, lo + 1, static_cast<int>(x_.size()));
  return static_cast<int>(std::max_element(smooth_.begin() + lo, smooth_.begin() + hi) - smooth_.begin());
}

// With period 80 and peak 1000, the default is 980 and the smoothed signal is searched from 1000
// down to 941; the raw signal is then searched up to 4 samples either way, the earlier crossing
// first.
int PeriodMarker::MarkOfPeak(int peak) const {
  // The fundamental rises through zero about a quarter period before its peak.
  const int n = static_cast<int>(x_.size());
  int mark = peak - period_ / 4;
  for (int i = peak; i > peak - period_ * 3 / 4 && i >= 1; --i) {
    if (smooth_[static_cast<size_t>(i - 1)] < 0 && smooth_[static_cast<size_t>(i)] >= 0) {
      mark = i;
      break;
    }
  }
  mark = std::clamp(mark, 1, n - 1);
  for (int d = 0; d <= kSnap; ++d) {
    for (int i : {mark - d, mark + d}) {
      if (i >= 1 && i < n && x_[static_cast<size_t>(i - 1)] < 0 && x_[static_cast<size_t>(i)] >= 0) return i;
    }
  }
  return mark;
}

int PeriodMarker::PeakOfMark(int mark) const { return PeakIn(mark, mark + period_ * 3 / 4 + kSnap + 1); }

int PeriodMarker::MarkNear(int p) const { return MarkOfPeak(PeakIn(p - period_ / 2, p + period_ - period_ / 2)); }

std::vector<int> PeriodMarker::MarksAfter(int from, int limit) const {
  std::vector<int> marks;
  int peak = PeakOfMark(from);
  int last = from;
  for (;;) {
    peak = PeakIn(peak + period_ * 3 / 4, peak + period_ * 5 / 4 + 1);
    const int mark = MarkOfPeak(peak);
    // Stops at the limit, or when the mark no longer advances, as at the signal's end where PeakIn
    // clamps.
    if (mark >= limit || mark <= last) break;
    marks.push_back(mark);
    last = mark;
  }
  return marks;
}

std::vector<int> PeriodMarker::MarksBefore(int from, int limit) const {
  std::vector<int> marks;
  int peak = PeakOfMark(from);
  int last = from;
  for (;;) {
    peak = PeakIn(peak - period_ * 5 / 4, peak - period_ * 3 / 4 + 1);
    const int mark = MarkOfPeak(peak);
    if (mark < limit || mark >= last) break;
    marks.push_back(mark);
    last = mark;
  }
  return marks;
}

}  // namespace zv::voicebuild
