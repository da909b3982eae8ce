#include "speechd/key_speech.h"

#include <string>

#include "frontend/echo_texts.h"
#include "frontend/unicode_cp1251.h"

namespace zv::sd {
namespace {

// SSIP's symbolic key names as the echo's virtual-key codes.
struct KeyCode {
  std::string_view name;
  int virtualKey;
};
constexpr KeyCode kKeyCodes[] = {
    {"control", 17}, {"alt", 18},    {"pause", 19},  {"break", 19},  {"prior", 33},  {"next", 34},
    {"end", 35},     {"home", 36},   {"left", 37},   {"up", 38},     {"right", 39},  {"down", 40},
    {"insert", 45},  {"delete", 46}, {"f1", 112},    {"f2", 113},    {"f3", 114},    {"f4", 115},
    {"f5", 116},     {"f6", 117},    {"f7", 118},    {"f8", 119},    {"f9", 120},    {"f10", 121},
    {"f11", 122},    {"f12", 123},
};

// Names that stand for a character the echo names when it is typed.
struct KeyCharacter {
  std::string_view name;
  char character;
};
constexpr KeyCharacter kKeyCharacters[] = {
    {"space", ' '},      {"underscore", '_'}, {"double-quote", '"'}, {"enter", '\r'},    {"return", '\r'},
    {"kp-enter", '\r'},  {"tab", '\t'},       {"backspace", '\b'},   {"escape", '\x1B'},
};

// The echo's text for one key, or empty.
std::string EchoOfKey(std::string_view key) {
  for (const KeyCode& k : kKeyCodes) {
    if (k.name == key) return KeyEcho(k.virtualKey);
  }
  for (const KeyCharacter& k : kKeyCharacters) {
    if (k.name == key) return std::string(CharacterEcho(static_cast<unsigned char>(k.character), kLayoutUkrainian));
  }
  if (key.starts_with("kp-") && key.size() > 3) key.remove_prefix(3);  // the keypad's keys name their characters
  const std::string cp = Utf8ToCp1251(key);
  if (cp.size() != 1 || (cp == " " && key != " ")) return {};  // not one character, or none cp1251 has
  return std::string(CharacterEcho(static_cast<unsigned char>(cp[0]), kLayoutUkrainian));
}

// A key with no name of ours is read as its written name.
void AddKey(std::vector<Piece>& pieces, std::string_view key) {
  const std::string echo = EchoOfKey(key);
  if (!echo.empty()) {
    pieces.push_back({Piece::Kind::Spoken, echo});
  } else {
    pieces.push_back({Piece::Kind::Text, DecodeUserText(key)});
  }
}

bool IsUtf8Character(std::string_view s) {
  if (s.empty() || !IsValidUtf8(s)) return false;
  const auto lead = static_cast<unsigned char>(s[0]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return s.size() == length;
}

}  // namespace

std::vector<Piece> CharPieces(std::string_view utf8) {
  if (utf8 == "space") utf8 = " ";
  if (!IsUtf8Character(utf8)) return {};
  std::vector<Piece> pieces;
  AddKey(pieces, utf8);
  return pieces;
}

std::vector<Piece> KeyPieces(std::string_view keyName) {
  if (keyName.empty() || keyName.find_first_of(" \t\"") != std::string_view::npos || !IsValidUtf8(keyName)) return {};
  std::vector<Piece> pieces;
  // The modifiers come first, each ended by "_"; a lone "_" is the key itself.
  while (keyName.size() > 1) {
    const size_t bar = keyName.find('_');
    if (bar == std::string_view::npos || bar + 1 == keyName.size()) break;
    if (bar == 0) return {};
    const std::string_view modifier = keyName.substr(0, bar);
    if (const std::string echo = EchoOfKey(modifier); !echo.empty()) pieces.push_back({Piece::Kind::Spoken, echo});
    keyName.remove_prefix(bar + 1);
  }
  AddKey(pieces, keyName);
  return pieces;
}

}  // namespace zv::sd
