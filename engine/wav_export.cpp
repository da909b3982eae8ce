#include "engine/wav_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "io/little_endian.h"
#include "io/read_file.h"
#include "io/write_file.h"

namespace zv {
namespace {

bool WriteSizeAt(int fd, off_t offset, int64_t value) {
  const auto v = static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
  uint8_t le[4];
  WriteLe32(le, v);
  return ::pwrite(fd, le, 4, offset) == 4;
}

}  // namespace

void HeaderTemplate::Load(const std::filesystem::path& dataFolder) {
  bytes.fill(0);
  if (const auto file = ReadWholeFile(dataFolder / "wavhead.wav", bytes.size()))
    std::copy(file->begin(), file->end(), bytes.begin());
}

bool AppendToExportFile(const std::filesystem::path& file, const HeaderTemplate& header,
                        std::span<const uint8_t> samples) {
  int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  bool ok = true;
  if (fd < 0) {
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ok = WriteAll(fd, header.bytes.data(), header.bytes.size());
  } else {
    ok = ::lseek(fd, 0, SEEK_END) >= 0;
  }
  ok = ok && WriteAll(fd, samples.data(), samples.size());
  const off_t size = ok ? ::lseek(fd, 0, SEEK_END) : -1;
  ok = ok && size >= 0 && WriteSizeAt(fd, 4, size - 8) && WriteSizeAt(fd, 40, size - 44);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

}  // namespace zv
