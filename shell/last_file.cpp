/*
 * Reads and writes the one-line "lof" record in the data folder, and splits a path at its last "/"
 * into folder and name.
 */
#include "shell/last_file.h"

#include "io/read_file.h"
#include "io/write_file.h"

namespace zv {
namespace {

constexpr const char* kRecordName = "lof";

}  // namespace

std::string ParseLastFileRecord(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  // The CR is dropped only when a LF was found, so a record ending in a lone CR keeps it; "a\r\nb"
  // gives "a".
  if (line.size() < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

std::string ReadLastFile(const std::filesystem::path& dataFolder) {
  const auto bytes = ReadWholeFile(dataFolder / kRecordName);
  return bytes ? ParseLastFileRecord(*bytes) : std::string();
}

bool WriteLastFile(const std::filesystem::path& dataFolder, std::string_view name) {
  return ReplaceFile(dataFolder / kRecordName, std::string(name) + "\r\n");
}

TextPath SplitTextPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, std::string(path)};
  return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

}  // namespace zv
