/*
 * Byte-wise conversions for the edit menu: a code page remap, tag removal and the joining of
 * displayed lines.
 */
#include "shell/text_conversions.h"

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv {
namespace {

unsigned char DosToWinByte(unsigned char b) {
  // Two ranges move by fixed offsets, e.g. 0x85 becomes 0xC5 and 0xE3 becomes 0xF3; bytes not
  // listed pass unchanged.
  if (b >= 0x80 && b <= 0xAF) return static_cast<unsigned char>(b + 0x40);
  if (b >= 0xE0 && b <= 0xEF) return static_cast<unsigned char>(b + 0x10);
  switch (b) {
    case 0xF2: return Letter("Є"_cp);  // cp866's own places of the Ukrainian letters
    case 0xF3: return Letter("є"_cp);
    case 0xF4: return Letter("Ї"_cp);
    case 0xF5: return Letter("ї"_cp);
    case 'I': return Letter("І"_cp);
    case 'i': return Letter("і"_cp);
    default: return b;
  }
}

}  // namespace

std::string DosToWin(std::string_view cp866) {
  std::string out(cp866);
  for (char& c : out) c = static_cast<char>(DosToWinByte(static_cast<unsigned char>(c)));
  return out;
}

std::string StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  long depth = 0;
  for (char c : text) {
    // A '<' raises the depth before the test, so at depth 0 it is dropped, and '>' is never
    // copied: "a<b>c" gives "ac", "<<x>>y" gives "y".
    if (c == '<') ++depth;
    if (c == '>') {
      --depth;
    } else if (depth == 0) {
      out.push_back(c);
    }
  }
  return out;
}

std::string DisplayedLinesToText(const std::vector<std::string>& lines) {
  size_t count = lines.size();
  // Example: {"ab", ""} gives "ab\r\n".
  if (count > 0 && lines.back().empty()) --count;
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    out += lines[i];
    out += "\r\n";
  }
  return out;
}

}  // namespace zv
