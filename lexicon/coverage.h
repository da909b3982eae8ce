// How well the stress dictionaries cover a text: the status of every word
// for the colouring command, and the lists of absent and ambiguous words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/stress.h"

namespace zv {

enum class CoverageStatus {
  NoStress,   // the dictionary stresses no vowel
  Absent,     // neither dictionary has the word
  Corrected,  // only the correction dictionary has it
  Ambiguous,  // two readings, or a pair code
  Known,
};

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Green, red, maroon, blue, black.
Rgb StatusColour(CoverageStatus status);

// The main dictionary's code, asking once more with the shortened ending
// when a word of three or more characters is absent.
char CoverageLookup(std::string_view word, const MainDictionary& main);

// The status of a cleaned word, its typed marks removed first.
CoverageStatus WordStatus(std::string_view cleaned, const Lexicon& lexicon);

// A word of the text to colour: its range in text positions (from 0).
struct ColouredWord {
  size_t start;
  size_t length;
  CoverageStatus status;
};

// The words to colour in text (CR LF line breaks): the whole text when the
// selection is empty, otherwise from the character before the selection to
// its end. Words cleaned down to one character are left out.
std::vector<ColouredWord> ColourWords(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      const Lexicon& lexicon);

// The cleaned words of three or more characters that the main dictionary
// lacks, in text order, each followed by CR LF.
std::string MissingWords(std::string_view text, const MainDictionary& main);

// The same for the words with a code above "9": ambiguous words and pairs.
std::string AmbiguousWords(std::string_view text, const MainDictionary& main);

}  // namespace zv
