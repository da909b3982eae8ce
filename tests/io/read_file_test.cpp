/*
 * Checks the file readers. ReadWholeFile returns a file's bytes up to a limit, or nullopt.
 * ReadFileInto asks a callable for room and fills it. ReadAnyFile also reads devices. ReadText
 * wraps the readers and reports a fault. ReadWholeFile, ReadFileInto and the window's ReadText
 * take only regular files, so folders, FIFOs and devices give nullopt or kUnreadable. ReadAnyFile
 * takes a device but not a folder.
 */
#include "io/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "tests/support/text.h"

namespace zv {
namespace {

struct ReadCase {
  const char* name;
  const char* content;  // nullptr: no file
  size_t limit;
  std::optional<std::string> expected;
};

class ReadWholeFileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWholeFileTest, ReadsUpToTheLimit) {
  const ReadCase& c = GetParam();
  test::TempDir dir;
  // With no content no file is written, so the read sees a missing path.
  if (c.content) dir.Write("f", c.content);
  EXPECT_EQ(ReadWholeFile(dir.path() / "f", c.limit), c.expected);
}

// The largest size_t, so no limit applies.
constexpr size_t kAll = static_cast<size_t>(-1);
INSTANTIATE_TEST_SUITE_P(Cases, ReadWholeFileTest,
                         ::testing::Values(ReadCase{"Missing", nullptr, kAll, std::nullopt},
                                           ReadCase{"Empty", "", kAll, std::string()},
                                           ReadCase{"Whole", "abc\r\n\xFF", kAll, std::string("abc\r\n\xFF")},
                                           ReadCase{"CutAtLimit", "abcdef", 4, std::string("abcd")},
                                           ReadCase{"LimitZero", "abc", 0, std::string()}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ReadWholeFile, ReadsPastThe64KChunk) {
  test::TempDir dir;
  std::string big(200000, 'x');
  // A byte changes every 977 bytes, a step that does not divide 65536. Chunks read out of place or
  // repeated would therefore differ from the expected bytes.
  for (size_t i = 0; i < big.size(); i += 977) big[i] = static_cast<char>(i % 251);
  dir.Write("big", big);
  EXPECT_EQ(ReadWholeFile(dir.path() / "big"), big);
}

TEST(ReadWholeFile, AFileWhoseSizeIsNotReportedIsReadToItsEnd) {
  // Files under /proc report size 0 yet have content, so the reader must read to end of file
  // instead of trusting the size.
  const auto stat = ReadWholeFile("/proc/self/stat");
  ASSERT_TRUE(stat);
  EXPECT_FALSE(stat->empty());
}

// Gives the room asked for and remembers how much that was.
struct Room {
  // Holds the room last handed out, replaced on each call.
  std::vector<uint8_t> bytes;
  std::vector<size_t> asked;
  // Records each size asked for and returns that many zeroed bytes for the reader to fill.
  std::span<uint8_t> operator()(size_t size) {
    asked.push_back(size);
    bytes.assign(size, 0);
    return bytes;
  }
};

TEST(ReadWholeFile, OnlyARegularFileIsRead) {
  test::TempDir dir;
  // A FIFO without a writer would block a plain open for ever.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
  for (const auto& path : {dir.path(), dir.path() / "fifo", std::filesystem::path("/dev/zero")}) {
    EXPECT_EQ(ReadWholeFile(path), std::nullopt) << path;
    Room room;
    EXPECT_EQ(ReadFileInto(path, 100, std::ref(room)), std::nullopt) << path;
  }
  EXPECT_EQ(ReadAnyFile(dir.path(), 100), std::nullopt);
  // ReadAnyFile reads a device up to the limit, here five zero bytes from /dev/zero.
  EXPECT_EQ(ReadAnyFile("/dev/zero", 5), std::string(5, '\0'));
}

TEST(ReadFileInto, AsksForTheFileSizeUpToTheLimit) {
  test::TempDir dir;
  dir.Write("f", "abcdef");
  Room whole, cut;
  // With a limit of 100, the room asked for is the file size of 6, not the limit.
  EXPECT_EQ(ReadFileInto(dir.path() / "f", 100, std::ref(whole)), 6u);
  EXPECT_EQ(whole.asked, std::vector<size_t>{6});
  EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "abcdef");
  // With a limit of 4, only four bytes are asked for and read.
  EXPECT_EQ(ReadFileInto(dir.path() / "f", 4, std::ref(cut)), 4u);
  EXPECT_EQ(std::string(cut.bytes.begin(), cut.bytes.end()), "abcd");
}

TEST(ReadFileInto, AnEmptyFileAsksForNoRoomAndAMissingOneIsNothing) {
  test::TempDir dir;
  dir.Write("empty", "");
  Room room;
  EXPECT_EQ(ReadFileInto(dir.path() / "empty", 100, std::ref(room)), 0u);
  EXPECT_EQ(ReadFileInto(dir.path() / "missing", 100, std::ref(room)), std::nullopt);
  // Neither call asked for room: an empty file returns 0 first, and a missing one fails first.
  EXPECT_TRUE(room.asked.empty());
}

// A text to open is read whole or not at all, and says why not (too large:
// the window and command-line tests).
TEST(ReadText, ARegularFileForTheWindowAnyButAFolderForTheCommandLine) {
  test::TempDir dir;
  dir.Write("book.txt", "мова");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
  struct Case {
    TextFrom from;
    std::filesystem::path file;
    TextFault fault;
    std::string bytes;
  };
  // The window reads only regular files, while the command line reads any file but a folder. Each
  // failure leaves bytes empty.
  const Case cases[] = {
      {TextFrom::kRegularFile, dir.path() / "book.txt", TextFault::kNone, "мова"},
      {TextFrom::kAnyFile, dir.path() / "book.txt", TextFault::kNone, "мова"},
      {TextFrom::kRegularFile, dir.path() / "missing", TextFault::kUnreadable, ""},
      {TextFrom::kRegularFile, dir.path() / "fifo", TextFault::kUnreadable, ""},
      {TextFrom::kRegularFile, "/dev/zero", TextFault::kUnreadable, ""},
      {TextFrom::kAnyFile, dir.path(), TextFault::kUnreadable, ""},
  };
  for (const Case& c : cases) {
    const TextBytes read = ReadText(c.from, c.file);
    EXPECT_EQ(read.fault, c.fault) << c.file;
    EXPECT_EQ(read.bytes, c.bytes) << c.file;
  }
}

}  // namespace
}  // namespace zv
