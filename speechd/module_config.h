// The module's configuration file (speech-dispatcher's "zvuchaika.conf") and
// where the module finds its data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data_folders.h"

namespace zv::sd {

struct ModuleConfig {
  std::string dataFolder;  // "DataFolder"; empty when not set
};

// Lines of "Name value" (the value may be quoted); "#" starts a comment.
// Unknown names are left to other readers.
ModuleConfig ParseModuleConfig(std::string_view text);

// The configuration file, or the defaults when it cannot be read.
ModuleConfig ReadModuleConfig(const std::filesystem::path& file);

// Where the module reads its voices and dictionaries: the configured folder,
// else the folders zvuchaika-say uses without --data (the module lives in
// lib/speech-dispatcher-modules, two levels under the prefix).
DataFolders ModuleDataFolder(const ModuleConfig& config);

}  // namespace zv::sd
