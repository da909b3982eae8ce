// The WAV export file: a header copied from the template, then the samples of
// every spoken line, with the two size fields kept up to date.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

namespace zv {

// The first 44 bytes of wavhead.wav; zeros where the file has none.
struct HeaderTemplate {
  std::array<uint8_t, 44> bytes{};

  void Load(const std::filesystem::path& dataFolder);
};

// The output step of an export: appends the samples to the file, creating it
// with the header when it does not exist, then rewrites the RIFF and data
// sizes. False when the file cannot be written.
bool AppendToExportFile(const std::filesystem::path& file, const HeaderTemplate& header,
                        std::span<const uint8_t> samples);

}  // namespace zv
