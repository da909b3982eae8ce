// Where the data files are: the working directory when it holds them, else
// the user's folder for what the program writes over the installed,
// read-only share/zvuchaika for the rest. The window, zvuchaika-say and the
// speech-dispatcher module all ask here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

struct DataFolders {
  DataFolders() = default;
  // One folder that holds everything, as a working directory of data does.
  DataFolders(std::filesystem::path one) : shipped(one), user(std::move(one)) {}  // NOLINT: implicit on purpose
  DataFolders(std::filesystem::path shippedFolder, std::filesystem::path userFolder)
      : shipped(std::move(shippedFolder)), user(std::move(userFolder)) {}

  std::filesystem::path shipped;  // voices, dictionaries, header template, user guide
  std::filesystem::path user;     // the correction dictionary and "lof"

  bool operator==(const DataFolders&) const = default;
};

// What the answer depends on; the process's own values come from
// ProcessDataPlaces.
struct DataPlaces {
  std::filesystem::path workingDirectory;
  std::filesystem::path installedShare;  // share/zvuchaika beside the program's folder
  std::string xdgDataHome;               // $XDG_DATA_HOME, empty when unset
  std::string home;                      // $HOME, empty when unset
};

// True when the folder holds any of the program's data files.
bool HoldsDataFiles(const std::filesystem::path& folder);

// The working directory when it holds data files or when there is no
// installed share folder (a build tree) or no home; otherwise
// $XDG_DATA_HOME/zvuchaika (~/.local/share/zvuchaika) over the share folder.
DataFolders ResolveDataFolders(const DataPlaces& places);

// This process's places. The share folder is shareFromProgram resolved from
// the folder of the running executable: "../share/zvuchaika" from bin/,
// "../../share/zvuchaika" from lib/speech-dispatcher-modules/.
DataPlaces ProcessDataPlaces(std::string_view shareFromProgram = "../share/zvuchaika");

// The folder the user names (--data, a module's configuration), else the
// resolved folders of this process.
DataFolders DataFoldersFor(std::string_view given, std::string_view shareFromProgram = "../share/zvuchaika");

// Where the correction dictionary is read from: the user's folder once it
// has one, the shipped one (empty, with its bound entries) before that.
std::filesystem::path CorrDictionaryFolder(const DataFolders& folders);

// On the first start: creates the user's folder with a copy of the shipped
// correction dictionary, so corrections have a place of their own. False
// when that fails; the program goes on all the same.
bool PrepareUserFolder(const DataFolders& folders);

}  // namespace zv
