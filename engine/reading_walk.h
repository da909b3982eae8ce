// The walk of reading aloud over a range of the reading's own copy of the
// text: lines cut at carriage returns, "#1".."#3" switching the voice (the
// "#" is not read), "$" and digits at the start of a line naming a picture,
// and each line spoken when its front-end result has two characters or more.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/line_road.h"

namespace zv {

class ReadingListener {
 public:
  virtual ~ReadingListener() = default;
  // Asked before each line is begun; false ends the walk.
  virtual bool Going() = 0;
  virtual void SwitchVoice(char voice) = 0;
  // Picture markup with the digits after the "$": "0" hides the picture.
  virtual void Picture(std::string_view digits) = 0;
  // A line is complete: length characters from start are the ones to select.
  virtual void LineGathered(size_t start, size_t length) = 0;
  virtual void StepDone(const RoadStep& /*step*/, std::string_view /*text*/) {}
  virtual void Speak(std::string_view codes) = 0;
};

// Walks positions [begin, end) of the text (0-based; CR LF line breaks, the
// editor's way of counting). The digits of picture markup are blanked in the
// text, so that they reach the line as spaces.
void WalkReadingRange(std::string& text, size_t begin, size_t end, const RoadData& road,
                      ReadingListener& listener);

}  // namespace zv
