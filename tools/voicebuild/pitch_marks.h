// Pitch periods of flat-pitch speech.
#pragma once

#include <vector>

namespace zv::voicebuild {

// The period, in samples, of the voiced stretch [begin, end), found by
// autocorrelation between the lags minLag and maxLag.
int EstimatePeriod(const std::vector<float>& x, int begin, int end, int minLag, int maxLag);

// Period marks of one utterance. A mark is where a period begins: the
// upward zero crossing of the fundamental (the signal smoothed over half a
// period), moved to the nearest upward zero crossing of the signal itself.
// Taken at the same phase in every utterance, so that units cut at marks
// of different utterances join in phase.
class PeriodMarker {
 public:
  PeriodMarker(const std::vector<float>& x, int period);

  // The mark of the period around position p.
  int MarkNear(int p) const;
  // The marks after the mark `from` (exclusive) while they lie before `limit`.
  std::vector<int> MarksAfter(int from, int limit) const;
  // The marks before the mark `from` (exclusive) while they lie at or after `limit`.
  std::vector<int> MarksBefore(int from, int limit) const;

 private:
  int PeakIn(int lo, int hi) const;
  int MarkOfPeak(int peak) const;
  int PeakOfMark(int mark) const;

  const std::vector<float>& x_;
  std::vector<float> smooth_;
  int period_;
};

}  // namespace zv::voicebuild
