// The one conversion between Unicode (UTF-8) and the cp1251 text of the
// reading road. It maps character for character, so positions never move.
#pragma once

#include <string>
#include <string_view>

namespace zv {

bool IsValidUtf8(std::string_view bytes);

// Appends the character as UTF-8; nothing past U+10FFFF.
void AppendUtf8(std::string& out, char32_t u);

// UTF-8 to cp1251. U+02BC or U+2019 between two letters becomes "'";
// U+0301 after a vowel becomes the hand mark "\"; any other character
// outside cp1251 becomes a space.
std::string Utf8ToCp1251(std::string_view utf8);

// The same conversion, a character at a time, for text that is not UTF-8.
class Cp1251Writer {
 public:
  explicit Cp1251Writer(size_t expectedSize = 0) { out_.reserve(expectedSize); }
  void Put(char32_t character);
  std::string Finish();

 private:
  std::string out_;
  // Apostrophes wait for the next character to know whether it is a letter.
  bool pendingApostrophe_ = false;
};

std::string Cp1251ToUtf8(std::string_view text);

// Text from a user's file or standard input, as cp1251: each line is UTF-8
// when it is valid UTF-8, else cp1251.
std::string DecodeUserText(std::string_view bytes);

// The same text as UTF-16, for the editor, written to `out`, which has room
// for bytes.size() units (never more are needed): the count written.
size_t UserTextToUtf16(std::string_view bytes, char16_t* out);

}  // namespace zv
