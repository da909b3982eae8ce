/*
 * Builds the export's 44-byte PCM header and checks whether a file starts with it, apart from its
 * size fields. It loads the header template from wavhead.wav. It appends each line by opening the
 * file anew, writing the header into an empty file, and then patching both size fields.
 */
#include "engine/wav_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "io/little_endian.h"
#include "io/read_file.h"
#include "io/write_file.h"

namespace zv {
namespace {

constexpr uint32_t kRate = 11025;

constexpr std::array<uint8_t, 44> StandardHeader() {
  std::array<uint8_t, 44> h{};
  auto text = [&](size_t at, std::string_view s) {
    for (size_t i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(s[i]);
  };
  text(0, "RIFF");
  // 36 is the RIFF size of a header with no samples: 44 bytes less the 8 taken by "RIFF" and this
  // field.
  WriteLe32(&h[4], 36);
  text(8, "WAVE");
  text(12, "fmt ");
  WriteLe32(&h[16], 16);
  WriteLe16(&h[20], 1);  // PCM
  WriteLe16(&h[22], 1);  // mono
  WriteLe32(&h[24], kRate);
  WriteLe32(&h[28], kRate);  // bytes a second
  WriteLe16(&h[32], 1);      // bytes a sample
  WriteLe16(&h[34], 8);      // bits a sample
  text(36, "data");
  return h;
}
constexpr std::array<uint8_t, 44> kStandardHeader = StandardHeader();

bool WriteSizeAt(int fd, off_t offset, int64_t value) {
  uint8_t le[4];
  WriteLe32(le, static_cast<uint32_t>(value));
  return ::pwrite(fd, le, 4, offset) == 4;
}

}  // namespace

bool IsExportWavHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kStandardHeader.size()) return false;
  // The size fields (4 and 40) are the file's own; all else is fixed.
  for (size_t i = 0; i < kStandardHeader.size(); ++i)
    if ((i < 4 || i >= 8) && (i < 40) && bytes[i] != kStandardHeader[i]) return false;
  return true;
}

void HeaderTemplate::Load(const std::filesystem::path& dataFolder) {
  const auto file = ReadWholeFile(dataFolder / "wavhead.wav", bytes.size());
  found = file.has_value();
  // A missing file counts as standard, and the short-circuit keeps file from being dereferenced. A
  // file shorter than 44 bytes fails the check and also gets the standard header.
  standard = !found || !IsExportWavHeader({reinterpret_cast<const uint8_t*>(file->data()), file->size()});
  if (standard) {
    bytes = kStandardHeader;
  } else {
    std::copy(file->begin(), file->end(), bytes.begin());
  }
}

ExportStep AppendToExportFile(const std::filesystem::path& file, const HeaderTemplate& header,
                              std::span<const uint8_t> samples) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return ExportStep::kFailed;
  // The end offset is the current size; an empty file gets the header, and size then counts it.
  off_t size = ::lseek(fd, 0, SEEK_END);
  bool ok = size >= 0;
  if (ok && size == 0) {
    ok = WriteAll(fd, header.bytes.data(), header.bytes.size());
    size = static_cast<off_t>(header.bytes.size());
  }
  // The limit is checked before any sample is written.
  if (ok && static_cast<uint64_t>(size) + samples.size() > kWavSizeLimit) {
    ::close(fd);
    return ExportStep::kFull;
  }
  ok = ok && WriteAll(fd, samples.data(), samples.size());
  size += static_cast<off_t>(samples.size());
  // Example: 44 header bytes plus 11025 samples make 11069 bytes, so the RIFF field becomes 11061
  // and the data field 11025.
  ok = ok && WriteSizeAt(fd, 4, size - 8) && WriteSizeAt(fd, 40, size - 44);
  // The file is closed even after a failed write, and a failing close also fails the step.
  ok = (::close(fd) == 0) && ok;
  return ok ? ExportStep::kWritten : ExportStep::kFailed;
}

}  // namespace zv
