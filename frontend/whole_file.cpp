/*
 * Reads a file whole up to a byte limit, and writes one by way of a temporary file renamed over
 * it. ReadWholeFile sizes its buffer once from fstat, then reads in 64 KiB chunks, retrying reads
 * cut short by a signal. WriteFileAtomically gets a unique temporary name from mkstemp, writes
 * every byte, then syncs and closes before the rename, and removes the temporary file on any
 * failure.
 */
#include "frontend/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zv {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t limit) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  // One allocation for the whole file rather than one per doubling.
  if (struct stat info{}; ::fstat(fd, &info) == 0 && info.st_size > 0) {
    // The reservation is capped by the limit: a 10 MiB file read with a 1 MiB limit reserves only
    // 1 MiB.
    bytes.reserve(std::min(static_cast<size_t>(info.st_size), limit));
  }
  char chunk[1 << 16];
  bool ok = true;
  while (bytes.size() < limit) {
    const size_t want = std::min(sizeof chunk, limit - bytes.size());
    const ssize_t got = ::read(fd, chunk, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    // A zero read is the end of the file; an error also ends the loop, but it makes the whole read
    // fail.
    if (got <= 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::path temp = file;
  temp += ".tmp-XXXXXX";
  std::string name = temp.string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) ok = false;
    else done += static_cast<size_t>(put);
  }
  ok = ok && ::fsync(fd) == 0;
  // Close runs even after an earlier failure, so the descriptor is always released; a failed close
  // still fails the write.
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(name.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(name.c_str());
  return ok;
}

}  // namespace zv
