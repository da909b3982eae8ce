// Inflection classes: the endings a lemma takes and where each form is stressed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/stressgen/stress_form.h"

namespace zv::stressgen {

enum class StressMode {
  Follow,    // where the lemma is stressed: on the stem, or on the ending
  Stem,      // the stem's marked vowel, or its first vowel
  Ending,    // the ending's first vowel, or the stem's last one
  LastStem,  // the stem's last vowel when the lemma is stressed on its ending, else the stem's mark
};

enum class StemChange {
  None,
  Palatal,    // к г х before the dative і: ц з с (книжці, нозі)
  FirstSg,    // first person singular of -ити verbs: роблю, ходжу, пишу
  Epenthesis  // л after a labial: роблять
};

struct Ending {
  std::string text;
  StressMode mode = StressMode::Follow;
  StemChange change = StemChange::None;
  bool secondStem = false;  // built on the lemma line's second stem
  char role = 0;            // 'g' genitive singular, 'p' nominative plural
};

struct Paradigm {
  std::string name;
  std::string lemmaEnding;
  std::vector<Ending> endings;
  bool verb = false;  // verbs also take the reflexive -ся/-сь
};

struct GeneratedForm {
  std::string word;
  int vowel = 0;
  char role = 0;
};

// Parses "NAME LEMMA_ENDING : ENDING..." where an ending is
// [2][^|~|%]TEXT[/s|/e|/l][@g|@p] and "0" stands for no ending.
std::optional<Paradigm> ParseParadigm(std::string_view line);

// Forms of a lemma (its stem is the lemma less the class's lemma ending).
// A mark on the stem and another on the ending: the stem mark serves the
// stem-stressed forms, the lemma itself is ending-stressed.
std::vector<GeneratedForm> ExpandLemma(const Paradigm& paradigm, const MarkedForm& lemma,
                                       const std::optional<MarkedForm>& secondStem);

// The stem of a lemma, or nothing when the lemma lacks the class's ending.
std::optional<std::string> StemOf(const Paradigm& paradigm, std::string_view lemma);

// Changes the end of a stem before an ending (the ending may change too).
void ApplyStemChange(StemChange change, std::string& stem, std::string& ending);

}  // namespace zv::stressgen
