/*
 * Starts the -w working copy through Replacement, checking the header of a file kept for
 * appending, and at the end commits it, first giving an empty copy a header.
 */
#include "cli/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace zv::say {

std::string OutputFile::Prepare(bool append) {
  if (!replacement_.Begin(append)) return errno == ESPIPE ? "not a regular file, cannot append" : std::strerror(errno);
  if (!replacement_.keptOld()) return {};
  // The first 44 bytes must be a whole header of the export's format.
  std::array<uint8_t, 44> header{};
  if (::pread(replacement_.fd(), header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
      !IsExportWavHeader(header))
    return "not a PCM 8-bit mono 11025 Hz WAV, cannot append";
  return {};
}

bool OutputFile::Commit(const HeaderTemplate& header) {
  struct stat info{};
  if (::fstat(replacement_.fd(), &info) != 0) return false;
  // An empty copy gets a header only, so the target is still a valid WAV.
  if (info.st_size == 0 && AppendToExportFile(workingPath(), header, {}) != ExportStep::kWritten) return false;
  return replacement_.Commit();
}

}  // namespace zv::say
