// speech-dispatcher's output-module protocol: commands on standard input,
// replies and events on standard output, one line at a time.
#pragma once

#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "speechd/module_settings.h"
#include "speechd/speaker.h"

namespace zv::sd {

// Where replies and events go; one writer at a time, whole texts.
class Output {
 public:
  explicit Output(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void Send(std::string_view text) {
    std::lock_guard lock(mutex_);
    write_(text);
  }

 private:
  std::mutex mutex_;
  std::function<void(std::string_view)> write_;
};

class Protocol {
 public:
  // init loads the data and opens the device: empty, or why it failed.
  Protocol(Speaker& speaker, Output& out, std::function<std::string()> init)
      : speaker_(speaker), out_(out), init_(std::move(init)) {}

  // One input line, without its line feed; false once QUIT is answered.
  bool Feed(std::string_view line);

 private:
  void Command(std::string_view line);
  void EndOfBody();
  void Speak(std::vector<Piece> pieces);
  void Debug(std::string_view argument);
  void Log(int level, std::string_view text);
  void Reply(std::string_view text) { out_.Send(std::string(text) + '\n'); }

  Speaker& speaker_;
  Output& out_;
  std::function<std::string()> init_;
  bool initialised_ = false;
  ModuleSettings settings_;
  std::string bodyOf_;  // the command whose lines are being received, else empty
  std::vector<std::string> body_;
  int logLevel_ = 1;
  std::ofstream debugFile_;
};

}  // namespace zv::sd
