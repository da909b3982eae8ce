// Reading files whole: the one place where the program opens a file to read it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zv {

// The file's bytes, at most `limit` of them; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t limit = static_cast<size_t>(-1));

// Reads at most `limit` bytes of the file into the room that `place` gives
// for that many (the file's size as it stands), so that a large file lands
// in memory of the caller's choosing. The count read; nothing when the file
// cannot be read. An empty file asks for no room.
std::optional<size_t> ReadFileInto(const std::filesystem::path& file, size_t limit,
                                   const std::function<std::span<uint8_t>(size_t)>& place);

}  // namespace zv
