/*
 * Tests AppendToExportFile, which puts a HeaderTemplate's bytes into an empty file, appends sound
 * and rewrites the two little-endian size fields after each append. It answers kWritten, kFailed,
 * or kFull once the size fields would overflow. Also tests HeaderTemplate::Load, which keeps
 * wavhead.wav only if it passes the export format check and otherwise falls back to a standard
 * header.
 */
#include "engine/wav_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/support/text.h"

namespace zv {
namespace {

uint32_t Int32At(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  // Little-endian: the byte at offset+3 ends up most significant.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return v;
}

HeaderTemplate Template() {
  HeaderTemplate header;
  // Each byte is its index plus one, so a byte copied from the template can be recognised in the
  // output.
  for (size_t i = 0; i < header.bytes.size(); ++i) header.bytes[i] = static_cast<uint8_t>(i + 1);
  return header;
}

TEST(WavExport, StartsAnEmptyFileWithTheHeaderThenAppendsAndKeepsTheSizesTrue) {
  test::TempDir dir;
  const auto file = dir.path() / "рік.wav";
  dir.Write("рік.wav", "");
  const HeaderTemplate header = Template();
  ASSERT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(1000, 128)), ExportStep::kWritten);
  ASSERT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(1500, 130)), ExportStep::kWritten);
  std::string bytes = dir.Read("рік.wav");
  // 44 header bytes plus 1000 and 1500 sound bytes. The field at offset 4 is the file size less 8
  // (2536), and the field at offset 40 is the sound length (2500).
  ASSERT_EQ(bytes.size(), 2544u);
  EXPECT_EQ(Int32At(bytes, 4), 2536u);
  EXPECT_EQ(Int32At(bytes, 40), 2500u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[39], 40) << "the rest of the template is copied unchanged";
  EXPECT_EQ(static_cast<uint8_t>(bytes[44]), 128);
  EXPECT_EQ(static_cast<uint8_t>(bytes[2543]), 130);

  // Each append updates both fields again: 2536+6 and 2500+6.
  ASSERT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(6, 1)), ExportStep::kWritten);
  bytes = dir.Read("рік.wav");
  EXPECT_EQ(Int32At(bytes, 4), 2542u);
  EXPECT_EQ(Int32At(bytes, 40), 2506u);
}

TEST(WavExport, AnUnwritableFileIsReported) {
  test::TempDir dir;
  EXPECT_EQ(AppendToExportFile(dir.path() / "no" / "such.wav", Template(), std::vector<uint8_t>(10, 1)),
            ExportStep::kFailed);
}

TEST(WavExport, StopsWhereTheSizeFieldsWouldOverflowLeavingAValidFile) {
  test::TempDir dir;
  const auto file = dir.path() / "big.wav";
  dir.Write("big.wav", "");
  HeaderTemplate header;
  header.Load(dir.path());
  ASSERT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(10, 128)), ExportStep::kWritten);
  // Sparse: four gigabytes that take no disk.
  std::filesystem::resize_file(file, kWavSizeLimit - 100);
  EXPECT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(100, 1)), ExportStep::kWritten);
  // The file is now exactly kWavSizeLimit long, so one more byte is refused as kFull and the
  // length does not change.
  EXPECT_EQ(AppendToExportFile(file, header, std::vector<uint8_t>(1, 1)), ExportStep::kFull);
  EXPECT_EQ(std::filesystem::file_size(file), kWavSizeLimit);
  std::ifstream in(file, std::ios::binary);
  std::string bytes(44, '\0');
  in.read(bytes.data(), 44);
  // At kWavSizeLimit the RIFF field reaches UINT32_MAX, which puts the limit eight bytes above it.
  // The data field is 36 below that.
  EXPECT_EQ(Int32At(bytes, 4), UINT32_MAX);
  EXPECT_EQ(Int32At(bytes, 40), UINT32_MAX - 36);
}

TEST(HeaderTemplate, AWavheadOfAnotherFormatGivesTheStandardHeader) {
  test::TempDir dir;
  HeaderTemplate standard;
  standard.Load(dir.path());  // missing
  EXPECT_TRUE(standard.standard);
  EXPECT_TRUE(IsExportWavHeader(standard.bytes));
  std::string own(standard.bytes.begin(), standard.bytes.end());
  // Only the size fields change, and Load must accept such a header and keep it as it is.
  own[4] = 7;  // size fields are the file's own
  own[40] = 9;
  std::string stereo = own;
  stereo[22] = 2;
  std::string fast = own;
  fast[25] = 0x56;  // 22,050 Hz
  struct Case {
    const char* what;
    std::string bytes;
    bool standard;
  };
  const Case cases[] = {
      {"ours", own, false},       {"ours and more", own + "tail", false}, {"short", "RIFF", true},
      {"zeros", std::string(44, '\0'), true}, {"stereo", stereo, true}, {"22 kHz", fast, true},
  };
  // A longer file gives only its first header-sized bytes. Every rejected file (short, zeroed,
  // stereo or 22 kHz) gives the same standard header as a missing one.
  for (const Case& c : cases) {
    dir.Write("wavhead.wav", c.bytes);
    HeaderTemplate header;
    header.Load(dir.path());
    EXPECT_EQ(header.standard, c.standard) << c.what;
    EXPECT_EQ(std::string(header.bytes.begin(), header.bytes.end()), c.standard ? std::string(standard.bytes.begin(), standard.bytes.end()) : own)
        << c.what;
  }
}

}  // namespace
}  // namespace zv
