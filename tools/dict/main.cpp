// zvuchaika-dict: builds the dictionaries and small files of the data folder.
#include <iostream>
#include <string>
#include <vector>

#include "tools/dict/commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zv::dict::RunDictCommand(args, std::cout, std::cerr);
}
