// Command line of zvuchaika-say.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::say {

struct Options {
  std::string dataFolder;  // empty: the working directory
  char voice = '1';
  int speed = 5;
  std::string wavFile;     // -w
  bool append = false;
  bool play = false;
  bool trace = false;
  std::string stage;       // --stage NAME
  std::string inputFile;   // -f
  std::vector<std::string> text;
};

inline constexpr const char* kUsage =
    "usage: zvuchaika-say [--data DIR] [--voice 1|2|3] [--speed 1..9] [-w OUT.wav [--append] | --play]\n"
    "                     [--trace | --stage NAME] [-f FILE | TEXT ...]\n";

// The options, or an error message.
struct Parsed {
  std::optional<Options> options;
  std::string error;
  bool help = false;
};

Parsed ParseOptions(const std::vector<std::string>& args);

}  // namespace zv::say
