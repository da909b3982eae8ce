#include "engine/wav_export.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/text.h"

namespace zv {
namespace {

uint32_t Int32At(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return v;
}

HeaderTemplate Template() {
  HeaderTemplate header;
  for (size_t i = 0; i < header.bytes.size(); ++i) header.bytes[i] = static_cast<uint8_t>(i + 1);
  return header;
}

TEST(WavExport, CreatesWithTheHeaderThenAppendsAndKeepsTheSizesTrue) {
  test::TempDir dir;
  const auto file = dir.path() / "рік.wav";
  const HeaderTemplate header = Template();
  ASSERT_TRUE(AppendToExportFile(file, header, std::vector<uint8_t>(1000, 128)));
  ASSERT_TRUE(AppendToExportFile(file, header, std::vector<uint8_t>(1500, 130)));
  std::string bytes = dir.Read("рік.wav");
  ASSERT_EQ(bytes.size(), 2544u);
  EXPECT_EQ(Int32At(bytes, 4), 2536u);
  EXPECT_EQ(Int32At(bytes, 40), 2500u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[39], 40) << "the rest of the template is copied unchanged";
  EXPECT_EQ(static_cast<uint8_t>(bytes[44]), 128);
  EXPECT_EQ(static_cast<uint8_t>(bytes[2543]), 130);

  ASSERT_TRUE(AppendToExportFile(file, header, std::vector<uint8_t>(6, 1)));
  bytes = dir.Read("рік.wav");
  EXPECT_EQ(Int32At(bytes, 4), 2542u);
  EXPECT_EQ(Int32At(bytes, 40), 2506u);
}

TEST(WavExport, AnUnwritableFileIsReported) {
  test::TempDir dir;
  EXPECT_FALSE(AppendToExportFile(dir.path() / "no" / "such.wav", Template(), std::vector<uint8_t>(10, 1)));
}

TEST(HeaderTemplate, FirstFortyFourBytesOrZeros) {
  test::TempDir dir;
  HeaderTemplate header;
  header.Load(dir.path());
  EXPECT_EQ(header.bytes, (std::array<uint8_t, 44>{}));
  dir.Write("wavhead.wav", "RIFF");
  header.Load(dir.path());
  EXPECT_EQ(header.bytes[3], 'F');
  EXPECT_EQ(header.bytes[4], 0);
  dir.Write("wavhead.wav", std::string(50, 'x'));
  header.Load(dir.path());
  EXPECT_EQ(header.bytes[43], 'x');
}

}  // namespace
}  // namespace zv
