// Giving the keyboard back to the editor when a dialog is done with it.
#pragma once

#include <QWidget>

namespace zv {

// Activates the editor's window and focuses the editor, first closing any
// popup (a file name completion list) that would take the next keys and
// swallow the first click.
void ReturnKeysTo(QWidget& editor);

}  // namespace zv
