// The fuzz entries: each takes one arbitrary input and runs it through a
// part of the library. The libFuzzer targets and the regression test that
// replays found inputs call the same functions.
#pragma once

#include <string_view>

namespace zv::fuzz {

// Voice files and a code string: "V S" (voice digit, speed digit), then
// sd2f, ip2f, lp2f and the codes, as separate pieces.
void VoiceAndCodes(std::string_view input);
// A BSNbn image, then the words to look up, one a line.
void MainDictionaryInput(std::string_view input);
// skf, wif, wlf, then selections to add, one a line; every word of the
// selections is looked up, and the result is saved and loaded back.
void CorrDictionaryInput(std::string_view input);
// EUtDic.txt, then words to look up, one a line.
void EnglishInput(std::string_view input);
// Lines through the front end and the rest of the road, and through
// StressLine and Transcribe alone.
void FrontEndInput(std::string_view input);
// An RTF file read into a document.
void RtfInput(std::string_view input);

// Every target's name and entry, from fuzz/targets.txt.
struct Target {
  const char* name;
  void (*entry)(std::string_view);
};
inline constexpr Target kTargets[] = {
#include "fuzz/target_rows.inc"
};

}  // namespace zv::fuzz
