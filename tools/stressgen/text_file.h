// The tools' text inputs, read whole through the program's one file reader.
#pragma once

#include <filesystem>
#include <optional>
#include <sstream>

#include "io/read_file.h"

namespace zv::stressgen {

// The file as a stream to read its lines from; nothing when it cannot be read.
inline std::optional<std::istringstream> ReadTextFile(const std::filesystem::path& file) {
  auto bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return std::istringstream(std::move(*bytes));
}

}  // namespace zv::stressgen
