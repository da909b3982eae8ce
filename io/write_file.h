// Writing files so that a failure or a kill never leaves a half-written one:
// the one place where the program replaces a file.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zv {

// Writes every byte, going on after short writes and interruptions.
bool WriteAll(int fd, const void* data, size_t size);
inline bool WriteAll(int fd, std::string_view bytes) { return WriteAll(fd, bytes.data(), bytes.size()); }

// Creates or truncates the file (mode 0644 before the umask), writes the
// bytes and flushes them to the disk.
bool WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

// Flushes the folder's entries (new names, renames) to the disk.
void SyncFolder(const std::filesystem::path& folder);

// A new empty file (mode 0600) beside `file`, named `file` + `suffix` + six
// random characters, and its descriptor, which holds a lock (flock) on it
// while open: files of that naming that no one holds were left by a killed
// run and are removed first. An empty path and -1 when none could be made.
struct FileBeside {
  std::filesystem::path path;
  int fd = -1;
};
FileBeside MakeFileBeside(const std::filesystem::path& file, std::string_view suffix);

// Replaces the file with the bytes through a file beside it (see
// Replacement: a link's target is written, a pipe or a device written
// into, an old file's mode and owner kept; a new file gets mode 0644); the
// old file stays whole when anything fails, and nothing is left behind.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// One file of a folder: its name and its bytes.
struct NamedBytes {
  std::string name;
  std::string bytes;
};

// Replaces the folder's files with these: they are written into a folder
// beside it (its name + ".new"), which then trades places with it in one
// step, so a failure or a kill leaves the old set or the new one, never a
// mix. Where the file system cannot trade places, the files move one by one.
bool ReplaceFolder(const std::filesystem::path& folder, std::span<const NamedBytes> files);

}  // namespace zv
