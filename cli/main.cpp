// zvuchaika-say: the reading road from the command line.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/stop_signals.h"
#include "engine/data_folders.h"
#include "engine/sdl_audio_device.h"
#include "engine/speech_system.h"
#include "frontend/unicode_cp1251.h"
#include "io/read_file.h"

namespace zv::say {
namespace {

// Messages go to standard error, so standard output keeps only the rows printed by PrintRow.
void Note(const std::string& message) { std::cerr << "zvuchaika-say: " << message << '\n'; }

// Returns exit status 1 after the message, so callers can end a run with return Fail(...).
int Fail(const std::string& message) {
  Note(message);
  return 1;
}

// Line breaks of any kind become CR LF, as in the editor's text.
std::string WithCrLf(std::string_view text) {
  std::string out;
  // Leaves room for about one extra byte in 16, for lone CR or LF breaks that each grow into two
  // bytes.
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair is one break: skipping its LF keeps it from becoming two. "a\r\nb" and "a\nb"
      // both give "a\r\nb", while "a\n\rb" gives two breaks.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// Splits on CR LF only, the one break WithCrLf leaves. A trailing break adds no empty line:
// "a\r\n" gives "a"; "a\r\n\r\nb" gives "a", "", "b"; empty text gives no lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t brk = text.find("\r\n");
    lines.push_back(text.substr(0, brk));
    if (brk == std::string_view::npos) break;
    text.remove_prefix(brk + 2);
  }
  return lines;
}

// Each byte as an unsigned decimal, space-separated, the form ParseCodes reads: bytes 200 and 7
// give "200 7".
std::string Decimal(std::string_view codes) {
  std::string out;
  for (char c : codes) {
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<unsigned char>(c));
  }
  return out;
}

void PrintRow(std::string_view name, std::string_view text) {
  std::cout << name << '\t' << text << '\n';
}

void PrintStep(const RoadStep& step, std::string_view name, std::string_view result) {
  // Steps that yield codes print as decimals; the rest are cp1251 text, converted to UTF-8 for the
  // terminal.
  PrintRow(name, step.codes ? Decimal(result) : Cp1251ToUtf8(result));
}

// Decimal codes separated by spaces; false on anything else.
bool ParseCodes(std::string_view line, std::string& codes) {
  codes.clear();
  // value is -1 between numbers, so repeated, leading or trailing separators add no code: " 12\t7
  // " gives codes 12 and 7, and an empty line gives true with none.
  int value = -1;
  for (size_t i = 0; i <= line.size(); ++i) {
    // A space past the end flushes a last number that no separator follows.
    const char c = i < line.size() ? line[i] : ' ';
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      // Fails as soon as a number passes 255, so "256" is refused and long digit runs cannot
      // overflow the int.
      if (value > 255) return false;
    } else if (c == ' ' || c == '\t') {
      if (value >= 0) codes += static_cast<char>(value);
      value = -1;
    } else {
      return false;
    }
  }
  return true;
}

// A closed standard descriptor would be handed to the next file opened, and
// text meant for the terminal would land in it.
void OpenClosedStandardDescriptors() {
  // fcntl fails with EBADF only for a descriptor that is not open. open takes the lowest free
  // number, so going up from 0 each /dev/null lands on the number just tested.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
}

int Run(const Options& o) {
  std::string raw;
  if (!o.text.empty()) {
    // TEXT arguments are joined by single spaces.
    for (const auto& t : o.text) raw += (raw.empty() ? "" : " ") + t;
  } else {
    const std::string source = o.inputFile.empty() ? "standard input" : o.inputFile;
    TextBytes read = ReadText(o.inputFile.empty() ? TextFrom::kStandardInput : TextFrom::kAnyFile, o.inputFile);
    if (read.fault == TextFault::kUnreadable) return Fail("cannot read " + source);
    if (read.fault == TextFault::kTooLarge) return Fail("text larger than 256 MB: " + source);
    raw = std::move(read.bytes);
  }
  // Breaks are made CR LF after decoding, so both SplitLines and SpeakRange see only CR LF.
  const std::string text = WithCrLf(DecodeUserText(raw));

  SpeechSystem system;
  // A given folder that is not a directory ends the run; an empty one leaves the choice to
  // DataFoldersFor.
  if (!o.dataFolder.empty() && !std::filesystem::is_directory(o.dataFolder)) return Fail("no data folder " + o.dataFolder);
  const StartupCounts counts = system.LoadDataFolder(DataFoldersFor(o.dataFolder));
  if (counts.mainCut) Note("BSNbn is larger than the dictionary holds: only its first 20000004 bytes are used");
  system.SelectVoice(o.voice);
  system.SetSpeed(o.speed);

  std::optional<SdlAudioDevice> device;
  if (o.play) {
    device.emplace();
    // With --play a missing device ends the run instead of going on silent.
    if (!device->Open()) return Fail("no audio device: " + device->openError());
    system.SetDevice(&*device);
  }

  std::optional<OutputFile> wav;
  if (!o.wavFile.empty()) {
    wav.emplace(o.wavFile);
    {
      // A new file's working copy is made without waiting; an append may wait
      // for another run's lock, and a stop then leaves its copy to the next run.
      std::unique_lock<std::recursive_mutex> hold;
      // A default unique_lock owns nothing; only a new file takes the stop lock, held until this
      // block ends, after SetUnfinishedFile.
      if (!o.append) hold = HoldStop();
      if (const std::string error = wav->Prepare(o.append); !error.empty())
        return Fail("cannot write " + o.wavFile + ": " + error);
      // From here a stop removes the working copy, never the target.
      SetUnfinishedFile(wav->workingPath());
    }
    if (system.headerTemplate().standard)
      Note("wavhead.wav is missing or not a PCM 8-bit mono 11025 Hz WAV: the standard header is used");
    system.StartExport(wav->workingPath());
  }

  // --stage speak reads each line as codes and prints SpeakCodes' number; another stage prints
  // each line through that one step; no stage runs the whole reading.
  if (o.stage == "speak") {
    std::string codes;
    for (std::string_view line : SplitLines(text)) {
      if (!ParseCodes(line, codes)) return Fail("not a list of decimal codes: " + Cp1251ToUtf8(line));
      PrintRow("speak", std::to_string(system.SpeakCodes(codes)));
    }
  } else if (!o.stage.empty()) {
    // Cannot be null: ParseOptions kept a stage name other than speak only when FindStage found
    // it.
    const RoadStep& step = *FindStage(o.stage);
    const RoadData road = system.road();
    for (std::string_view line : SplitLines(text)) PrintStep(step, step.stageName, step.run(line, road));
  } else {
    RangeWatch watch;
    // With neither a WAV nor a device the reading runs only for its trace.
    watch.speak = wav.has_value() || device.has_value();
    if (o.trace) watch.stepDone = [](const RoadStep& step, std::string_view t) { PrintStep(step, step.traceName, t); };
    system.SpeakRange(text, 0, text.size(), watch);
  }

  if (wav) {
    const bool written = system.FinishExport();
    // A full file is still whole: it is kept, and the exit says the rest is missing.
    const bool full = system.exportFull();
    // A failed export is still committed when the file is full; any other failure, or a failed
    // Commit, gives status 1.
    if ((!written && !full) || !wav->Commit(system.headerTemplate())) return Fail("cannot write " + o.wavFile);
    // After Commit a stop has no working file to remove.
    SetUnfinishedFile({});
    if (full) return Fail("stopped before " + o.wavFile + " would pass 4 GiB; it holds the lines before");
  }
  std::cout.flush();
  // Checked after the flush, so a write error on standard output, such as a closed pipe, gives
  // status 1.
  return std::cout ? 0 : Fail("cannot write standard output");
}

}  // namespace
}  // namespace zv::say

// The function-try-block turns any escaping exception into a message and status 1.
int main(int argc, char** argv) try {
  zv::say::OpenClosedStandardDescriptors();
  // Before any thread exists, so that every later thread inherits the blocked signals.
  zv::say::StopOnSignals();
  std::ios::sync_with_stdio(false);
  const auto parsed = zv::say::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help) {
    std::cout << zv::say::kUsage;
    return 0;
  }
  if (parsed.version) {
    std::cout << "zvuchaika-say " ZV_VERSION "\n";
    return 0;
  }
  if (!parsed.options) {
    zv::say::Note(parsed.error);
    // Status 2 marks a bad command line, apart from the 1 of a failed run.
    return 2;
  }
  return zv::say::Run(*parsed.options);
} catch (const std::exception& e) {
  return zv::say::Fail(e.what());
}
