#include "cli/output_file.h"

#include <unistd.h>

#include "io/write_file.h"

namespace zv::say {

OutputFile::~OutputFile() {
  if (!committed_ && !working_.empty()) ::unlink(working_.c_str());
}

bool OutputFile::Prepare(bool append) {
  working_ = MakeFileBeside(target_, ".part-");
  if (working_.empty()) return false;
  std::error_code ec;
  if (append && std::filesystem::exists(target_, ec)) {
    std::filesystem::copy_file(target_, working_, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
  }
  // The export creates the file with its header when it does not exist.
  return ::unlink(working_.c_str()) == 0;
}

bool OutputFile::Commit(const HeaderTemplate& header) {
  std::error_code ec;
  if (!std::filesystem::exists(working_, ec) && !AppendToExportFile(working_, header, {})) return false;
  if (!CommitReplacement(working_, target_)) return false;
  committed_ = true;
  return true;
}

}  // namespace zv::say
