// sd_zvuchaika: speech-dispatcher's output module speaking with our voices.
// speech-dispatcher starts it as "sd_zvuchaika CONFIG_FILE".
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/sdl_audio_device.h"
#include "engine/speech_system.h"
#include "speechd/module_config.h"
#include "speechd/protocol.h"
#include "speechd/speaker.h"

int main(int argc, char** argv) {
  using namespace zv;
  const sd::ModuleConfig config = argc > 1 ? sd::ReadModuleConfig(argv[1]) : sd::ModuleConfig{};
  sd::Output out([](std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  });
  SpeechSystem system;
  // 128 samples, about 12 ms: a screen reader is heard that soon after a key
  // press, and silenced as soon.
  SdlAudioDevice device(128);
  sd::Speaker speaker(system, [&out](std::string_view events) { out.Send(events); });
  sd::Protocol protocol(speaker, out, [&]() -> std::string {
    system.LoadDataFolder(sd::ModuleDataFolder(config));
    if (!device.Open()) return "no audio device: " + device.openError();
    system.SetDevice(&device);
    return {};
  });
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!protocol.Feed(line)) break;
  }
  return 0;
}
