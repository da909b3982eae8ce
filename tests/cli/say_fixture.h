// zvuchaika-say as a user runs it: a real process, real files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv::test {

// The string as one shell word.
inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Result {
  int status;
  std::string out;
  std::string err;
};

class SayTest : public ::testing::Test {
 protected:
  // Runs zvuchaika-say in the data folder with the arguments and standard input.
  Result Say(const std::string& args, const std::string& input = "") {
    dir.Write("stdin", input);
    return SayFrom(args, "<" + Quote((dir.path() / "stdin").string()));
  }
  // The same with the shell's redirections after the fixture's own; a run
  // that hangs is killed after a minute and fails with status 124.
  Result SayFrom(const std::string& args, const std::string& redirect) {
    const std::string command = "cd " + Quote(data().string()) + " && timeout -k 5 60 " + ZV_SAY + " " + args + " >" +
                                Quote((dir.path() / "stdout").string()) + " 2>" + Quote((dir.path() / "stderr").string()) +
                                " " + redirect;
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), dir.Read("stdout"), dir.Read("stderr")};
  }
  std::filesystem::path data() const { return dir.path() / "data"; }
  std::string Out(const std::string& name) const { return (dir.path() / name).string(); }

  // A voice "3" whose units are all 100 samples long.
  void WriteVoice() {
    test::TinyVoice voice;
    for (int a = kFirstCode; a <= kPauseCode; ++a)
      for (int b = kFirstCode; b <= kPauseCode; ++b) voice.SetEntry(a, b, 0, 100);
    dir.Write("data/snf3/sd2f", std::string(100, '\x90'));
    dir.Write("data/snf3/ip2f", voice.ip2f());
    dir.Write("data/snf3/lp2f", voice.lp2f());
  }

  test::TempDir dir;
  void SetUp() override { std::filesystem::create_directories(data()); }
};

}  // namespace zv::test
