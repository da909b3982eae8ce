// The WAV export file: a header copied from the template, then the samples of
// every spoken line, with the two size fields kept up to date.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

namespace zv {

// True when the bytes start with the 44-byte header of a PCM 8-bit mono
// 11,025 Hz WAV, the only format the export writes and adds to.
bool IsExportWavHeader(std::span<const uint8_t> bytes);

// The first 44 bytes of wavhead.wav; the standard header of the export's
// format when the file is missing or holds another format.
struct HeaderTemplate {
  std::array<uint8_t, 44> bytes{};
  bool standard = false;  // wavhead.wav was missing or not of that format
  bool found = false;     // wavhead.wav could be read

  void Load(const std::filesystem::path& dataFolder);
};

// Past this the size fields of a WAV cannot hold the file.
inline constexpr uint64_t kWavSizeLimit = uint64_t{UINT32_MAX} + 8;

enum class ExportStep { kWritten, kFailed, kFull };

// The output step of an export: appends the samples to the file, starting
// an empty file with the header, then rewrites the RIFF and data sizes. The
// file must exist: one removed meanwhile (a stopped run) is not made again.
// kFull, with the file unchanged, when the samples would take it past
// kWavSizeLimit.
ExportStep AppendToExportFile(const std::filesystem::path& file, const HeaderTemplate& header,
                              std::span<const uint8_t> samples);

}  // namespace zv
