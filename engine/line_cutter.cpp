#include "engine/line_cutter.h"

#include <algorithm>
#include <string>

#include "engine/voice_names.h"
#include "frontend/char_classes.h"

namespace zv {
namespace {

class Cutter {
 public:
  Cutter(const RoadData& road, const LineCutRules& rules, LineListener& listener)
      : road_(road), rules_(rules), listener_(listener) {}

  void Walk(std::string_view text, size_t begin, size_t end) {
    end = std::min(end, text.size());
    bool lineStart = true;  // nothing of the next line looked at yet
    for (size_t i = begin; i < end; ++i) {
      if (lineStart) {
        if (!listener_.Going()) return;
        lineStart = false;
      }
      const char c = i < spacesUntil_ ? ' ' : text[i];
      if (c == kLF) continue;
      if (c == '#') {
        voiceMarkup_ = true;
        if (!rules_.keepsHash) continue;
      }
      if (voiceMarkup_ && IsVoiceName(c)) {
        listener_.SwitchVoice(c);
        voiceMarkup_ = false;
        continue;
      }
      if (rules_.pictures && c == '$' && line_.empty()) {
        Picture(text, i + 1);
        continue;
      }
      if (c != kCR) {
        line_ += c;
        pending_ = true;
      }
      if (c == kCR || i + 1 == end) {
        SendLine(c == kCR ? i : i + 1);
        lineStart = true;
      }
    }
    // Markup at the very end must not swallow the line before it.
    if (pending_ && listener_.Going()) SendLine(end);
  }

 private:
  // The digits after a "$" at from; they reach the line as spaces.
  void Picture(std::string_view text, size_t from) {
    size_t to = from;
    while (to < text.size() && InDigitSet(text[to])) ++to;
    spacesUntil_ = to;
    listener_.Picture(text.substr(from, to - from));
  }

  // The line's m characters end before the position given (0-based); markup
  // that was left out and a carried result shift the selection, as in the
  // editor's own count.
  void SendLine(size_t endsBefore) {
    pending_ = false;
    const size_t m = line_.size();
    listener_.LineGathered(endsBefore > m ? endsBefore - m : 0, m);
    line_ += ' ';
    const StepDone done = [&](const RoadStep& step, std::string_view result) { listener_.StepDone(step, result); };
    RunFrontEnd(line_, road_, done);
    // Too short: the front end's result is carried into the next line.
    if ((rules_.shortBeforeFrontEnd ? m : line_.size()) < 2) return;
    RunToCodes(line_, road_, done);
    listener_.Speak(line_);
    line_.clear();
  }

  const RoadData& road_;
  const LineCutRules& rules_;
  LineListener& listener_;
  std::string line_;
  bool voiceMarkup_ = false;
  bool pending_ = false;     // characters gathered since the last completed line
  size_t spacesUntil_ = 0;  // picture digits before this position read as spaces
};

}  // namespace

void CutLines(std::string_view text, size_t begin, size_t end, const RoadData& road, const LineCutRules& rules,
              LineListener& listener) {
  Cutter(road, rules, listener).Walk(text, begin, end);
}

}  // namespace zv
