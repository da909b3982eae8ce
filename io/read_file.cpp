#include "io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zv {
namespace {

enum class Kinds { kRegular, kAnyButFolder };

// Opens without blocking (a FIFO with no writer would wait forever) and keeps
// the descriptor only for the kinds asked for; closes it on every way out.
class ReadOnlyFile {
 public:
  ReadOnlyFile(const std::filesystem::path& file, Kinds kinds)
      : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat info{};
    if (fd_ < 0) return;
    const bool wanted = ::fstat(fd_, &info) == 0 &&
                        (kinds == Kinds::kRegular ? S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode));
    // Blocking reads from here on: a pipe's writer may still be coming.
    if (!wanted || ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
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

// Reads the descriptor to its end or the limit; `sizeHint` saves the doublings.
std::optional<std::string> ReadToEnd(int fd, size_t limit, size_t sizeHint) {
  std::string bytes;
  bytes.reserve(std::min(sizeHint, limit));
  char chunk[1 << 16];
  while (bytes.size() < limit) {
    const ssize_t got = ReadUpTo(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    bytes.append(chunk, static_cast<size_t>(got));
  }
  return bytes;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit, Kinds kinds) {
  const ReadOnlyFile in(file, kinds);
  if (!in.open()) return std::nullopt;
  return ReadToEnd(in.fd(), limit, in.ReportedSize());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, size_t limit) {
  return ReadFile(file, limit, Kinds::kRegular);
}

std::optional<std::string> ReadAnyFile(const std::filesystem::path& file, size_t limit) {
  return ReadFile(file, limit, Kinds::kAnyButFolder);
}

std::optional<std::string> ReadDescriptor(int fd, size_t limit) { return ReadToEnd(fd, limit, 0); }

TextBytes ReadText(TextFrom from, const std::filesystem::path& file) {
  // One byte past the limit tells a text at the limit from a larger one.
  constexpr size_t kPast = kTextLimit + 1;
  std::optional<std::string> bytes = from == TextFrom::kRegularFile ? ReadWholeFile(file, kPast)
                                     : from == TextFrom::kAnyFile   ? ReadAnyFile(file, kPast)
                                                                    : ReadDescriptor(STDIN_FILENO, kPast);
  if (!bytes) return {{}, TextFault::kUnreadable};
  if (bytes->size() > kTextLimit) return {{}, TextFault::kTooLarge};
  return {std::move(*bytes), TextFault::kNone};
}

std::optional<size_t> ReadFileInto(const std::filesystem::path& file, size_t limit,
                                   const std::function<std::span<uint8_t>(size_t)>& place) {
  const ReadOnlyFile in(file, Kinds::kRegular);
  if (!in.open()) return std::nullopt;
  const size_t wanted = std::min(in.ReportedSize(), limit);
  if (wanted == 0) return 0;
  const std::span<uint8_t> room = place(wanted);
  const ssize_t got = ReadUpTo(in.fd(), reinterpret_cast<char*>(room.data()), std::min(room.size(), wanted));
  if (got < 0) return std::nullopt;
  return static_cast<size_t>(got);
}

}  // namespace zv
