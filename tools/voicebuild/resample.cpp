/*
 * Halves the sample rate with a 193-tap windowed-sinc low-pass filter, built once and centred on
 * each even input sample.
 */
#include "tools/voicebuild/resample.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zv::voicebuild {
namespace {

constexpr int kHalfTaps = 96;

// Windowed-sinc low-pass, Blackman window: passband to about 4.5 kHz,
// more than 70 dB down from 5.3 kHz on (input rate 22,050 Hz).
std::array<float, 2 * kHalfTaps + 1> MakeTaps() {
  // 0.222 of 22,050 Hz is about 4,895 Hz, between the passband and the new Nyquist frequency of
  // 5,512.5 Hz.
  constexpr double kCutoff = 0.222;  // of the input rate
  std::array<float, 2 * kHalfTaps + 1> taps{};
  double sum = 0;
  for (int i = -kHalfTaps; i <= kHalfTaps; ++i) {
    const double x = 2 * kCutoff * i;
    const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    // The phase runs from 0 to 2π across the taps, so the window is 0 at both ends and 1 at the
    // centre tap.
    const double phase = std::numbers::pi * (i + kHalfTaps) / kHalfTaps;
    const double window = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2 * phase);
    const double tap = 2 * kCutoff * sinc * window;
    taps[static_cast<size_t>(i + kHalfTaps)] = static_cast<float>(tap);
    sum += tap;
  }
  // Taps that sum to 1 pass a constant signal at its own level.
  for (float& t : taps) t = static_cast<float>(t / sum);
  return taps;
}

}  // namespace

std::vector<float> HalveRate(const std::vector<float>& in) {
  static const auto taps = MakeTaps();
  const int n = static_cast<int>(in.size());
  // Five input samples give three outputs, centred on inputs 0, 2 and 4.
  std::vector<float> out(static_cast<size_t>((n + 1) / 2));
  for (int o = 0; o < static_cast<int>(out.size()); ++o) {
    double acc = 0;
    for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
      const int i = 2 * o + k;
      if (i >= 0 && i < n) acc += static_cast<double>(taps[static_cast<size_t>(k + kHalfTaps)]) * in[static_cast<size_t>(i)];
    }
    out[static_cast<size_t>(o)] = static_cast<float>(acc);
  }
  return out;
}

}  // namespace zv::voicebuild
