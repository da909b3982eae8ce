#include "engine/reading_walk.h"

#include <algorithm>

#include "engine/voice_names.h"
#include "frontend/char_classes.h"

namespace zv {
namespace {

// The digits after a "$" at from, turned into spaces in the text.
std::string TakePictureDigits(std::string& text, size_t from) {
  std::string digits;
  for (size_t i = from; i < text.size() && InDigitSet(text[i]); ++i) {
    digits += text[i];
    text[i] = ' ';
  }
  return digits;
}

// The line's m characters end before the position given (0-based); markup
// that was left out and a carried result shift the selection, as in the
// editor's own count.
void SendLine(std::string& line, size_t endsBefore, const RoadData& road, ReadingListener& listener) {
  const size_t m = line.size();
  listener.LineGathered(endsBefore > m ? endsBefore - m : 0, m);
  line += ' ';
  const StepDone done = [&](const RoadStep& step, std::string_view result) { listener.StepDone(step, result); };
  RunFrontEnd(line, road, done);
  if (line.size() < 2) return;  // too short: the result is carried into the next line
  RunToCodes(line, road, done);
  listener.Speak(line);
  line.clear();
}

}  // namespace

void WalkReadingRange(std::string& text, size_t begin, size_t end, const RoadData& road,
                      ReadingListener& listener) {
  end = std::min(end, text.size());
  std::string line;
  bool voiceMarkup = false;
  bool pending = false;    // characters gathered since the last completed line
  bool lineStart = true;   // nothing of the next line looked at yet
  for (size_t i = begin; i < end; ++i) {
    if (lineStart) {
      if (!listener.Going()) return;
      lineStart = false;
    }
    const char c = text[i];
    if (c == kLF) continue;
    if (c == '#') {
      voiceMarkup = true;
      continue;
    }
    if (voiceMarkup && IsVoiceName(c)) {
      listener.SwitchVoice(c);
      voiceMarkup = false;
      continue;
    }
    if (c == '$' && line.empty()) {
      listener.Picture(TakePictureDigits(text, i + 1));
      continue;
    }
    if (c != kCR) {
      line += c;
      pending = true;
    }
    if (c == kCR || i + 1 == end) {
      SendLine(line, c == kCR ? i : i + 1, road, listener);
      pending = false;
      lineStart = true;
    }
  }
  // Markup at the very end must not swallow the line before it.
  if (pending && listener.Going()) SendLine(line, end, road, listener);
}

}  // namespace zv
