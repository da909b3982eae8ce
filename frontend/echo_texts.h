// What the echo says for a key, a typed character, a keyboard layout and a
// menu hint: spoken lines with their stresses as upper-case vowels, ready
// for transcription. Empty means the echo stays silent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// The key that switches the echo on and off (F8).
inline constexpr int kEchoSwitchKey = 119;

// Keyboard layout identifiers.
inline constexpr uint32_t kLayoutEnglish = 0x04090409;
inline constexpr uint32_t kLayoutRussian = 0x04190419;
inline constexpr uint32_t kLayoutUkrainian = 0x04220422;

// The key-down echo of a Windows virtual-key code: the key's name, or "Еф"
// and the function key's number, numbers turned into words.
std::string KeyEcho(int virtualKey);

// The key-press echo of a typed cp1251 character under the active layout.
std::string_view CharacterEcho(unsigned char character, uint32_t layout);

// The name of a keyboard layout.
std::string_view LayoutEcho(uint32_t layout);

// A menu item's hint as spoken: its numbers turned into words.
std::string HintEcho(std::string_view hint);

}  // namespace zv
