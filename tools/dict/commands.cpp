/*
 * Carries out the subcommands of zvuchaika-dict over the dictionary builders. RunDictCommand picks
 * a command by its name and operand count. A Command object reads the input files, runs the
 * builder, writes the output, prints a one-line summary to out and reports each failure as one
 * prefixed line to err. The exit status is 0 on success, 1 when a command fails, and 2 after
 * printing the usage for an unknown command or a wrong operand count.
 */
#include "tools/dict/commands.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "io/read_file.h"
#include "io/write_file.h"
#include "tools/dict/data_files.h"
#include "tools/dict/english_compile.h"
#include "tools/dict/main_compile.h"

namespace zv::dict {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: zvuchaika-dict compile LIST BSNbn | dump BSNbn | english EUtDic.txt [CMUDICT] |\n"
    "                      corr-empty DATA_DIR | wavhead wavhead.wav";

class Command {
 public:
  Command(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  // It returns 1 so that callers can end with return Fail(...).
  int Fail(const std::string& message) {
    err_ << "zvuchaika-dict: " << message << '\n';
    return 1;
  }

  // The message takes errno as the failed read left it, so Fail runs before anything else can
  // change errno.
  std::optional<std::string> Read(const fs::path& file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) Fail("cannot read " + file.string() + ": " + std::strerror(errno));
    return bytes;
  }

  bool Write(const fs::path& file, std::string_view bytes) {
    if (ReplaceFile(file, bytes)) return true;
    Fail("cannot write " + file.string() + ": " + std::strerror(errno));
    return false;
  }

  // The list is read and compiled completely before the output is touched, so a malformed list or
  // an overflow leaves the existing output file unchanged.
  int Compile(const fs::path& list, const fs::path& output) {
    const auto text = Read(list);
    if (!text) return 1;
    const CompileResult r = CompileStressList(*text);
    if (!r.error.empty()) return Fail(list.string() + ": " + r.error);
    if (!Write(output, r.bytes)) return 1;
    const CompileCounts& c = r.counts;
    // The "3 bounds" matches the three bound entries that CompileStressList adds around the forms.
    out_ << output.string() << ": " << c.forms << " forms and 3 bounds, " << r.bytes.size() << " bytes; "
         << c.duplicates << " repeated forms merged; skipped: " << c.unrepresentable
         << " with characters the dictionary cannot hold, " << c.unmarked << " without a stress mark, " << c.noCode
         << " without a stress code\n";
    return 0;
  }

  int Dump(const fs::path& dictionary) {
    const auto bytes = Read(dictionary);
    if (!bytes) return 1;
    const DumpResult r = DumpMainDictionary(*bytes);
    out_ << r.text;
    if (r.unlisted > 0) err_ << "zvuchaika-dict: " << r.unlisted << " entries written as comments\n";
    // Entries written as comments do not fail the dump. Only a stream error while writing the text
    // gives status 1.
    return out_ ? 0 : Fail("cannot write the list");
  }

  int English(const fs::path& output, const fs::path& cmudict) {
    const auto text = Read(cmudict);
    if (!text) return 1;
    const EnglishResult r = BuildEnglishDictionary(*text);
    if (!Write(output, r.text)) return 1;
    // The line count includes the two bound lines, so 1,000 kept words report 1,002 lines.
    out_ << output.string() << ": " << r.words + 2 << " lines (" << r.words << " words and 2 bounds); skipped: "
         << r.notWords << " keys not all letters, " << r.repeated << " further pronunciations, " << r.unreadable
         << " unreadable lines; " << r.dropped << " longest words left out for room\n";
    return 0;
  }

  int CorrEmpty(const fs::path& dataFolder) {
    std::error_code ec;
    // create_directories also succeeds when the folder already exists. The error_code form reports
    // a failure instead of throwing.
    fs::create_directories(dataFolder / "skfs", ec);
    if (ec) return Fail("cannot create " + (dataFolder / "skfs").string());
    const CorrFiles files = EmptyCorrDictionary();
    // The && chain stops at the first failed write: later files are not written, and files already
    // written stay in place.
    const bool ok = Write(dataFolder / "skfs" / "skf", files.skf) && Write(dataFolder / "skfs" / "wif", files.wif) &&
                    Write(dataFolder / "skfs" / "wlf", files.wlf);
    return ok ? 0 : 1;
  }

  int WavHead(const fs::path& output) { return Write(output, WavHeaderTemplate()) ? 0 : 1; }

 private:
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int RunDictCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Command command(out, err);
  // An empty argument list gives the name "", which matches no command and leads to the usage.
  const std::string name = args.empty() ? "" : args[0];
  const size_t operands = args.empty() ? 0 : args.size() - 1;
  if (name == "compile" && operands == 2) return command.Compile(args[1], args[2]);
  if (name == "dump" && operands == 1) return command.Dump(args[1]);
  // The output file comes first. When the CMU dictionary is not given, kDefaultCmudict is used.
  if (name == "english" && (operands == 1 || operands == 2))
    return command.English(args[1], operands == 2 ? args[2] : kDefaultCmudict);
  if (name == "corr-empty" && operands == 1) return command.CorrEmpty(args[1]);
  if (name == "wavhead" && operands == 1) return command.WavHead(args[1]);
  // Status 2 tells a usage error apart from a failed command (1).
  err << kUsage << '\n';
  return 2;
}

}  // namespace zv::dict
