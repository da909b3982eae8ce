// The -w file: the export writes a working copy beside it, which replaces
// the file only when everything was written.
#pragma once

#include <filesystem>

#include "engine/wav_export.h"

namespace zv::say {

class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target) : target_(std::move(target)) {}
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Picks the working path; with append, starts it as a copy of the target.
  bool Prepare(bool append);
  const std::filesystem::path& workingPath() const { return working_; }
  // A header-only file when nothing was spoken, then the rename into place.
  bool Commit(const HeaderTemplate& header);

 private:
  std::filesystem::path target_;
  std::filesystem::path working_;
  bool committed_ = false;
};

}  // namespace zv::say
