// Reading files whole: the one place where the program opens a file to read it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace zv {

// The largest text the program takes: a shelf of novels fits, /dev/zero does not.
inline constexpr size_t kTextLimit = size_t{256} << 20;

// The bytes of a regular file, at most `limit` of them; nothing when it cannot
// be read or is not a regular file (a folder, a pipe or a device would block
// or never end where a data file is expected).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         size_t limit = static_cast<size_t>(-1));

// The bytes of a file of any kind but a folder (a pipe, /dev/stdin), at most
// `limit` of them: for a text the user names, where reading it is the job.
std::optional<std::string> ReadAnyFile(const std::filesystem::path& file, size_t limit);

// An open descriptor's bytes to its end (a pipe), at most `limit` of them.
std::optional<std::string> ReadDescriptor(int fd, size_t limit = static_cast<size_t>(-1));

// A text the user names, whole, or why there is none: one larger than
// kTextLimit is refused, never cut.
enum class TextFault { kNone, kUnreadable, kTooLarge };
struct TextBytes {
  std::string bytes;
  TextFault fault = TextFault::kNone;
};
// From a regular file (a text to open in the window), from any file but a
// folder (a pipe given to the command line), or from standard input.
enum class TextFrom { kRegularFile, kAnyFile, kStandardInput };
TextBytes ReadText(TextFrom from, const std::filesystem::path& file = {});

// Reads at most `limit` bytes of the regular file into the room that `place` gives
// for that many (the file's size as it stands), so that a large file lands
// in memory of the caller's choosing. The count read; nothing when the file
// cannot be read. An empty file asks for no room.
std::optional<size_t> ReadFileInto(const std::filesystem::path& file, size_t limit,
                                   const std::function<std::span<uint8_t>(size_t)>& place);

}  // namespace zv
