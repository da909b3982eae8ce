// SIGTERM to the running window, as a logout or shutdown sends it: the
// window closes as the user closes it, but keeps the unsaved correction
// without asking (a question nobody answers would hold the session), and
// writes its last-file record.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>

#include "lexicon/corr_dictionary.h"
#include "shell/last_file.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/text.h"

namespace zv {
namespace {

TEST(EndOfSession, SigtermClosesTheWindowKeepingTheCorrectionAndTheLastFile) {
  test::TempDir data;
  const test::CorrFiles corr = test::CorrFilesFor({{"аа", '0'}, {"яяя", '0'}});
  data.Write("skfs/skf", corr.skf);
  data.Write("skfs/wif", corr.wif);
  data.Write("skfs/wlf", corr.wlf);
  data.Write("lof", "/texts/kazka.txt\r\nold second line\r\n");

  QProcess window;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "disk");
  env.insert("SDL_DISKAUDIOFILE", QString::fromStdString((data.path() / "audio.raw").string()));
  window.setProcessEnvironment(env);
  window.setWorkingDirectory(QString::fromStdString(data.path().string()));
  window.start(WINDOW_UNDER_SIGNAL, {});
  ASSERT_TRUE(window.waitForStarted(10'000));
  while (!window.readAllStandardOutput().contains("ready")) {
    if (!window.waitForReadyRead(30'000)) {
      window.kill();
      window.waitForFinished();
      FAIL() << "the window did not start: " << window.readAllStandardError().toStdString();
    }
  }

  ASSERT_EQ(kill(static_cast<pid_t>(window.processId()), SIGTERM), 0);
  if (!window.waitForFinished(20'000)) {
    window.kill();
    window.waitForFinished();
    FAIL() << "SIGTERM did not end the window";
  }
  EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(window.exitCode(), 0);

  CorrDictionary saved;
  saved.LoadCorrDictionary(data.path());
  EXPECT_EQ(saved.Count(), 3) << "the correction was saved";
  EXPECT_EQ(saved.CorrLookup(test::Cp("мова")), '1');
  EXPECT_EQ(data.Read("lof"), "/texts/kazka.txt\r\n") << "the record rewritten with one line";
}

}  // namespace
}  // namespace zv
