/*
 * Holds the fixed six-step road a line takes to phonetic codes and runs it in two halves. The
 * first four steps form the front end; RunFrontEnd and RunToCodes each walk the whole table in
 * order, skip the other half's steps, replace the line with each step's result and report it.
 */
#include "engine/line_road.h"

#include <algorithm>
#include <array>

#include "engine/transcribe.h"
#include "frontend/clean_line.h"
#include "frontend/latin.h"
#include "frontend/numbers.h"
#include "frontend/symbols.h"

namespace zv {
namespace {

const std::array<RoadStep, 6> kRoad = {{
    {"symbols", "symbols", true, false, [](std::string_view t, const RoadData&) { return SymbolsToWords(t); }},
    {"numbers", "numbers", true, false, [](std::string_view t, const RoadData&) { return NumbersToWords(t); }},
    {"latin", "latin", true, false, [](std::string_view t, const RoadData& d) { return LatinToWords(t, d.english); }},
    {"clean", "clean", true, false, [](std::string_view t, const RoadData&) { return CleanLine(t); }},
    {"stressed", "stress", false, false, [](std::string_view t, const RoadData& d) { return StressLine(t, d.lexicon); }},
    {"codes", "transcribe", false, true, [](std::string_view t, const RoadData&) { return Transcribe(t); }},
}};

void RunSteps(bool frontEnd, std::string& line, const RoadData& data, const StepDone& done) {
  for (const RoadStep& step : kRoad) {
    if (step.frontEnd != frontEnd) continue;
    // The step reads the old line as a string_view and returns a new string, which only then
    // replaces the line.
    line = step.run(line, data);
    if (done) done(step, line);
  }
}

}  // namespace

std::span<const RoadStep> LineRoad() { return kRoad; }

void RunFrontEnd(std::string& line, const RoadData& data, const StepDone& done) { RunSteps(true, line, data, done); }

void RunToCodes(std::string& line, const RoadData& data, const StepDone& done) { RunSteps(false, line, data, done); }

std::string CodesOfLine(std::string_view text, const RoadData& data) {
  std::string line(text);
  line += ' ';  // as the line cutter ends every line
  RunFrontEnd(line, data);
  // Fewer than two characters after the front end means too little to speak, so no codes.
  if (line.size() < 2) return {};
  RunToCodes(line, data);
  return line;
}

const RoadStep* FindStage(std::string_view stageName) {
  // Matches stageName, not traceName, so "stress" finds the step traced as "stressed".
  const auto it = std::find_if(kRoad.begin(), kRoad.end(), [&](const RoadStep& s) { return s.stageName == stageName; });
  return it == kRoad.end() ? nullptr : &*it;
}

}  // namespace zv
