// Reading aloud: the time from "Читай" to the first line's Play, and what the
// speech worker adds to each line beyond the road itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "bench/play_stamps.h"
#include "engine/line_cutter.h"
#include "engine/reading_commands.h"
#include "frontend/cp1251_literal.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using bench::Clock;

// Clang 14 crashes on a long _cp literal that initialises a string directly.
constexpr std::string_view kLineBytes =
    "Учора ввечері ми довго гуляли набережною, розмовляли про книжки, "
    "а потім повернулися додому через старий парк."_cp;
const std::string kLine(kLineBytes);

// A window that changes nothing, with a UI thread of its own that runs the
// worker's posted tasks as the real one would.
class BenchView : public ReadingView {
 public:
  BenchView() : ui_([this](std::stop_token stop) { Run(stop); }) {}

  std::string text;
  SharedText EditorText() override { return std::make_shared<const std::string>(text); }
  EditorSelection Selection() override { return {}; }
  int LineCount() override { return 1; }
  void StoreTextSnapshot(SharedText) override {}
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
    bench::WriteQuickVoice(dir);
    system.LoadDataFolder(dir.path());
    system.SetDevice(&device);
  }
  test::TempDir dir;
  SpeechSystem system;
  bench::StampDevice device;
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
    program.device.Clear();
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
    program.device.Clear();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReadingPerLine)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same lines down the same road on one thread, with nothing around them.
void BM_RoadPerLine(benchmark::State& state) {
  Program program;
  const std::string text = ManyLines();
  bench::RoadSpeaker speaker(program.system);
  for (auto _ : state) CutLines(text, 0, text.size(), program.system.road(), kExportCut, speaker);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RoadPerLine)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
