/*
 * Replaces initials and six symbols with words in one pass and copies every other byte unchanged.
 */
#include "frontend/symbols.h"

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"
#include "frontend/name_tables.h"

namespace zv {
namespace {

std::string_view SymbolWord(char c) {
  switch (Byte(c)) {
    case '%': return "відсотків"_cp;
    case 0xB9: return "номер"_cp;  // №
    case '+': return "плюс"_cp;
    case '=': return "дорівнює"_cp;
    case '*': return "помножити на"_cp;
    case '/': return "ділити на"_cp;
    default: return {};
  }
}

}  // namespace

std::string SymbolsToWords(std::string_view line) {
  std::string out;
  if (line.empty()) return out;
  out.reserve(line.size() + 32);
  // The loop stops before the last byte, which is appended unchanged at the end, so the initial's
  // lookahead stays inside the line. For example, "Т.Г." becomes "те\.ге\.".
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    // An initial's full stop is copied on its own turn.
    if (const auto name = InitialName(line[i]); !name.empty() && line[i + 1] == '.') {
      out += name;
    } else if (const auto word = SymbolWord(line[i]); !word.empty()) {
      out += word;
    } else {
      out += line[i];
    }
  }
  out += line.back();
  return out;
}

}  // namespace zv
