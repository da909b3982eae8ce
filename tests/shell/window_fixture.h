// The main window over a data folder in a temporary directory, with dialogs
// that answer what the test has set.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <deque>
#include <filesystem>

#include "shell/form1.h"
#include "tests/support/reading_fakes.h"
#include "tests/support/text.h"

// Failures show texts, not their code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zv::test {

struct FakeDialogs : Dialogs {
  std::deque<OpenChoice> opens;  // nothing left: cancelled
  std::deque<QString> saves;
  std::optional<QFont> font;
  bool answer = false;
  QStringList questions;
  QStringList errors;
  int abouts = 0;
  QStringList folders;  // where each file dialog opened

  std::optional<OpenChoice> ChooseOpen(const QString& folder) override {
    folders << folder;
    if (opens.empty()) return std::nullopt;
    std::optional<OpenChoice> choice(std::in_place, opens.front());
    opens.pop_front();
    return choice;
  }
  std::optional<QString> ChooseSave(const QString& folder) override {
    folders << folder;
    if (saves.empty()) return std::nullopt;
    std::optional<QString> name(std::in_place, saves.front());
    saves.pop_front();
    return name;
  }
  std::optional<QFont> ChooseFont() override { return font; }
  bool AskYesNo(const QString& question) override {
    questions << question;
    return answer;
  }
  void ShowError(const QString& message) override { errors << message; }
  void ShowAbout() override { ++abouts; }
};

// Runs the test in the data folder, as the program runs in its working directory.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(data.path()); }
  ~WindowTest() override { std::filesystem::current_path(previous_); }

  // Creates the window, shows it and lets its first activation run the
  // start-up, which opens the device: by default one that plays at once.
  TForm1& Start(std::unique_ptr<AudioDevice> device = std::make_unique<InstantDevice>()) {
    form = std::make_unique<TForm1>(speech);
    form->setAudioDevice(std::move(device));
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    form->setDialogs(std::move(fake));
    return Show();
  }
  // The same with the window's own dialogs and message boxes.
  TForm1& StartWithOwnDialogs() {
    form = std::make_unique<TForm1>(speech);
    form->setAudioDevice(std::make_unique<InstantDevice>());
    return Show();
  }

  QString File(const std::string& name) const { return QString::fromStdString((data.path() / name).string()); }

  TempDir data;
  SpeechSystem speech;
  std::unique_ptr<TForm1> form;
  FakeDialogs* dialogs = nullptr;

 private:
  TForm1& Show() {
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) form->FormActivate();
    return *form;
  }

  std::filesystem::path previous_;
};

}  // namespace zv::test

namespace zv {

// A part of the window, found by its object name: the widgets are the window's own.
template <class T>
T* Part(const std::unique_ptr<TForm1>& form, const char* name) {
  T* part = form->findChild<T*>(name);
  if (!part) ADD_FAILURE() << "the window has no " << name;
  return part;
}

}  // namespace zv
