// The commands of zvuchaika-dict, with their file reading and writing.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zv::dict {

inline constexpr const char* kDefaultCmudict = "/usr/share/festival/dicts/cmu/cmudict-0.4.out";

// args without the program name; returns the exit status. Reports go to out,
// errors (one line each) to err. Every file is written under a temporary
// name and renamed into place, so a failed run leaves no half-written file.
int RunDictCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zv::dict
