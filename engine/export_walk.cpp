#include "engine/export_walk.h"

#include <string>

#include "engine/voice_names.h"
#include "frontend/char_classes.h"

namespace zv {
namespace {

void SendLine(std::string& line, const RoadData& road, WalkListener& listener) {
  const size_t gathered = line.size();
  line += ' ';
  const StepDone done = [&](const RoadStep& step, std::string_view result) { listener.StepDone(step, result); };
  RunFrontEnd(line, road, done);
  if (gathered < 2) return;  // too short: the front end's result is carried into the next line
  RunToCodes(line, road, done);
  listener.Speak(line);
  line.clear();
}

}  // namespace

void WalkExportRange(std::string_view text, size_t begin, size_t end, const RoadData& road,
                     WalkListener& listener) {
  end = std::min(end, text.size());
  std::string line;
  bool voiceMarkup = false;
  bool pending = false;  // characters gathered since the last completed line
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c == kLF) continue;
    if (c == '#') voiceMarkup = true;  // and the "#" stays in the line
    if (voiceMarkup && IsVoiceName(c)) {
      listener.SwitchVoice(c);
      voiceMarkup = false;
      continue;
    }
    if (c != kCR) {
      line += c;
      pending = true;
    }
    if (c == kCR || i + 1 == end) {
      SendLine(line, road, listener);
      pending = false;
    }
  }
  // A voice digit at the very end must not swallow the line before it.
  if (pending) SendLine(line, road, listener);
}

}  // namespace zv
