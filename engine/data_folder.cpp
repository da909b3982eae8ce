/*
 * Returns the named folder, else the working directory, which is empty on error.
 */
#include "engine/data_folder.h"

namespace zv {

std::filesystem::path DataFolderFor(std::string_view given) {
  if (!given.empty()) return given;
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace zv
