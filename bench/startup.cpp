// Start-up with the default data folder: the window built offscreen and its
// first activation run, as the program does; the data folder loads alone;
// and the main dictionary's load and index.
//
// The first window of the process also reports from_process_start_ms: from
// the kernel's start of this process (10 ms steps) to the start-up caption,
// Qt's own start included.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/speech_system.h"
#include "io/read_file.h"
#include "lexicon/main_dictionary.h"
#include "shell/form1.h"

namespace zv {
namespace {

const std::filesystem::path kData = ZV_DATA_DIR;

// Seconds since boot at which this process started.
double ProcessStartSeconds() {
  const std::string line = ReadWholeFile("/proc/self/stat").value_or(std::string());
  // Fields after the command name, which ends with the last ')'.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) rest >> field;
  unsigned long long ticks = 0;
  rest >> ticks;
  return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double BootClockSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_WindowStartUp(benchmark::State& state) {
  static double fromProcessStart = 0;
  static std::unique_ptr<QApplication> app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zvuchaika";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
  }();
  std::filesystem::current_path(kData);
  // Closing the last window is not start-up: it is done with the clock stopped.
  std::unique_ptr<SpeechSystem> speech;
  std::unique_ptr<TForm1> form;
  for (auto _ : state) {
    state.PauseTiming();
    form.reset();
    speech.reset();
    state.ResumeTiming();
    speech = std::make_unique<SpeechSystem>();
    form = std::make_unique<TForm1>(*speech);
    form->show();
    form->FormActivate();
    benchmark::DoNotOptimize(form->windowTitle());
    if (fromProcessStart == 0) fromProcessStart = (BootClockSeconds() - ProcessStartSeconds()) * 1000;
  }
  state.counters["from_process_start_ms"] = fromProcessStart;
}

void BM_LoadDataFolder(benchmark::State& state) {
  std::unique_ptr<SpeechSystem> speech;
  for (auto _ : state) {
    state.PauseTiming();
    speech = std::make_unique<SpeechSystem>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(speech->LoadDataFolder(kData));
  }
}

void BM_LoadMainDictionary(benchmark::State& state) {
  int entries = 0;
  std::unique_ptr<MainDictionary> dictionary;
  for (auto _ : state) {
    state.PauseTiming();
    dictionary = std::make_unique<MainDictionary>();
    state.ResumeTiming();
    entries = dictionary->LoadMainDictionary(kData);
  }
  state.counters["entries"] = entries;
}

BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadDataFolder)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadMainDictionary)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zv
