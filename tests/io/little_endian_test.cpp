/*
 * Checks the little-endian helpers. AppendLe16 and AppendLe32 add bytes to a string, WriteLe16 and
 * WriteLe32 fill a raw buffer, and ReadLe16 and ReadLe32 read either form back. Each value is
 * tried at its edges, the sign bit included, so a read that sign-extends or a write that drops a
 * high byte fails.
 */
#include "io/little_endian.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(LittleEndian, SixteenBitValuesAtTheirEdges) {
  struct Case {
    uint16_t value;
    const char* bytes;
  };
  for (const Case& c : {Case{0, "\x00\x00"}, Case{1, "\x01\x00"}, Case{0x00FF, "\xFF\x00"}, Case{0x0100, "\x00\x01"},
                        Case{0x7FFF, "\xFF\x7F"}, Case{0x8000, "\x00\x80"}, Case{0xFFFF, "\xFF\xFF"}}) {
    // The string already holds bytes, so the append must add to the end rather than overwrite.
    std::string out = "head";
    AppendLe16(out, c.value);
    EXPECT_EQ(out, "head" + std::string(c.bytes, 2)) << c.value;
    EXPECT_EQ(ReadLe16(out.data() + 4), c.value) << c.value;
    uint8_t raw[2];
    WriteLe16(raw, c.value);
    EXPECT_EQ(ReadLe16(raw), c.value) << c.value;
  }
}

TEST(LittleEndian, ThirtyTwoBitValuesAtTheirEdges) {
  struct Case {
    uint32_t value;
    const char* bytes;
  };
  // 0x12345678 goes out as 78 56 34 12, low byte first.
  for (const Case& c : {Case{0, "\x00\x00\x00\x00"}, Case{0x12345678, "\x78\x56\x34\x12"},
                        Case{0x000000FF, "\xFF\x00\x00\x00"}, Case{0x7FFFFFFF, "\xFF\xFF\xFF\x7F"},
                        Case{0x80000000, "\x00\x00\x00\x80"}, Case{0xFFFFFFFF, "\xFF\xFF\xFF\xFF"}}) {
    std::string out;
    AppendLe32(out, c.value);
    EXPECT_EQ(out, std::string(c.bytes, 4)) << c.value;
    EXPECT_EQ(ReadLe32(out.data()), c.value) << c.value;
    uint8_t raw[4];
    WriteLe32(raw, c.value);
    EXPECT_EQ(ReadLe32(raw), c.value) << c.value;
  }
  // Signed table entries go through as their bits.
  std::string minusOne;
  // -1 goes out as four FF bytes and reads back as -1 once cast to int32_t.
  AppendLe32(minusOne, static_cast<uint32_t>(int32_t{-1}));
  EXPECT_EQ(static_cast<int32_t>(ReadLe32(minusOne.data())), -1);
}

}  // namespace
}  // namespace zv
