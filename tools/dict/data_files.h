// The small fixed files of the default data folder.
#pragma once

#include <string>

namespace zv::dict {

struct CorrFiles {
  std::string skf;
  std::string wif;
  std::string wlf;
};

// A correction dictionary with no words, only its two bounds: the empty
// word, before every word, and "яяя" after every word. The search never
// compares a bound once a word is in, so the add command can insert the
// first word between them.
CorrFiles EmptyCorrDictionary();

// The 44-byte header of an empty PCM WAVE file: mono, 11,025 samples a
// second, 8 bits; RIFF size 36, data size 0.
std::string WavHeaderTemplate();

}  // namespace zv::dict
