// The active keyboard layout: the desktop's input language as one of the
// layout identifiers the echo knows, or 0.
#pragma once

#include <QLocale>
#include <cstdint>

namespace zv {

uint32_t LayoutOfLocale(const QLocale& locale);

// From the input method's locale.
uint32_t ActiveKeyboardLayout();

}  // namespace zv
