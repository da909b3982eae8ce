/*
 * Checks the file writers. ReplaceFile creates a file with mode 0644 and keeps an old file's mode.
 * On failure it leaves the old file whole and nothing extra in its folder. WriteAll reports a full
 * device, WriteNewFile truncates, and MakeFileBeside makes a locked empty file next to a target.
 * FileSizeLimit makes writes fail on purpose by lowering RLIMIT_FSIZE while it lives.
 */
#include "io/write_file.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Sorted names in the folder, so a stray working file left beside the target shows in the
// comparison.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fs::path& file) {
  struct stat info{};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  // Only the permission bits, so the file type does not enter the comparison.
  return info.st_mode & 07777;
}

// Files may grow to `bytes` at most while it lives; writing past that fails
// with EFBIG instead of a signal. Works as root too, where modes do not.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // SIGXFSZ is ignored, so an oversize write returns EFBIG instead of ending the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // limit back.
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

TEST(ReplaceFile, CreatesWithMode0644ReplacesKeepingTheModeAndLeavesNothingBeside) {
  test::TempDir dir;
  const auto file = dir.path() / "text.txt";
  ASSERT_TRUE(ReplaceFile(file, "first"));
  EXPECT_EQ(dir.Read("text.txt"), "first");
  EXPECT_EQ(ModeOf(file), 0644u);
  // The mode is changed to 0600 before the second write, so keeping it shows the old mode is
  // carried over.
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(ReplaceFile(file, ""));
  EXPECT_EQ(dir.Read("text.txt"), "");
  EXPECT_EQ(ModeOf(file), 0600u);
  // The folder holds only the target, so neither replacement left a working file behind.
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"text.txt"});
}

TEST(ReplaceFile, AFailedWriteKeepsTheOldFileWhole) {
  test::TempDir dir;
  dir.Write("dict", "old contents");
  {
    const FileSizeLimit limit(1024);
    // Writing 4096 bytes under a 1024-byte limit fails with EFBIG.
    EXPECT_FALSE(ReplaceFile(dir.path() / "dict", std::string(4096, 'n')));
    EXPECT_EQ(errno, EFBIG);
  }
  // The old content is intact, so the failed write went to another file first.
  EXPECT_EQ(dir.Read("dict"), "old contents");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"dict"});
}

TEST(ReplaceFile, AFailedRenameLeavesNothingBeside) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "taken" / "inside");
  // The target is a non-empty folder, so the last step fails, and the working file must still be
  // removed.
  EXPECT_FALSE(ReplaceFile(dir.path() / "taken", "bytes"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"taken"});
  // Without a parent folder no file can be made at all.
  EXPECT_FALSE(ReplaceFile(dir.path() / "no-folder" / "f", "bytes"));
}

TEST(WriteAll, FailsWhenTheDeviceIsFull) {
  // Every write to /dev/full fails with ENOSPC.
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(WriteAll(fd, "x"));
  ::close(fd);
}

TEST(WriteNewFile, TruncatesAnOldLongerFile) {
  test::TempDir dir;
  dir.Write("wif", "0123456789");
  // Two bytes over a ten-byte old file leave only ab, none of the old tail.
  ASSERT_TRUE(WriteNewFile(dir.path() / "wif", "ab"));
  EXPECT_EQ(dir.Read("wif"), "ab");
  EXPECT_FALSE(WriteNewFile(dir.path() / "no-folder" / "wif", "ab"));
}

TEST(MakeFileBeside, MakesAnEmptyFileBesideThatItsDescriptorHolds) {
  test::TempDir dir;
  const FileBeside made = MakeFileBeside(dir.path() / "out.wav", ".part-");
  ASSERT_GE(made.fd, 0);
  EXPECT_EQ(made.path.parent_path(), dir.path());
  // The name starts with the target's name followed by the given infix.
  EXPECT_EQ(made.path.filename().string().rfind("out.wav.part-", 0), 0u);
  EXPECT_EQ(dir.Read(made.path.filename()), "");
  const int other = ::open(made.path.c_str(), O_RDONLY | O_CLOEXEC);
  // The new file stays locked through made.fd, so a lock on another descriptor fails while made.fd
  // is open.
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "held while the descriptor is open";
  ::close(other);
  ::close(made.fd);
  // A missing parent folder gives a negative descriptor.
  EXPECT_LT(MakeFileBeside(dir.path() / "no-folder" / "out.wav", ".part-").fd, 0);
}

}  // namespace
}  // namespace zv
