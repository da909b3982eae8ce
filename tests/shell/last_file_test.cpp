/*
 * Checks the last-file record, stored as one CRLF-ended line in a file named lof, and the split of
 * a path into its folder and name.
 */
#include "shell/last_file.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

TEST(LastFileRecord, TakesTheFirstLineOnly) {
  struct Case {
    std::string bytes, name;
  };
  // Only LF or CRLF ends the first line, so a lone CR stays part of the name; an empty record or a
  // bare line break gives an empty name.
  const Case cases[] = {
      {"/home/a/b.txt\r\n", "/home/a/b.txt"},
      {"/home/a/b.txt\r\n/other\r\n", "/home/a/b.txt"},
      {"/x\n/y\n", "/x"},
      {"/no/end", "/no/end"},
      {"\r\n", ""},
      {"", ""},
      {"a\rb\r\n", "a\rb"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLastFileRecord(c.bytes), c.name) << c.bytes;
}

TEST(LastFileRecord, IsWrittenAsOneLineAndReadBack) {
  test::TempDir dir;
  EXPECT_EQ(ReadLastFile(dir.path()), "");
  dir.Write("lof", "/old\r\n/second\r\n");
  EXPECT_EQ(ReadLastFile(dir.path()), "/old");
  ASSERT_TRUE(WriteLastFile(dir.path(), "/home/я/текст.txt"));
  EXPECT_EQ(dir.Read("lof"), "/home/я/текст.txt\r\n");
  ASSERT_TRUE(WriteLastFile(dir.path(), ""));
  EXPECT_EQ(dir.Read("lof"), "\r\n");
  // A write into a missing folder reports failure instead of creating the folder.
  EXPECT_FALSE(WriteLastFile(dir.path() / "missing-folder", "/x"));
}

TEST(SplitTextPath, SplitsAtTheLastSlash) {
  struct Case {
    const char *path, *folder, *name;
  };
  const Case cases[] = {{"/home/a/b.txt", "/home/a/", "b.txt"},
                        {"b.txt", "", "b.txt"},
                        {"/b", "/", "b"},
                        {"/home/a/", "/home/a/", ""}};
  for (const auto& c : cases) {
    const TextPath split = SplitTextPath(c.path);
    EXPECT_EQ(split.folder, c.folder) << c.path;
    EXPECT_EQ(split.name, c.name) << c.path;
    // The split loses nothing: folder plus name always rebuilds the input.
    EXPECT_EQ(split.folder + split.name, c.path);
  }
}

}  // namespace
}  // namespace zv
