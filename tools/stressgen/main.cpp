// zvuchaika-stressgen: writes the stress list that is compiled into BSNbn.
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/stressgen/generator.h"

namespace {

int Usage() {
  std::cerr << "usage: zvuchaika-stressgen --words WORDLIST --lexicon DIR --out LIST [--quiet]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zv::stressgen;
  std::string words, lexiconDir, outPath;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      quiet = true;
    } else if (i + 1 < argc && arg == "--words") {
      words = argv[++i];
    } else if (i + 1 < argc && arg == "--lexicon") {
      lexiconDir = argv[++i];
    } else if (i + 1 < argc && arg == "--out") {
      outPath = argv[++i];
    } else {
      return Usage();
    }
  }
  if (words.empty() || lexiconDir.empty() || outPath.empty()) return Usage();

  const auto start = std::chrono::steady_clock::now();
  Lexicon lexicon;
  lexicon.Load(lexiconDir);
  for (const std::string& e : lexicon.errors()) std::cerr << "lexicon: " << e << '\n';
  if (!lexicon.errors().empty()) return 1;

  std::ifstream in(words, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << words << '\n';
    return 1;
  }
  const auto forms = StressForms(ReadWordList(in), lexicon);

  // Written under a temporary name so that a failed run leaves no half list.
  const std::string temporary = outPath + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    WriteStressList(out, forms);
    if (!out.flush()) {
      std::cerr << "cannot write " << outPath << '\n';
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, outPath, ec);
  if (ec) {
    std::cerr << "cannot write " << outPath << '\n';
    return 1;
  }
  if (!quiet) {
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto counts = CountBySource(forms);
    std::cout << forms.size() << " forms in " << seconds << " s:";
    for (size_t s = 0; s < counts.size(); ++s)
      std::cout << ' ' << SourceName(static_cast<Source>(s)) << ' ' << counts[s];
    std::cout << '\n';
  }
  return 0;
}
