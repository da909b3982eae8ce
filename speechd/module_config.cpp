/*
 * Reads the module's configuration text line by line into a ModuleConfig and keeps only the
 * DataFolder value. ReadModuleConfig feeds the parser the whole file, or returns defaults when
 * ReadWholeFile yields nothing. ModuleDataFolder passes the configured folder on to
 * DataFoldersFor, together with a relative fallback path.
 */
#include "speechd/module_config.h"

#include "engine/data_folders.h"
#include "io/read_file.h"

namespace zv::sd {
namespace {

// Strips spaces, tabs and carriage returns at both ends, so " \tab\r" gives "ab"; a string made
// only of those becomes empty.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

ModuleConfig ParseModuleConfig(std::string_view text) {
  ModuleConfig config;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // When no line feed is left, the whole rest is consumed, so the loop ends after the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    const size_t gap = line.find_first_of(" \t");
    // A name with no value after it is skipped.
    if (gap == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, gap);
    std::string_view value = Trim(line.substr(gap));
    // Only a value quoted at both ends loses its quotes; a lone quote character stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "DataFolder") config.dataFolder = value;
  }
  return config;
}

ModuleConfig ReadModuleConfig(const std::filesystem::path& file) {
  const auto text = ReadWholeFile(file);
  return text ? ParseModuleConfig(*text) : ModuleConfig{};
}

DataFolders ModuleDataFolder(const ModuleConfig& config) {
  return DataFoldersFor(config.dataFolder, "../../share/zvuchaika");
}

}  // namespace zv::sd
