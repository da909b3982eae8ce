// The road of one line from text to phonetic codes, kept as one table of
// named steps that every walker follows in order.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "lexicon/stress.h"

namespace zv {

class EnglishDictionary;

// The data the steps read.
struct RoadData {
  const EnglishDictionary& english;
  Lexicon lexicon;
};

struct RoadStep {
  std::string_view traceName;  // row name when tracing a walk
  std::string_view stageName;  // name when run alone
  bool frontEnd;               // runs on every gathered line; the others only on lines spoken
  bool codes;                  // its result is a code string
  std::string (*run)(std::string_view text, const RoadData& data);
};

// symbols, numbers, latin, clean, then stress and transcription.
std::span<const RoadStep> LineRoad();

// Called after each step with its result.
using StepDone = std::function<void(const RoadStep& step, std::string_view result)>;

// The walkers' two halves of the road, each step's result replacing the line:
// the front end, which every gathered line goes through, and the steps after
// it, which leave the code string of a line that is spoken.
void RunFrontEnd(std::string& line, const RoadData& data, const StepDone& done = {});
void RunToCodes(std::string& line, const RoadData& data, const StepDone& done = {});

// The code string of one line of text (cp1251) after the whole road, or an
// empty one when too little is left to speak: how a message is said aloud.
std::string CodesOfLine(std::string_view text, const RoadData& data);

// The step of that stage name, or nullptr.
const RoadStep* FindStage(std::string_view stageName);

}  // namespace zv
