// A message for the module as the speaker walks it: text for the reading
// road, names already spoken (stresses as capitals), and index marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv::sd {

struct Piece {
  enum class Kind { Text, Spoken, Mark };
  Kind kind;
  std::string text;  // cp1251 for Text and Spoken; the mark's name (UTF-8) for Mark

  bool operator==(const Piece&) const = default;
};

// SSML (or plain text) in UTF-8: tags dropped, entities decoded, each
// <mark name="..."/> a Mark between the texts around it. Text pieces end at
// sentence ends and line breaks, so the first sound comes after one sentence
// is joined, not the whole message.
std::vector<Piece> SsmlPieces(std::string_view ssml);

// How the reader wants characters: punctuation named ("all"), every
// character spelled out by name.
struct Spelling {
  bool punctuationNamed = false;
  bool spelled = false;
};

// Text pieces with their named characters turned into Spoken pieces.
std::vector<Piece> Spell(const std::vector<Piece>& pieces, Spelling spelling);

}  // namespace zv::sd
