// Saving over an existing file never leaves a half-written one: the
// last-file record killed in the middle of its write, and Save Rtf and Save
// Txt whose writes fail as on a full disk.
#include <gtest/gtest.h>

#include <QDir>

#include "shell/last_file.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/kill_midway.h"

namespace zv {
namespace {

TEST(LastFileSafety, AKilledWriteLeavesTheOldOrTheNewRecordWhole) {
  test::TempDir dir;
  const std::string shortName = "/home/a.txt";
  const std::string longName = "/home/" + std::string(200'000, 'x') + ".rtf";
  ASSERT_TRUE(WriteLastFile(dir.path(), shortName));
  int seenLong = 0;
  test::KillWhileSaving([&](int version) { WriteLastFile(dir.path(), version ? longName : shortName); },
                        [&] {
                          const std::string read = ReadLastFile(dir.path());
                          ASSERT_TRUE(read == shortName || read == longName) << read.size() << " bytes";
                          seenLong += read == longName;
                        },
                        100);
  EXPECT_GT(seenLong, 0) << "the kills all came before the first write ended";
}

class SaveSafetyTest : public test::WindowTest {
 protected:
  void SaveAs(QAction* action, const QString& name) {
    dialogs->saves.push_back(name);
    action->trigger();
  }
  // Files of the folder besides the ones the test wrote itself.
  QStringList Files() const { return QDir(QString::fromStdString(data.path().string())).entryList(QDir::Files); }
};

TEST_F(SaveSafetyTest, SavesThatCannotBeWrittenLeaveTheOldFilesWhole) {
  Start();
  data.Write("old.rtf", "{\\rtf1 old}");
  data.Write("old.txt", "old text");
  const QStringList before = Files();
  Part<QTextEdit>(form, "RE1")->setPlainText(QString(5000, QChar(u'ж')));
  {
    test::FileSizeLimit full(100);
    SaveAs(Part<QAction>(form, "savm"), File("old.rtf"));
    SaveAs(Part<QAction>(form, "sttfm"), File("old"));
  }
  EXPECT_EQ(data.Read("old.rtf"), "{\\rtf1 old}");
  EXPECT_EQ(data.Read("old.txt"), "old text");
  EXPECT_EQ(dialogs->errors, QStringList{"Cannot create file " + File("old.rtf")});
  EXPECT_EQ(Files(), before) << "nothing is left behind";

  SaveAs(Part<QAction>(form, "savm"), File("old.rtf"));
  EXPECT_TRUE(data.Read("old.rtf").starts_with("{\\rtf1"));
  EXPECT_GT(data.Read("old.rtf").size(), 5000u);
}

}  // namespace
}  // namespace zv
