// The voice settings speech-dispatcher sends with SET, in our terms.
#pragma once

#include <string>
#include <string_view>

#include "speechd/message_pieces.h"

namespace zv::sd {

struct ModuleSettings {
  int speed = 5;        // 1..9
  char typeVoice = '1';  // from the voice type or the voice's name
  int pitch = 0;         // -100..100
  std::string language = "uk";
  Spelling spelling;

  // The voice to speak with: a pitch far from the middle picks the high or
  // the low voice, else the voice type's.
  char voice() const;
};

// Applies one "name=value" line of a SET; false when the line is malformed
// or the value is out of range (the settings then stay as they were).
// Unknown names and "NULL" values are accepted and change nothing.
bool ApplySetting(ModuleSettings& settings, std::string_view line);

// rate -100..100 onto speeds 1..9, 0 being our default 5.
int SpeedOfRate(int rate);

}  // namespace zv::sd
