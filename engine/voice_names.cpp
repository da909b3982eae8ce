#include "engine/voice_names.h"

namespace zv {

std::string_view VoiceName(char voice) {
  switch (voice) {
    case '1': return "\xC3\xF3\xE4\xEA\xEE";                  // Гудко
    case '2': return "\xC4\xE7\xE2\xB3\xED\xEA\xEE";          // Дзвінко
    case '3': return "\xD1\xEF\xB3\xE2\xE0\xED\xEA\xE0";      // Співанка
    default: return {};
  }
}

}  // namespace zv
