// What ReplaceFile and Replacement do to each kind of target: a link, a pipe
// and a device are written through, never replaced.
#include "io/replacement.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "io/write_file.h"
#include "tests/support/text.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// What arrives on the descriptor within two seconds, until its writer closes.
std::string Drain(int fd) {
  std::string got;
  char chunk[256];
  // poll waits up to two seconds for data. A timeout stops the loop, so a writer that never writes
  // cannot hang the test.
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 2000) > 0) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // 0 means the writer closed and a negative value is a read error; both end the drain.
    if (n <= 0) break;
    got.append(chunk, static_cast<size_t>(n));
  }
  return got;
}

// One kind of target for ReplaceFile: a label, a maker that builds it at a path, and the file type
// it must keep.
struct Target {
  const char* kind;
  // Makes the target; the descriptor to read what was written into it, or -1.
  std::function<int(const fs::path&)> make;
  mode_t type;  // what the target must still be afterwards
};

TEST(ReplaceFile, WritesThroughLinksPipesAndDevicesAndKeepsAFilesMode) {
  const Target targets[] = {
      {"file of mode 0640",
       [](const fs::path& p) {
         // A regular file with content and mode 0640 shows that the mode survives the replacement.
         std::ofstream(p) << "old";
         ::chmod(p.c_str(), 0640);
         return -1;
       },
       S_IFREG},
      {"FIFO",
       [](const fs::path& p) {
         ::mkfifo(p.c_str(), 0600);
         return ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a reader, so the write need not wait
       },
       S_IFIFO},
      {"terminal device",
       [](const fs::path& p) {
         // A pseudo-terminal pair: the master end receives what is written to the slave device.
         const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
         ::grantpt(master);
         ::unlockpt(master);
         // Raw, so the bytes arrive as written.
         const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
         termios raw{};
         ::tcgetattr(slave, &raw);
         ::cfmakeraw(&raw);
         ::tcsetattr(slave, TCSANOW, &raw);
         // The link target.pts points at the slave device and is the path handed to ReplaceFile.
         fs::create_symlink(::ptsname(master), p.string() + ".pts");
         ::close(slave);
         // The slave is closed here, so the master is the only descriptor left for reading what
         // arrives.
         return master;
       },
       S_IFCHR},
  };
  for (const Target& t : targets) {
    test::TempDir dir;
    const fs::path made = dir.path() / "target";
    // reader is -1 for the regular file, whose content is read back from disk instead.
    const int reader = t.make(made);
    // A terminal is reached through a link, as `-w` names a device.
    const fs::path named = t.type == S_IFCHR ? fs::path(made.string() + ".pts") : made;
    // Writing through means the named path keeps the type its maker gave it after the call.
    ASSERT_TRUE(ReplaceFile(named, "new")) << t.kind;
    struct stat info{};
    ASSERT_EQ(::stat(named.c_str(), &info), 0) << t.kind;
    EXPECT_EQ(info.st_mode & S_IFMT, t.type) << t.kind;
    if (reader >= 0) {
      EXPECT_EQ(Drain(reader), "new") << t.kind;
      ::close(reader);
    } else {
      EXPECT_EQ(dir.Read("target"), "new");
      // The mode the maker set is kept, not reset to a default.
      EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
  }
}

TEST(ReplaceFile, ALinkStaysALinkAndItsTargetIsReplaced) {
  test::TempDir dir;
  dir.Write("real/out.txt", "old");
  fs::create_symlink("real/out.txt", dir.path() / "link");
  // link2 points at link, which points at real/out.txt, so two links are followed to reach the
  // file that is replaced.
  fs::create_symlink(dir.path() / "link", dir.path() / "link2");  // a chain of two
  ASSERT_TRUE(ReplaceFile(dir.path() / "link2", "new"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link2"));
  EXPECT_EQ(dir.Read("real/out.txt"), "new");
  // A link to a missing file: the write creates missing.txt next to the link, where the relative
  // target resolves.
  fs::create_symlink("missing.txt", dir.path() / "dangling");
  ASSERT_TRUE(ReplaceFile(dir.path() / "dangling", "made"));
  EXPECT_EQ(dir.Read("missing.txt"), "made");
}

TEST(Replacement, WorkingFilesLeftByAKilledRunGoButALiveRunsStay) {
  test::TempDir dir;
  // Working files are the target's name, .part- and a six-character tag. part-other has a tag of
  // another length and so is left alone.
  dir.Write("out.wav.part-dead01", "left");
  dir.Write("out.wav.part-live01", "held");
  dir.Write("out.wav.part-other", "not ours: another length");
  dir.Write("other.wav.part-dead02", "another target's");
  const int live = ::open((dir.path() / "out.wav.part-live01").c_str(), O_RDONLY | O_CLOEXEC);
  // The exclusive lock marks a working file held by a live run, which Begin must not remove.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  {
    Replacement r(dir.path() / "out.wav");
    // Begin removes unlocked working files of this target only.
    ASSERT_TRUE(r.Begin(false));
    EXPECT_FALSE(fs::exists(dir.path() / "out.wav.part-dead01"));
    EXPECT_TRUE(fs::exists(dir.path() / "out.wav.part-live01"));
    EXPECT_TRUE(fs::exists(dir.path() / "out.wav.part-other"));
    EXPECT_TRUE(fs::exists(dir.path() / "other.wav.part-dead02"));
  }
  ::close(live);
  // The Replacement goes out of scope without Commit, so the target is never created.
  EXPECT_FALSE(fs::exists(dir.path() / "out.wav")) << "nothing committed";
}

TEST(Replacement, KeepingTheOldStartsFromItsCopyAndNeedsARegularFile) {
  test::TempDir dir;
  dir.Write("out", "old");
  {
    Replacement r(dir.path() / "out");
    // Keeping the old content starts the working file as a copy of it, so later writes append.
    ASSERT_TRUE(r.Begin(true));
    EXPECT_TRUE(r.keptOld());
    ASSERT_TRUE(WriteAll(r.fd(), "+new"));
    ASSERT_TRUE(r.Commit());
  }
  // The copied old content plus the bytes written after Begin gives old+new once committed.
  EXPECT_EQ(dir.Read("out"), "old+new");
  Replacement missing(dir.path() / "none");
  // Keeping the old content of a missing file still begins, and keptOld reports that nothing was
  // copied.
  ASSERT_TRUE(missing.Begin(true));
  EXPECT_FALSE(missing.keptOld());
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // A FIFO has no content to copy, so keeping it fails, and a folder cannot be replaced at all.
  EXPECT_FALSE(Replacement(dir.path() / "fifo").Begin(true));
  EXPECT_FALSE(Replacement(dir.path()).Begin(false)) << "a folder";
}

}  // namespace
}  // namespace zv
