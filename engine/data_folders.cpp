/*
 * Decides where the program's data lives and prepares the user's writable copy of the correction
 * dictionary. ProcessDataPlaces gathers the process's paths and environment, ResolveDataFolders
 * turns them into one folder or a shipped/user pair, and DataFoldersFor lets a named folder win
 * over both. PrepareUserFolder then fills the user folder, after which CorrDictionaryFolder points
 * there.
 */
#include "engine/data_folders.h"

#include <array>
#include <cstdlib>

namespace zv {
namespace {

namespace fs = std::filesystem;

// The correction dictionary's folder name: both a data-file marker and what each user gets copied.
constexpr const char* kCorrFolder = "skfs";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// $XDG_DATA_HOME/zvuchaika; a relative $XDG_DATA_HOME is ignored, as the
// XDG base directory rules ask. Empty without a home.
fs::path UserFolder(const DataPlaces& places) {
  const fs::path xdg = places.xdgDataHome;
  if (xdg.is_absolute()) return xdg / "zvuchaika";
  if (places.home.empty()) return {};
  return fs::path(places.home) / ".local" / "share" / "zvuchaika";
}

}  // namespace

bool HoldsDataFiles(const fs::path& folder) {
  // Any one name is enough; a failed check counts as absent.
  static constexpr std::array kNames = {"wavhead.wav", "BSNbn", kCorrFolder, "EUtDic.txt", "snf1", "snf2", "snf3"};
  std::error_code ec;
  for (const char* name : kNames) {
    if (fs::exists(folder / name, ec)) return true;
  }
  return false;
}

DataFolders ResolveDataFolders(const DataPlaces& places) {
  std::error_code ec;
  const fs::path user = UserFolder(places);
  // Example: in a build tree installedShare is empty or no directory, so the working directory
  // serves both roles.
  if (HoldsDataFiles(places.workingDirectory) || user.empty() || places.installedShare.empty() ||
      !fs::is_directory(places.installedShare, ec)) {
    return places.workingDirectory;
  }
  return {places.installedShare, user};
}

DataPlaces ProcessDataPlaces(std::string_view shareFromProgram) {
  std::error_code ec;
  DataPlaces places;
  places.workingDirectory = fs::current_path(ec);
  // On failure installedShare stays empty, which sends ResolveDataFolders back to the working
  // directory.
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.installedShare = (program.parent_path() / shareFromProgram).lexically_normal();
  places.xdgDataHome = Env("XDG_DATA_HOME");
  places.home = Env("HOME");
  return places;
}

DataFolders DataFoldersFor(std::string_view given, std::string_view shareFromProgram) {
  if (!given.empty()) return fs::path(given);
  return ResolveDataFolders(ProcessDataPlaces(shareFromProgram));
}

fs::path CorrDictionaryFolder(const DataFolders& folders) {
  std::error_code ec;
  return fs::exists(folders.user / kCorrFolder, ec) ? folders.user : folders.shipped;
}

bool PrepareUserFolder(const DataFolders& folders) {
  std::error_code ec;
  // Nothing to do when one folder serves both roles or a dictionary already exists.
  if (folders.user == folders.shipped || fs::exists(folders.user / kCorrFolder, ec)) return true;
  // create_directories also returns false for an existing folder, so only an error code fails.
  if (!fs::create_directories(folders.user, ec) && ec) return false;
  // With nothing shipped there is nothing to copy.
  if (!fs::exists(folders.shipped / kCorrFolder, ec)) return true;
  // Copied beside and renamed into place: a start killed midway leaves no
  // half dictionary that would hide the shipped one.
  const fs::path staging = folders.user / "skfs.new";
  // Clears leftovers of an interrupted earlier copy.
  fs::remove_all(staging, ec);
  fs::copy(folders.shipped / kCorrFolder, staging, fs::copy_options::recursive, ec);
  if (!ec) fs::rename(staging, folders.user / kCorrFolder, ec);
  if (ec) fs::remove_all(staging, ec);
  return fs::exists(folders.user / kCorrFolder, ec);
}

}  // namespace zv
