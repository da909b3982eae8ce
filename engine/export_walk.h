// The walk of the WAV export over a range of the text snapshot: lines cut at
// carriage returns, "#1".."#3" switching the voice, each line sent down the road.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/line_road.h"

namespace zv {

class WalkListener {
 public:
  virtual ~WalkListener() = default;
  virtual void SwitchVoice(char voice) = 0;
  virtual void StepDone(const RoadStep& /*step*/, std::string_view /*text*/) {}
  virtual void Speak(std::string_view codes) = 0;
};

// Walks positions [begin, end) of the text (0-based; CR LF line breaks).
void WalkExportRange(std::string_view text, size_t begin, size_t end, const RoadData& road,
                     WalkListener& listener);

}  // namespace zv
