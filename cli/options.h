// Command line of zvuchaika-say.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::say {

// The defaults are those of a run with no options; ParseOptions fills the rest.
struct Options {
  std::string dataFolder;  // empty: the working directory
  char voice = '1';
  // 1 (slow) to 9 (fast), as checked by ParseOptions.
  int speed = 5;
  std::string wavFile;     // -w
  bool append = false;
  bool play = false;
  bool trace = false;
  std::string stage;       // --stage NAME
  std::string inputFile;   // -f
  // TEXT arguments, joined by single spaces in Run; empty means FILE or standard input.
  std::vector<std::string> text;
};

// Printed as-is for -h and --help.
inline constexpr const char* kUsage =
    "usage: zvuchaika-say [--data DIR] [--voice 1|2|3] [--speed 1..9] [-w OUT.wav [--append] | --play]\n"
    "                     [--trace | --stage NAME] [-f FILE | TEXT ...]\n"
    "Reads Ukrainian text aloud: the TEXT arguments joined by spaces, or FILE, or\n"
    "standard input, in UTF-8 (cp1251 for a line that is not). A line break ends a\n"
    "line; #1, #2, #3 in the text switch the voice. With no -w, --trace or --stage\n"
    "the text is spoken through the sound card.\n"
    "\n"
    "  --data DIR     the data folder (voices, dictionaries, corrections)\n"
    "  --voice N      1 Гудко (at start), 2 Дзвінко, 3 Співанка\n"
    "  --speed N      1 (slow) to 9 (fast), 5 at start\n"
    "  -w OUT.wav     speak into a WAV file, replacing it whole\n"
    "  --append       with -w: add to the end of OUT.wav instead\n"
    "  --play         speak through the sound card (SDL2's default output)\n"
    "  --trace        print each line's steps as STEP<TAB>TEXT: symbols, numbers,\n"
    "                 latin, clean, stressed, codes\n"
    "  --stage NAME   one step on each line as given: symbols, numbers, latin, clean,\n"
    "                 stress, transcribe, speak (input: decimal codes)\n"
    "  -f FILE        read the text from FILE\n"
    "  -h, --help     this help\n"
    "  --version      the version\n"
    "\n"
    "Without --data the data folder is the working directory when it holds data\n"
    "files; otherwise the installed share/zvuchaika, with the corrections saved by\n"
    "the window in $XDG_DATA_HOME/zvuchaika (~/.local/share/zvuchaika).\n";

// The options, or an error message.
struct Parsed {
  // Set only on success; on an error it stays empty and error holds the message.
  std::optional<Options> options;
  std::string error;
  // Help and version stop the parse at once, so later arguments are not checked and options stays
  // empty.
  bool help = false;
  bool version = false;
};

Parsed ParseOptions(const std::vector<std::string>& args);

}  // namespace zv::say
