// The -w file: the export writes a working copy, which replaces the file (or
// is copied into a pipe, a device, standard output for "-") only when
// everything was written.
#pragma once

#include <filesystem>
#include <string>

#include "engine/wav_export.h"
#include "io/replacement.h"

namespace zv::say {

class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& target) : replacement_(target) {}

  // Makes the working copy; with append, it starts as the target, which
  // must then be missing or a WAV of the export's format. The reason when
  // it cannot.
  std::string Prepare(bool append);
  const std::filesystem::path& workingPath() const { return replacement_.workingPath(); }
  // A header-only file when nothing was spoken, then the copy into place.
  bool Commit(const HeaderTemplate& header);

 private:
  Replacement replacement_;
};

}  // namespace zv::say
