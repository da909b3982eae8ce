// Cuts a range of text into lines for the road: lines end at carriage
// returns, "#1".."#3" switches the voice, and each line goes down the road.
// The WAV export and reading aloud cut the same way but for the rules below.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/line_road.h"

namespace zv {

struct LineCutRules {
  bool keepsHash;            // the "#" of voice markup stays in the line
  bool shortBeforeFrontEnd;  // a line too short to speak is judged as gathered, else as the front end left it
  bool pictures;             // "$" and digits at a line's start name a picture; the digits are read as spaces
};

// The export's cut: "#" kept, the gathered line judged, no pictures.
inline constexpr LineCutRules kExportCut{true, true, false};
// Reading aloud: "#" not read, the front end's result judged, pictures shown.
inline constexpr LineCutRules kReadingCut{false, false, true};

class LineListener {
 public:
  virtual ~LineListener() = default;
  // Asked before each line is begun; false ends the walk.
  virtual bool Going() { return true; }
  virtual void SwitchVoice(char voice) = 0;
  // Picture markup with the digits after the "$": "0" hides the picture.
  virtual void Picture(std::string_view /*digits*/) {}
  // A line is complete: length characters from start are the ones to select.
  virtual void LineGathered(size_t /*start*/, size_t /*length*/) {}
  virtual void StepDone(const RoadStep& /*step*/, std::string_view /*text*/) {}
  virtual void Speak(std::string_view codes) = 0;
};

// Walks positions [begin, end) of the text (0-based; CR LF line breaks, the
// editor's way of counting).
void CutLines(std::string_view text, size_t begin, size_t end, const RoadData& road, const LineCutRules& rules,
              LineListener& listener);

}  // namespace zv
