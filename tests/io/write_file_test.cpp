#include "io/write_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "tests/support/text.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fs::path& file) {
  struct stat info{};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_mode & 07777;
}

// Files may grow to `bytes` at most while it lives; writing past that fails
// with EFBIG instead of a signal. Works as root too, where modes do not.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(ReplaceFile, CreatesOrReplacesTheFileWithMode0644AndLeavesNothingBeside) {
  test::TempDir dir;
  const auto file = dir.path() / "text.txt";
  ASSERT_TRUE(ReplaceFile(file, "first"));
  EXPECT_EQ(dir.Read("text.txt"), "first");
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(ReplaceFile(file, ""));
  EXPECT_EQ(dir.Read("text.txt"), "");
  EXPECT_EQ(ModeOf(file), 0644u);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"text.txt"});
}

TEST(ReplaceFile, AFailedWriteKeepsTheOldFileWhole) {
  test::TempDir dir;
  dir.Write("dict", "old contents");
  {
    const FileSizeLimit limit(1024);
    EXPECT_FALSE(ReplaceFile(dir.path() / "dict", std::string(4096, 'n')));
    EXPECT_EQ(errno, EFBIG);
  }
  EXPECT_EQ(dir.Read("dict"), "old contents");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"dict"});
}

TEST(ReplaceFile, AFailedRenameLeavesNothingBeside) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "taken" / "inside");
  EXPECT_FALSE(ReplaceFile(dir.path() / "taken", "bytes"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"taken"});
  EXPECT_FALSE(ReplaceFile(dir.path() / "no-folder" / "f", "bytes"));
}

TEST(WriteAll, FailsWhenTheDeviceIsFull) {
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(WriteAll(fd, "x"));
  ::close(fd);
}

TEST(WriteNewFile, TruncatesAnOldLongerFile) {
  test::TempDir dir;
  dir.Write("wif", "0123456789");
  ASSERT_TRUE(WriteNewFile(dir.path() / "wif", "ab"));
  EXPECT_EQ(dir.Read("wif"), "ab");
  EXPECT_FALSE(WriteNewFile(dir.path() / "no-folder" / "wif", "ab"));
}

TEST(CommitReplacement, PutsAWorkingFileBesideInPlaceOfTheTarget) {
  test::TempDir dir;
  dir.Write("out.wav", "old");
  const fs::path working = MakeFileBeside(dir.path() / "out.wav", ".part-");
  ASSERT_FALSE(working.empty());
  EXPECT_EQ(working.parent_path(), dir.path());
  EXPECT_EQ(working.filename().string().rfind("out.wav.part-", 0), 0u);
  EXPECT_EQ(dir.Read(working.filename()), "");
  dir.Write(working.filename(), "new");
  ASSERT_TRUE(CommitReplacement(working, dir.path() / "out.wav"));
  EXPECT_EQ(dir.Read("out.wav"), "new");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out.wav"});
  EXPECT_FALSE(CommitReplacement(working, dir.path() / "out.wav"));  // already moved
  EXPECT_TRUE(MakeFileBeside(dir.path() / "no-folder" / "out.wav", ".part-").empty());
}

}  // namespace
}  // namespace zv
