#include "io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zv {
namespace {

// Closes the descriptor on every way out.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The size the file system reports; 0 for pipes and most of /proc.
  size_t ReportedSize() const {
    struct stat info{};
    return ::fstat(fd_, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  }

 private:
  int fd_;
};

// Fills `room` until it is full or the file ends: the count read, or -1.
ssize_t ReadUpTo(int fd, char* room, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, room + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t limit) {
  const ReadOnlyFile in(file);
  if (!in.open()) return std::nullopt;
  std::string bytes;
  // One allocation for the whole file rather than one per doubling.
  bytes.reserve(std::min(in.ReportedSize(), limit));
  char chunk[1 << 16];
  while (bytes.size() < limit) {
    const ssize_t got = ReadUpTo(in.fd(), chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  return bytes;
}

std::optional<size_t> ReadFileInto(const std::filesystem::path& file, size_t limit,
                                   const std::function<std::span<uint8_t>(size_t)>& place) {
  const ReadOnlyFile in(file);
  if (!in.open()) return std::nullopt;
  const size_t wanted = std::min(in.ReportedSize(), limit);
  if (wanted == 0) return 0;
  const std::span<uint8_t> room = place(wanted);
  const ssize_t got = ReadUpTo(in.fd(), reinterpret_cast<char*>(room.data()), std::min(room.size(), wanted));
  if (got < 0) return std::nullopt;
  return static_cast<size_t>(got);
}

}  // namespace zv
