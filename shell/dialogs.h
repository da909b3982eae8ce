// The window's dialogs and message boxes behind one interface, so that the
// commands run the same with the real dialogs and in tests.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace zv {

struct OpenChoice {
  QString path;
  int filter = 1;  // 1 "всі", 2 "wtext", 3 "html"
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The file dialogs open in the folder given, with an empty name.
  virtual std::optional<OpenChoice> ChooseOpen(const QString& folder) = 0;
  virtual std::optional<QString> ChooseSave(const QString& folder) = 0;
  virtual std::optional<QFont> ChooseFont() = 0;
  virtual bool AskYesNo(const QString& question) = 0;
  virtual void ShowError(const QString& message) = 0;
  virtual void ShowAbout() = 0;
};

}  // namespace zv
