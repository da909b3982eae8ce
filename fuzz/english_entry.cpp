/*
 * Loads an English dictionary from the first piece, traps unless the load count equals LineCount
 * and stays within kCapacity, then looks up each line of the second piece.
 */
#include "frontend/english_dictionary.h"
#include "fuzz/entries.h"
#include "fuzz/input_parts.h"

namespace zv::fuzz {

void EnglishInput(std::string_view input) {
  const auto parts = InputParts(input, 2);
  EnglishDictionary dictionary;
  const int count = dictionary.LoadFromText(parts[0]);
  Require(count == dictionary.LineCount() && count <= EnglishDictionary::kCapacity);
  for (const std::string_view word : Lines(parts[1])) dictionary.LookupEnglish(word);
}

}  // namespace zv::fuzz
