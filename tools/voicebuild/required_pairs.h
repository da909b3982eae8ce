// The code pairs that transcription can put side by side.
#pragma once

#include <utility>
#include <vector>

namespace zv::voicebuild {

// Transcription never puts two consonant codes together (a pause goes
// between them) and never produces code 251; every other pair of codes
// 210..250 can occur, the pause with itself included.
bool IsRequiredPair(int first, int second);

// All required pairs in table order.
std::vector<std::pair<int, int>> RequiredPairs();

}  // namespace zv::voicebuild
