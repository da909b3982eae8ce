// The module from the build tree over pipes, as speech-dispatcher runs it:
// the default data folder, SDL's disk driver as the sound card.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "tests/speechd/child_process.h"
#include "tests/support/text.h"

namespace zv::test {

inline constexpr size_t kDeviceChunk = 512;  // no less than the module's SDL chunk

// What the disk driver has recorded so far.
inline std::string ReadAudio(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits, at most the limit, until the recording is longer than size; its length.
inline size_t WaitForAudio(const std::filesystem::path& file, size_t size,
                           std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::error_code ec;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto now = std::filesystem::file_size(file, ec);
    if (!ec && now > size) return now;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::filesystem::file_size(file, ec);
}

// The samples that are not silence, in order.
inline std::string VoicedSamples(std::string_view samples) {
  std::string voiced;
  std::copy_if(samples.begin(), samples.end(), std::back_inserter(voiced), [](char c) { return c != '\x80'; });
  return voiced;
}
inline size_t Voiced(std::string_view samples) { return VoicedSamples(samples).size(); }

// The environment every test module and server runs with.
inline std::vector<std::string> DiskAudioEnv(const TempDir& dir) {
  return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + (dir.path() / "audio.raw").string()};
}

inline std::string ModuleConfigText(const std::filesystem::path& data = ZV_DATA) {
  return "DataFolder \"" + data.string() + "\"\n";
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(ZV_DATA); }

  // The module over the data folder, initialised.
  void Start(const std::filesystem::path& data) {
    dir.Write("zvuchaika.conf", ModuleConfigText(data));
    module = std::make_unique<ChildProcess>(std::vector<std::string>{ZV_MODULE, (dir.path() / "zvuchaika.conf").string()},
                                            DiskAudioEnv(dir));
    Send("INIT\n");
    Expect("299-Zvuchaika initialized");
    Expect("299 OK LOADED SUCCESSFULLY");
  }

  void Send(std::string_view text) { ASSERT_TRUE(module->Write(text)); }
  void Expect(std::string_view line) { EXPECT_EQ(module->ReadLine().value_or("<nothing>"), line); }
  std::string Next() { return module->ReadLine().value_or("<nothing>"); }

  // A SPEAK answered as taken.
  void Speak(std::string_view body, std::string_view command = "SPEAK") {
    Send(std::string(command) + "\n");
    Expect("202 OK SEND DATA");
    Send(std::string(body) + "\n.\n");
    Expect("200 OK SPEAKING");
  }
  // The events up to the message's end, stop or pause.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    while (true) {
      const std::string line = Next();
      events.push_back(line);
      if (line == "702 END" || line == "703 STOP" || line == "704 PAUSE" || line == "<nothing>") return events;
    }
  }
  std::filesystem::path audio() const { return dir.path() / "audio.raw"; }
  size_t AudioSize() const { return ReadAudio(audio()).size(); }
  // The voiced samples recorded since the size given, once the chunk the
  // device took last has been written too.
  std::string VoicedSamplesSince(size_t before) const {
    const size_t after = WaitForAudio(audio(), AudioSize() + 4 * kDeviceChunk);
    return VoicedSamples(ReadAudio(audio()).substr(before, after - before));
  }
  size_t VoicedSince(size_t before) const { return VoicedSamplesSince(before).size(); }

  TempDir dir;
  std::unique_ptr<ChildProcess> module;
};

inline const std::string kLongText =
    "Сьогодні вранці ми вийшли з дому дуже рано. Дорога до лісу була довгою і тихою. "
    "Над річкою стояв туман, а в траві ще блищала роса.";

}  // namespace zv::test
