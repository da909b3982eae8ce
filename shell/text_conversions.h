// The whole-text conversions of the "Правка" menu as pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Cyrillic text of code page 866 to cp1251 with the Ukrainian letters; Latin
// I and i become Cyrillic І and і. The length never changes.
std::string DosToWin(std::string_view cp866);

// Drops every "<", whatever follows up to the matching ">", and that ">".
// The depth has no lower bound: after a stray ">" the text is dropped up to
// the next "<", which itself is kept. Works byte by byte, so it serves UTF-8
// and cp1251 alike ("<" and ">" never occur inside a UTF-8 sequence).
std::string StripTags(std::string_view text);

// The lines as the editor displays them, each ended by CR LF; an empty last
// line does not count, so an editor showing one empty line gives nothing.
std::string DisplayedLinesToText(const std::vector<std::string>& lines);

}  // namespace zv
