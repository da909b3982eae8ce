#include "io/write_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "io/replacement.h"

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

// Removes the working file unless a live run holds it.
void RemoveIfUnheld(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(file.c_str());
  ::close(fd);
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

FileBeside MakeFileBeside(const std::filesystem::path& file, std::string_view suffix) {
  const std::string prefix = file.filename().string() + std::string(suffix);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) RemoveIfUnheld(entry.path());
  }
  for (;;) {
    std::string name = file.string() + std::string(suffix) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return {};
    // Another run's clean-up may take the file between its making and its
    // lock; the name then names nothing, and another is made.
    struct stat held{}, named{};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev)
      return {name, fd};
    ::close(fd);
  }
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  Replacement replacement(file);
  return replacement.Begin(false) && WriteAll(replacement.fd(), bytes) && replacement.Commit();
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
