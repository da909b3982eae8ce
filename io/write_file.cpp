#include "io/write_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zv {
namespace {

// Closes the descriptor, keeping the first error's errno for the caller.
bool CloseKeepingErrno(int fd, bool ok) {
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!ok) errno = saved;
  return ok && closed;
}

// The folder whose entry names the path.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Renames the written file over the target and flushes the folder's entries.
bool RenameDurably(const std::filesystem::path& working, const std::filesystem::path& target) {
  if (std::rename(working.c_str(), target.c_str()) != 0) return false;
  SyncFolder(FolderOf(target));
  return true;
}

// Puts the folder `from` in place of `to` in one step, `to`'s old content
// moving to `from`.
bool Exchange(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) return true;
  if (errno == ENOENT) return ::rename(from.c_str(), to.c_str()) == 0;
  if (errno != EINVAL && errno != ENOSYS) return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    std::filesystem::rename(entry.path(), to / entry.path().filename(), ec);
    if (ec) return false;
  }
  return !ec;
}

}  // namespace

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd, p, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

bool WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  return CloseKeepingErrno(fd, ok);
}

void SyncFolder(const std::filesystem::path& folder) {
  if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::filesystem::path MakeFileBeside(const std::filesystem::path& file, std::string_view suffix) {
  std::string name = file.string();
  name += suffix;
  name += "XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return {};
  ::close(fd);
  return name;
}

bool CommitReplacement(const std::filesystem::path& working, const std::filesystem::path& target) {
  const int fd = ::open(working.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  return CloseKeepingErrno(fd, ::fsync(fd) == 0) && RenameDurably(working, target);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  std::string name = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (CloseKeepingErrno(fd, ok) && RenameDurably(name, file)) return true;
  const int saved = errno;
  ::unlink(name.c_str());
  errno = saved;
  return false;
}

bool ReplaceFolder(const std::filesystem::path& folder, std::span<const NamedBytes> files) {
  std::filesystem::path staging = folder;
  staging += ".new";
  std::error_code ec;
  std::filesystem::remove_all(staging, ec);  // left by a replacement that was killed
  bool ok = std::filesystem::create_directory(staging, ec);
  for (const auto& [name, bytes] : files) ok = ok && WriteNewFile(staging / name, bytes);
  if (ok) {
    SyncFolder(staging);
    ok = Exchange(staging, folder);
  }
  std::filesystem::remove_all(staging, ec);  // the old set, or what a failure left
  SyncFolder(FolderOf(folder));
  return ok;
}

}  // namespace zv
