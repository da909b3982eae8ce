#include "tools/dict/stress_code.h"

namespace zv::dict {
namespace {

// The ambiguous codes: vowel number n is code - "9" (":" is 1, "A" 8, "P" 23).
std::optional<char> AmbiguousCode(int n) {
  if ((n >= 1 && n <= 8) || n == 23) return static_cast<char>('9' + n);
  return std::nullopt;
}

std::optional<char> SingleCode(int n) {
  if ((n >= 1 && n <= 7) || n == 9) return static_cast<char>('0' + n);
  return std::nullopt;
}

}  // namespace

std::optional<char> StressCodeFor(const FormStress& stress) {
  if (stress.vowels.empty()) return '0';
  const int first = stress.vowels.front();
  if (stress.genitive != 0) {
    const int d = first;
    const int g = stress.genitive;
    // 1,1 and 4,4 would be "A" and "P", which name vowels 8 and 23; those
    // and pairs beyond the codes keep the default stress, marked ambiguous.
    const bool coded = d >= 1 && d <= 4 && g >= 1 && g <= 4 && !(d == g && (d == 1 || d == 4));
    return coded ? static_cast<char>(60 + 4 * d + g) : AmbiguousCode(d);
  }
  if (stress.vowels.size() == 1 && !stress.more) {
    if (const auto code = SingleCode(first)) return code;
  }
  // Several stresses, or one on vowel 8 or 23, which only the ambiguous codes
  // can name; a first stress on vowel 9 has only the plain code.
  if (const auto code = AmbiguousCode(first)) return code;
  return first == 9 ? SingleCode(first) : std::nullopt;
}

std::optional<FormStress> StressFromCode(char code) {
  if (code == '0') return FormStress{};
  if ((code >= '1' && code <= '7') || code == '9') return FormStress{{code - '0'}, false, 0};
  if ((code >= ':' && code <= '@') || code == 'A' || code == 'P') return FormStress{{code - '9'}, true, 0};
  if (code >= 'B' && code <= 'O') {
    const int x = code - 60;
    const int g = x % 4 == 0 ? 4 : x % 4;
    return FormStress{{(x - g) / 4}, false, g};
  }
  return std::nullopt;
}

}  // namespace zv::dict
