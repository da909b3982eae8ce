// Names of the three voices, as the voice menu shows them.
#pragma once

#include <string_view>

namespace zv {

inline constexpr int kSpeedAtStart = 5;
inline constexpr char kVoiceAtStart = '1';

constexpr bool IsVoiceName(char c) { return c >= '1' && c <= '3'; }

// "Гудко", "Дзвінко", "Співанка" in cp1251; empty for any other character.
std::string_view VoiceName(char voice);

}  // namespace zv
