/*
 * Hides every visible popup window, then activates the editor's window and focuses the editor.
 */
#include "shell/editor_focus.h"

#include <QApplication>

namespace zv {

void ReturnKeysTo(QWidget& editor) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowType() == Qt::Popup) top->hide();
  }
  editor.window()->activateWindow();
  editor.setFocus(Qt::OtherFocusReason);
}

}  // namespace zv
