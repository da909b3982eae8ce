/*
 * Turns the argument list into Options in one pass, then checks which options may go together.
 * Help and version end the pass at once, the first error returns with only its message set, and
 * "--" makes every later argument text. With no -w, --trace or --stage, play is switched on.
 */
#include "cli/options.h"

#include "engine/line_road.h"

namespace zv::say {

Parsed ParseOptions(const std::vector<std::string>& args) {
  Options o;
  Parsed result;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i past the option's value, so the loop then skips it; at the end of the list it
    // returns null and leaves i alone.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--") {
      o.text.insert(o.text.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (a == "-h" || a == "--help") {
      result.help = true;
      return result;
    } else if (a == "--version") {
      result.version = true;
      return result;
    } else if (a == "--data" || a == "--voice" || a == "--speed" || a == "-w" || a == "--stage" || a == "-f") {
      const std::string* v = value();
      if (!v) return fail(a + " needs a value");
      if (a == "--data") {
        o.dataFolder = *v;
      } else if (a == "--voice") {
        if (*v != "1" && *v != "2" && *v != "3") return fail("--voice must be 1, 2 or 3");
        // Only the character is kept: voice holds '1', '2' or '3', not a number.
        o.voice = (*v)[0];
      } else if (a == "--speed") {
        // Exactly one digit from 1 to 9: "10" and "0" both fail, "7" gives 7.
        if (v->size() != 1 || (*v)[0] < '1' || (*v)[0] > '9') return fail("--speed must be 1..9");
        o.speed = (*v)[0] - '0';
      } else if (a == "-w") {
        o.wavFile = *v;
      } else if (a == "--stage") {
        if (*v != "speak" && !FindStage(*v))
          return fail("unknown stage " + *v + " (symbols, numbers, latin, clean, stress, transcribe, speak)");
        o.stage = *v;
      } else {
        o.inputFile = *v;
      }
    } else if (a == "--append") {
      o.append = true;
    } else if (a == "--play") {
      o.play = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return fail("unknown option " + a);
    } else {
      o.text.push_back(a);
    }
  }
  // These checks run after the whole list, so argument order does not matter; the first that fails
  // is the one reported.
  if (o.play && !o.wavFile.empty()) return fail("-w and --play exclude each other");
  if (o.append && o.wavFile.empty()) return fail("--append needs -w");
  if (o.trace && !o.stage.empty()) return fail("--trace and --stage exclude each other");
  if (!o.stage.empty() && o.stage != "speak" && !o.wavFile.empty()) return fail("-w works with --stage speak only");
  if (!o.stage.empty() && o.stage != "speak" && o.play) return fail("--play works with --stage speak only");
  if (o.wavFile == "-" && (o.trace || !o.stage.empty()))
    return fail("-w - takes standard output: no --trace or --stage then");
  if (!o.inputFile.empty() && !o.text.empty()) return fail("give either -f FILE or TEXT, not both");
  // As a speech tool is expected to: text with no output option is heard.
  if (o.stage.empty() && !o.trace && o.wavFile.empty()) o.play = true;
  result.options = std::move(o);
  return result;
}

}  // namespace zv::say
