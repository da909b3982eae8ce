// Reading aloud: the time from "Читай" to the first line's Play, and what the
// speech worker adds to each line beyond the road itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/line_cutter.h"
#include "engine/reading_commands.h"
#include "frontend/cp1251_literal.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using Clock = std::chrono::steady_clock;

const std::string kLine(
    "Учора ввечері ми довго гуляли набережною, розмовляли про книжки, "
    "а потім повернулися додому через старий парк."_cp);

// Voice "1" with every pair one unit of about 0.1 s: silence, frames and periods.
void WriteVoice(const test::TempDir& dir) {
  const std::string unit = test::Voice1Unit({{1, std::string(200, '\x80'), {}},
                                             {2, test::Frames(6, 70, 60), {}},
                                             {3, test::Frames(10, 50, 90), std::string(10, '\x32')}});
  test::TinyVoice voice;
  voice.Add(kFirstCode, kFirstCode, unit);
  for (int a = kFirstCode; a <= kLastCode; ++a)
    for (int b = kFirstCode; b <= kLastCode; ++b) voice.SetEntry(a, b, 0, static_cast<int32_t>(unit.size()));
  dir.Write("snf1/sd2f", voice.sd2f());
  dir.Write("snf1/ip2f", voice.ip2f());
  dir.Write("snf1/lp2f", voice.lp2f());
}

// Plays every line at once; notes when the first one came.
class NullDevice : public AudioDevice {
 public:
  bool Open() override { return true; }
  void Play(std::span<const uint8_t>, std::stop_token) override {
    std::lock_guard lock(mutex_);
    if (!firstPlay_) {
      firstPlay_ = Clock::now();
      played_.notify_all();
    }
  }
  void Restart() override {}
  void Reset() override {}
  bool paused() const override { return false; }

  Clock::time_point WaitForFirstPlay() {
    std::unique_lock lock(mutex_);
    played_.wait(lock, [&] { return firstPlay_.has_value(); });
    const auto at = *firstPlay_;
    firstPlay_.reset();
    return at;
  }

 protected:
  void HoldOutput() override {}

 private:
  std::mutex mutex_;
  std::condition_variable played_;
  std::optional<Clock::time_point> firstPlay_;
};

// A window that changes nothing, with a UI thread of its own that runs the
// worker's posted tasks as the real one would.
class BenchView : public ReadingView {
 public:
  BenchView() : ui_([this](std::stop_token stop) { Run(stop); }) {}

  std::string text;
  std::string EditorText() override { return text; }
  EditorSelection Selection() override { return {}; }
  int LineCount() override { return 1; }
  void StoreTextSnapshot(const std::string&) override {}
  void SetSelectionBold() override {}
  void LineReached(size_t, size_t, int) override {}
  void PictureMarked(std::string_view) override {}
  void VoiceSwitched(char) override {}
  void PostToUi(std::function<void()> task) override {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    posted_.notify_all();
  }

 private:
  void Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      posted_.wait(lock, stop, [&] { return !queue_.empty(); });
      while (!queue_.empty()) {
        auto task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task();
        lock.lock();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> queue_;
  std::jthread ui_;  // last: it stops before the queue goes
};

struct Program {
  Program() {
    WriteVoice(dir);
    system.LoadDataFolder(dir.path());
    system.SetDevice(&device);
  }
  test::TempDir dir;
  SpeechSystem system;
  NullDevice device;
  BenchView view;
};

void BM_ReadToFirstPlay(benchmark::State& state) {
  Program program;
  program.view.text = kLine;
  ReadingCommands commands(program.system, program.view);
  for (auto _ : state) {
    const auto start = Clock::now();
    commands.Read();
    const auto firstPlay = program.device.WaitForFirstPlay();
    state.SetIterationTime(std::chrono::duration<double>(firstPlay - start).count());
    commands.WaitUntilDone(std::chrono::seconds(10));
  }
}
BENCHMARK(BM_ReadToFirstPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr int kLines = 100;

std::string ManyLines() {
  std::string text;
  for (int i = 0; i < kLines; ++i) text += kLine + "\r\n";
  return text;
}

// The worker reading the lines, window changes and all.
void BM_ReadingPerLine(benchmark::State& state) {
  Program program;
  program.view.text = ManyLines();
  ReadingCommands commands(program.system, program.view);
  for (auto _ : state) {
    commands.Read();
    commands.WaitUntilDone(std::chrono::seconds(60));
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReadingPerLine)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same lines down the same road on one thread, with nothing around them.
void BM_RoadPerLine(benchmark::State& state) {
  Program program;
  const std::string text = ManyLines();
  class Speaker : public LineListener {
   public:
    explicit Speaker(SpeechSystem& s) : system_(s) {}
    void SwitchVoice(char) override {}
    void Speak(std::string_view codes) override { system_.SpeakCodes(codes); }

   private:
    SpeechSystem& system_;
  } speaker(program.system);
  for (auto _ : state) CutLines(text, 0, text.size(), program.system.road(), kExportCut, speaker);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RoadPerLine)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
