// zvuchaika-voicebuild DATA_DIR [VOICE...]: builds the voices snf1..snf3 (or
// only the named ones, "1".."3") into DATA_DIR.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/voicebuild/voice_builder.h"
#include "tools/voicebuild/voice_process.h"

int main(int argc, char** argv) {
  using namespace zv::voicebuild;
  std::string names;
  for (const VoiceProfile& profile : VoiceProfiles()) names += profile.name;
  // With only DATA_DIR every voice is wanted; each further argument must be one character naming a
  // profile, and any other argument sets argc to 0 so that the usage check below fails.
  std::string wanted = argc == 2 ? names : "";
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    if (name.size() == 1 && names.find(name) != std::string::npos) wanted += name;
    else argc = 0;
  }
  // Catches both a missing DATA_DIR and an unknown voice name.
  if (argc < 2) {
    std::fprintf(stderr, "usage: zvuchaika-voicebuild DATA_DIR [VOICE...]\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    // All voices are built before any is written: a failure leaves the old ones.
    std::vector<std::pair<char, VoiceFiles>> built;
    for (const VoiceProfile& profile : VoiceProfiles()) {
      // Voices are built in profile order, whatever order they were named in; a name given twice
      // still builds its voice once.
      if (wanted.find(profile.name) != std::string::npos) built.emplace_back(profile.name, BuildVoiceAlone(profile));
    }
    for (const auto& [name, files] : built) {
      WriteVoice(argv[1], name, files);
      std::printf("snf%c/sd2f: %zu bytes\n", name, files.sound.size());
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The time covers building and writing.
    std::printf("voices built in %.1f s\n", static_cast<double>(ms.count()) / 1000.0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvuchaika-voicebuild: %s\n", e.what());
    return 1;
  }
  return 0;
}
