// Whole-file reads and safe whole-file writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The file's bytes, at most `limit` of them; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t limit = static_cast<size_t>(-1));

// Writes the file under a temporary name beside it, flushes it to disk and
// renames it into place, so the old file stays whole when anything fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zv
