// A file replaced by one written first where the target cannot see it, for
// writers that build it piece by piece (the WAV export) and for ReplaceFile:
// a kill or a failure leaves the old file or the new one, whole.
#pragma once

#include <filesystem>

namespace zv {

// Where writing to `file` lands: a symbolic link's final target, so that the
// link stays a link.
std::filesystem::path WriteTarget(const std::filesystem::path& file);

class Replacement {
 public:
  // "-" is standard output.
  explicit Replacement(const std::filesystem::path& file);
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Makes the working file. With `keepOld` it starts as a copy of the
  // target, which stays locked (flock) to the end, so that runs adding to
  // one file follow one another; a target that is not a regular file cannot
  // be kept. Working files left by a killed run for the same target go first.
  bool Begin(bool keepOld);
  const std::filesystem::path& workingPath() const { return working_; }
  int fd() const { return fd_; }
  // Begin(true) found a target and copied it.
  bool keptOld() const { return lockFd_ >= 0; }

  // Puts the working file in place: renamed over a regular or missing
  // target, with the old target's mode and owner; copied into anything else
  // (a pipe, a device, standard output), which is written to, not replaced.
  bool Commit();

 private:
  bool LockTarget();
  bool CopyInto(int out) const;

  std::filesystem::path target_;
  bool intoStream_ = false;  // the target is not a regular file
  std::filesystem::path working_;
  int fd_ = -1;      // the working file, held (flock) while it is ours
  int lockFd_ = -1;  // the target, held while it is added to
};

}  // namespace zv
