// FiD1: the modeless find dialog. It stays open until the user closes it and
// asks for the next match each time its button is pressed.
#pragma once

#include <QDialog>
#include <QLineEdit>

namespace zv {

class FindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindDialog(QWidget* parent);

  QLineEdit* searchText() const { return edit_; }

 signals:
  void find(const QString& text);

 private:
  QLineEdit* edit_;
};

}  // namespace zv
