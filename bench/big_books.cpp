// Big books in the window, offscreen: a text of 0.1, 3 or 30 MB opened
// through "Текст → Відкрити", F9 from the middle of the text to the first
// sample handed to the device, the gap the window adds between two lines
// (the road's own time taken out), and the process's peak memory once the
// text is open and at the end.
//
// One run per size (the peak is the process's own): open_ms is the open
// command, laid_out_ms until the editor has laid out the whole text (the
// window stays usable meanwhile, between steps). BM_QtEditorAlone is the
// floor: Qt's editor alone with the same text. Memory that one run frees is
// reused by the next, so for memory run one size per process
// (--benchmark_filter=QtEditorAlone/30000/).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <fstream>
#include <memory>

#include "bench/play_stamps.h"
#include "engine/line_cutter.h"
#include "shell/editor_font.h"
#include "shell/form1.h"

namespace zv {
namespace {

using bench::Clock;

constexpr int kLinesTimed = 30;

// A few paragraphs of a novel, some long, some short dialogue lines.
constexpr const char* kParagraphs[] = {
    "Учора ввечері ми довго гуляли набережною, розмовляли про книжки, а потім повернулися додому через "
    "старий парк, де під ліхтарями ще лежало торішнє листя.",
    "— Ти чуєш? — спитала вона.",
    "— Чую, — відповів він і зупинився біля хвіртки.",
    "У 1932 році тут стояло 15 хат, а тепер лишилося тільки три; в одній із них, під солом’яною стріхою, "
    "жила стара вчителька, що пам’ятала всіх своїх учнів на ім’я і кожному знаходила добре слово.",
    "Ранок видався холодним. Над річкою висів туман, і човни біля берега здавалися сірими тінями.",
    "Він довго дивився на воду, думаючи про те, як швидко минає життя, коли не зважаєш на дні.",
};

std::string Book(size_t bytes) {
  std::string text;
  text.reserve(bytes + 512);
  for (size_t i = 0; text.size() < bytes; ++i) {
    text += kParagraphs[i % std::size(kParagraphs)];
    text += '\n';
  }
  return text;
}

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

// From here on VmHWM counts again from the present RSS.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct OpenDialogs : Dialogs {
  QString path;
  std::optional<OpenChoice> ChooseOpen(const QString&) override { return OpenChoice{path, 1}; }
  std::optional<QString> ChooseSave(const QString&) override { return std::nullopt; }
  std::optional<QFont> ChooseFont() override { return std::nullopt; }
  bool AskYesNo(const QString&) override { return false; }
  void ShowError(const QString&) override {}
  void ShowAbout() override {}
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class Done>
void PumpUntil(Done done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The road alone over the same kind of lines: front end, codes, samples.
double RoadMsPerLine(SpeechSystem& speech) {
  std::string text;
  for (int i = 0; i <= kLinesTimed; ++i) text += Utf8ToCp1251(kParagraphs[i % std::size(kParagraphs)]) + "\r\n";
  bench::RoadSpeaker speaker(speech);
  constexpr int kRounds = 5;
  const auto start = Clock::now();
  for (int i = 0; i < kRounds; ++i) CutLines(text, 0, text.size(), speech.road(), kReadingCut, speaker);
  return Ms(Clock::now() - start) / (kRounds * (kLinesTimed + 1));
}

void BM_BigBook(benchmark::State& state) {
  test::TempDir data;
  bench::WriteQuickVoice(data);
  const std::string bookText = Book(static_cast<size_t>(state.range(0)) * 1000);
  data.Write("книга.txt", bookText);
  std::filesystem::current_path(data.path());

  SpeechSystem speech;
  auto form = std::make_unique<TForm1>(speech);
  auto device = std::make_unique<bench::StampDevice>();
  bench::StampDevice& played = *device;
  form->setAudioDevice(std::move(device));
  auto dialogs = std::make_unique<OpenDialogs>();
  dialogs->path = QString::fromStdString((data.path() / "книга.txt").string());
  form->setDialogs(std::move(dialogs));
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) form->FormActivate();
  auto* editor = form->findChild<QTextEdit*>("RE1");
  QTextDocument& document = *editor->document();

  ResetPeakMemory();
  const long baseKb = StatusKb("VmRSS:");
  double openMs = 0, laidOutMs = 0, firstSampleMs = 0, gapMs = 0;
  long openPeakKb = 0, laidOutKb = 0;
  for (auto _ : state) {
    const auto opening = Clock::now();
    form->findChild<QAction*>("openm")->trigger();
    openMs = Ms(Clock::now() - opening);
    PumpUntil([&] { return document.lastBlock().layout()->lineCount() > 0; });
    laidOutMs = Ms(Clock::now() - opening);
    openPeakKb = StatusKb("VmHWM:");
    laidOutKb = StatusKb("VmRSS:");

    QTextCursor caret(document.findBlockByNumber(document.blockCount() / 2));
    editor->setTextCursor(caret);
    editor->setFocus();
    played.Clear();
    const auto f9 = Clock::now();
    QTest::keyClick(editor, Qt::Key_F9);
    PumpUntil([&] { return played.count() > kLinesTimed; });
    const auto stamps = played.stamps();
    firstSampleMs = Ms(stamps.front().began - f9);
    for (int i = 1; i <= kLinesTimed; ++i) gapMs += Ms(stamps[i].began - stamps[i - 1].ended);
    gapMs /= kLinesTimed;
    QTest::keyClick(editor, Qt::Key_F11);
    state.SetIterationTime(openMs / 1000);
  }
  const long peakKb = StatusKb("VmHWM:");
  const double roadMs = RoadMsPerLine(speech);
  form.reset();

  state.counters["open_ms"] = openMs;
  state.counters["laid_out_ms"] = laidOutMs;
  state.counters["f9_to_sample_ms"] = firstSampleMs;
  state.counters["line_gap_ms"] = gapMs;
  state.counters["road_ms"] = roadMs;
  state.counters["line_overhead_ms"] = gapMs - roadMs;
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
  state.counters["open_peak_rss_mb"] = static_cast<double>(openPeakKb) / 1024;
  state.counters["laid_out_rss_growth_per_text"] =
      static_cast<double>(laidOutKb - baseKb) * 1024 / static_cast<double>(bookText.size());
  state.counters["rss_growth_per_text"] =
      static_cast<double>(peakKb - baseKb) * 1024 / static_cast<double>(bookText.size());
}
BENCHMARK(BM_BigBook)->Arg(100)->Arg(3000)->Arg(30000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: Qt's own editor alone, the same width and font, given the same
// text read and decoded by Qt (no snapshot, no line counts, no reading).
void BM_QtEditorAlone(benchmark::State& state) {
  test::TempDir data;
  const std::string bookText = Book(static_cast<size_t>(state.range(0)) * 1000);
  data.Write("книга.txt", bookText);
  auto editor = std::make_unique<QTextEdit>();
  editor->setFont(EditorFont());
  editor->setLineWrapMode(QTextEdit::WidgetWidth);
  editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  editor->resize(kEditorWidthAlone, 700);
  editor->show();
  QTextDocument& document = *editor->document();

  ResetPeakMemory();
  const long baseKb = StatusKb("VmRSS:");
  double openMs = 0, laidOutMs = 0;
  long openedKb = 0, laidOutKb = 0;
  for (auto _ : state) {
    const auto opening = Clock::now();
    {
      QFile file(QString::fromStdString((data.path() / "книга.txt").string()));
      file.open(QIODevice::ReadOnly);
      editor->setPlainText(QString::fromUtf8(file.readAll()));
    }
    openMs = Ms(Clock::now() - opening);
    openedKb = StatusKb("VmHWM:");
    PumpUntil([&] { return document.lastBlock().layout()->lineCount() > 0; });
    laidOutMs = Ms(Clock::now() - opening);
    laidOutKb = StatusKb("VmRSS:");
    state.SetIterationTime(openMs / 1000);
  }
  const long peakKb = StatusKb("VmHWM:");
  editor.reset();
  state.counters["open_ms"] = openMs;
  state.counters["laid_out_ms"] = laidOutMs;
  state.counters["open_peak_rss_mb"] = static_cast<double>(openedKb) / 1024;
  state.counters["laid_out_rss_growth_per_text"] =
      static_cast<double>(laidOutKb - baseKb) * 1024 / static_cast<double>(bookText.size());
  state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
  state.counters["rss_growth_per_text"] =
      static_cast<double>(peakKb - baseKb) * 1024 / static_cast<double>(bookText.size());
}
BENCHMARK(BM_QtEditorAlone)->Arg(100)->Arg(3000)->Arg(30000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

// The application goes before the process's own end: Qt's input devices
// cannot outlive it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
