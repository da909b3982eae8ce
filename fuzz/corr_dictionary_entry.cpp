/*
 * Fuzzes the correction dictionary: it loads from three input pieces, adds each line of the fourth
 * as a selection, and looks up every word of each selection. The result is then saved into a
 * per-process temporary folder and loaded back, and the run traps unless the reloaded list matches
 * and reports no change.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/entries.h"
#include "fuzz/input_parts.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/stress.h"

namespace zv::fuzz {
namespace {

// One data folder per process, removed at exit.
const std::filesystem::path& SaveFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("zv-fuzz-corr-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(SaveFolder(), ec);
    });
    return path;
  }();
  return folder;
}

}  // namespace

void CorrDictionaryInput(std::string_view input) {
  const auto parts = InputParts(input, 4);
  CorrDictionary dictionary;
  dictionary.LoadFromBytes(parts[0], parts[1], parts[2]);
  for (const std::string_view selection : Lines(parts[3])) {
    dictionary.AddFromSelection(selection);
    for (size_t p = 1; p <= selection.size();) {
      const ScannedWord word = NextWord(selection, p);
      dictionary.CorrLookup(CleanWord(word.word));
      dictionary.CorrLocate(CleanWord(word.word));
      // The position always moves forward by at least one, so a NextWord that does not advance
      // cannot loop forever.
      p = word.next > p ? word.next : p + 1;
    }
  }
  const std::string list = dictionary.ListText();

  // What is saved loads back as the same dictionary.
  if (dictionary.SaveCorrDictionary(SaveFolder())) {
    CorrDictionary reloaded;
    reloaded.LoadCorrDictionary(SaveFolder());
    Require(reloaded.ListText() == list);
    Require(!reloaded.CorrChanged());
  }
}

}  // namespace zv::fuzz
