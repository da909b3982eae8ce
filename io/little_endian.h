// Little-endian 16- and 32-bit values, the byte order of every binary data
// file (voices, dictionaries, WAV headers), whatever the machine's own.
#pragma once

#include <cstdint>
#include <string>

namespace zv {

// Each byte is cast to uint8_t first, so a signed char 0xFF adds 0xFF rather than a sign-extended
// -1; the bytes 0x34, 0x12 give 0x1234.
template <typename Byte>
constexpr uint16_t ReadLe16(const Byte* p) {
  static_assert(sizeof(Byte) == 1);
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}

// Each byte is widened to uint32_t before shifting, so the top byte shifted by 24 cannot overflow
// a promoted int.
template <typename Byte>
constexpr uint32_t ReadLe32(const Byte* p) {
  static_assert(sizeof(Byte) == 1);
  return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) | static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}

template <typename Byte>
constexpr void WriteLe16(Byte* p, uint16_t value) {
  static_assert(sizeof(Byte) == 1);
  p[0] = static_cast<Byte>(value & 0xFF);
  p[1] = static_cast<Byte>(value >> 8);
}

// The lowest byte goes first: 0x12345678 is written as 78 56 34 12.
template <typename Byte>
constexpr void WriteLe32(Byte* p, uint32_t value) {
  static_assert(sizeof(Byte) == 1);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<Byte>((value >> (8 * i)) & 0xFF);
}

// The value is built in a stack buffer and then appended, so out grows by exactly two bytes.
inline void AppendLe16(std::string& out, uint16_t value) {
  char bytes[2];
  WriteLe16(bytes, value);
  out.append(bytes, 2);
}

inline void AppendLe32(std::string& out, uint32_t value) {
  char bytes[4];
  WriteLe32(bytes, value);
  out.append(bytes, 4);
}

}  // namespace zv
