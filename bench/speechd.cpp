// sd_zvuchaika's latency: from the end of a SPEAK to the first sample that
// the audio device takes, and from STOP to the device's silence, with the
// default data folder. The device is pulled by a clock in chunks as SDL
// pulls ours, so a chunk's wait is part of the figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <random>
#include <thread>

#include "engine/block_audio_device.h"
#include "engine/speech_system.h"
#include "speechd/protocol.h"
#include "speechd/speaker.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;

// Pulls chunks at the sample rate and notes when sound starts and stops.
class ClockedDevice : public BlockAudioDevice {
 public:
  explicit ClockedDevice(size_t chunk) : chunk_(chunk), clock_([this](std::stop_token stop) { Run(stop); }) {}
  bool Open() override {
    SetOpened(true);
    return true;
  }
  // When the sound began, or ended, after the time given.
  Clock::time_point WaitForSound(Clock::time_point since) { return WaitFor(true, since); }
  Clock::time_point WaitForSilence(Clock::time_point since) { return WaitFor(false, since); }

 private:
  Clock::time_point WaitFor(bool sound, Clock::time_point since) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return sounding_ == sound && changedAt_ >= since; });
    return changedAt_;
  }
  void Run(std::stop_token stop) {
    std::vector<uint8_t> out(chunk_);
    const auto period = std::chrono::nanoseconds(1'000'000'000LL * static_cast<long long>(chunk_) / kSampleRate);
    auto next = Clock::now();
    while (!stop.stop_requested()) {
      const bool sound = Pull(out) > 0;
      {
        std::lock_guard lock(mutex_);
        if (sound != sounding_) {
          sounding_ = sound;
          changedAt_ = Clock::now();
          changed_.notify_all();
        }
      }
      next += period;
      std::this_thread::sleep_until(next);
    }
  }

  const size_t chunk_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool sounding_ = false;
  Clock::time_point changedAt_;
  std::jthread clock_;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_SpeakToFirstSample(benchmark::State& state) {
  SpeechSystem system;
  system.LoadDataFolder(std::filesystem::path(ZV_DATA_DIR));
  ClockedDevice device(static_cast<size_t>(state.range(0)));
  device.Open();
  system.SetDevice(&device);
  std::mutex mutex;
  std::condition_variable stopped;
  int stops = 0;
  sd::Output out([&](std::string_view text) {
    if (text.starts_with("703") || text.starts_with("702")) {
      std::lock_guard lock(mutex);
      ++stops;
      stopped.notify_all();
    }
  });
  sd::Speaker speaker(system, [&out](std::string_view events) { out.Send(events); });
  sd::Protocol protocol(speaker, out, [] { return std::string(); });

  std::vector<double> toSound, toSilence;
  // A message comes at any moment of the device's period, not just after a tick.
  std::mt19937 random(14);
  std::uniform_int_distribution<long> phase(0, 1'000'000L * state.range(0) / kSampleRate);
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
    protocol.Feed("SPEAK");
    protocol.Feed("<speak>Відкрито вікно. Файл збережено, можна працювати далі.</speak>");
    const auto spoken = Clock::now();
    protocol.Feed(".");
    const auto sound = device.WaitForSound(spoken);
    std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
    const auto stop = Clock::now();
    protocol.Feed("STOP");
    const auto silence = device.WaitForSilence(stop);
    {
      std::unique_lock lock(mutex);
      stopped.wait(lock, [&] { return stops == static_cast<int>(toSound.size()) + 1; });
    }
    toSound.push_back(std::chrono::duration<double, std::milli>(sound - spoken).count());
    toSilence.push_back(std::chrono::duration<double, std::milli>(silence - stop).count());
    state.SetIterationTime(std::chrono::duration<double>(sound - spoken).count());
  }
  state.counters["first_sample_median_ms"] = Percentile(toSound, 0.5);
  state.counters["first_sample_p95_ms"] = Percentile(toSound, 0.95);
  state.counters["stop_to_silence_median_ms"] = Percentile(toSilence, 0.5);
  state.counters["stop_to_silence_p95_ms"] = Percentile(toSilence, 0.95);
}
// 512: the window's SDL chunk; 128: the module's; 16: the synthesis alone, nearly.
BENCHMARK(BM_SpeakToFirstSample)->Arg(512)->Arg(128)->Arg(16)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
