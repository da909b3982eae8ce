// Halving the sample rate (22,050 Hz to 11,025 Hz).
#pragma once

#include <vector>

namespace zv::voicebuild {

// Low-pass filters below the new Nyquist frequency and keeps every second
// sample; output sample i is centred on input sample 2i.
std::vector<float> HalveRate(const std::vector<float>& in);

}  // namespace zv::voicebuild
