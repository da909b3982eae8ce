// Helpers shared by the test suites.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "frontend/unicode_cp1251.h"

namespace zv::test {

// Test texts are written in UTF-8; the reading road works on cp1251.
inline std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }
inline std::string Utf(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

// Phonetic codes in decimal, separated by spaces, as --trace prints them.
inline std::string Decimal(std::string_view codes) {
  std::string out;
  for (char c : codes) out += (out.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(c));
  return out;
}

// A fresh folder below the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::string Read(const std::filesystem::path& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zv::test
