// zvuchaika-voicebuild DATA_DIR: builds the voices snf1..snf3 into DATA_DIR.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "tools/voicebuild/voice_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zvuchaika-voicebuild DATA_DIR\n");
    return 2;
  }
  try {
    using namespace zv::voicebuild;
    const auto start = std::chrono::steady_clock::now();
    Synthesizer synth;
    // All voices are built before any is written: a failure leaves the old ones.
    std::vector<VoiceFiles> built;
    for (const VoiceProfile& profile : VoiceProfiles()) built.push_back(BuildVoice(synth, profile));
    for (size_t i = 0; i < built.size(); ++i) {
      WriteVoice(argv[1], VoiceProfiles()[i].name, built[i]);
      std::printf("snf%c/sd2f: %zu bytes\n", VoiceProfiles()[i].name, built[i].sound.size());
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("voices built in %.1f s\n", static_cast<double>(ms.count()) / 1000.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvuchaika-voicebuild: %s\n", e.what());
    return 1;
  }
  return 0;
}
