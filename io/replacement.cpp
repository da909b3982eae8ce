#include "io/replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "io/write_file.h"

namespace zv {
namespace {

constexpr std::string_view kStandardOutput = "-";

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Copies from the start of `in` to the end of `out`.
bool CopyAll(int in, int out) {
  char chunk[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(in, chunk, sizeof chunk, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(out, chunk, static_cast<size_t>(got))) return false;
    at += got;
  }
}

}  // namespace

std::filesystem::path WriteTarget(const std::filesystem::path& file) {
  std::filesystem::path at = file;
  std::error_code ec;
  // 40 links, as the kernel allows; a loop is left to fail at the open.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, ec); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(at, ec);
    if (ec) break;
    at = link.is_absolute() ? link : at.parent_path() / link;
  }
  return at;
}

Replacement::Replacement(const std::filesystem::path& file)
    : target_(file == kStandardOutput ? file : WriteTarget(file)), intoStream_(file == kStandardOutput) {}

Replacement::~Replacement() {
  if (fd_ >= 0) {
    if (!working_.empty()) ::unlink(working_.c_str());
    ::close(fd_);
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool Replacement::Begin(bool keepOld) {
  struct stat info{};
  if (!intoStream_ && ::stat(target_.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) {
      errno = EISDIR;
      return false;
    }
    intoStream_ = true;
  }
  if (keepOld && intoStream_) {
    errno = ESPIPE;  // what was written into a pipe cannot be read back
    return false;
  }
  if (keepOld && !LockTarget()) return false;
  if (intoStream_) {
    // A pipe takes its bytes once, whole: they are gathered in the temporary folder.
    std::string name = (std::filesystem::temp_directory_path() / "zvuchaika-XXXXXX").string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    working_ = name;
  } else {
    auto beside = MakeFileBeside(target_, ".part-");
    fd_ = beside.fd;
    working_ = beside.path;
  }
  if (fd_ < 0) {
    working_.clear();
    return false;
  }
  return lockFd_ < 0 || CopyAll(lockFd_, fd_);
}

// Locks the file that the target's name gives at the moment of locking: one
// renamed over it meanwhile is locked in its turn.
bool Replacement::LockTarget() {
  for (;;) {
    lockFd_ = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) return errno == ENOENT;
    struct stat held{}, named{};
    while (::flock(lockFd_, LOCK_EX) != 0)
      if (errno != EINTR) return false;
    if (::fstat(lockFd_, &held) == 0 && ::stat(target_.c_str(), &named) == 0 && SameFile(held, named)) return true;
    ::close(lockFd_);
  }
}

bool Replacement::CopyInto(int out) const { return CopyAll(fd_, out) && (::fsync(out) == 0 || errno == EINVAL); }

bool Replacement::Commit() {
  if (fd_ < 0) return false;
  bool ok = false;
  if (intoStream_) {
    const bool standardOutput = target_ == kStandardOutput;
    const int out = standardOutput ? STDOUT_FILENO : ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    ok = out >= 0 && CopyInto(out);
    if (out >= 0 && !standardOutput) ok = ::close(out) == 0 && ok;
    ::unlink(working_.c_str());
  } else {
    struct stat old{};
    if (::stat(target_.c_str(), &old) == 0) {
      // The owner first: a change of owner may clear the set-id bits of the mode.
      if (::fchown(fd_, old.st_uid, old.st_gid) != 0 && errno != EPERM) return false;
      ok = ::fchmod(fd_, old.st_mode & 07777) == 0;
    } else {
      ok = ::fchmod(fd_, 0644) == 0;
    }
    ok = ok && ::fsync(fd_) == 0 && std::rename(working_.c_str(), target_.c_str()) == 0;
    if (ok) SyncFolder(target_.has_parent_path() ? target_.parent_path() : std::filesystem::path("."));
  }
  if (ok) working_.clear();
  return ok;
}

}  // namespace zv
