// The last-file record "lof" and the split of an opened file's path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

// The record's first line: up to the first CR LF, lone LF or the end.
std::string ParseLastFileRecord(std::string_view bytes);

// Reads "lof" in the data folder; empty when it is missing or unreadable.
std::string ReadLastFile(const std::filesystem::path& dataFolder);

// Replaces "lof" with the name and CR LF, written whole or not at all.
bool WriteLastFile(const std::filesystem::path& dataFolder, std::string_view name);

struct TextPath {
  std::string folder;  // up to and including the last "/", or empty
  std::string name;    // after the last "/"
};

TextPath SplitTextPath(std::string_view path);

}  // namespace zv
