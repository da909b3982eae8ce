/*
 * Loads a main dictionary image from the first piece, traps unless the count matches and is
 * nonnegative, then looks up each line of the second piece.
 */
#include "fuzz/entries.h"
#include "fuzz/input_parts.h"
#include "lexicon/main_dictionary.h"

namespace zv::fuzz {

void MainDictionaryInput(std::string_view input) {
  const auto parts = InputParts(input, 2);
  MainDictionary dictionary;
  const int count = dictionary.LoadFromBytes(parts[0]);
  Require(count == dictionary.Count() && count >= 0);
  for (const std::string_view word : Lines(parts[1])) dictionary.MainLookup(word);
  // Every entry expands, the first and last included.
  for (int k = 0; k <= count + 1 && k < 2000; ++k) dictionary.MainEntry(k);
  if (count > 0) dictionary.MainEntry(count);
}

}  // namespace zv::fuzz
