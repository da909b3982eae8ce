// The fonts the window starts with: the desktop's sans-serif at the pixel
// heights of the window (11), the editor (13) and the Font dialog (11).
#pragma once

#include <QFont>

namespace zv {

QFont WindowFont();
QFont EditorFont();
QFont DialogStartFont();

}  // namespace zv
