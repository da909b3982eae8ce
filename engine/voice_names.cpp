/*
 * Maps the voice characters '1'..'3' to their menu names as cp1251 literals.
 */
#include "engine/voice_names.h"

#include "frontend/cp1251_literal.h"

namespace zv {

std::string_view VoiceName(char voice) {
  switch (voice) {
    case '1': return "Гудко"_cp;
    case '2': return "Дзвінко"_cp;
    case '3': return "Співанка"_cp;
    default: return {};
  }
}

}  // namespace zv
