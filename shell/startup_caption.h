// The window caption after start-up, with the three dictionary counts.
#pragma once

#include <QString>
#include <string>

#include "engine/speech_system.h"

namespace zv {

QString StartupCaption(const StartupCounts& counts);

// The caption with the reason why there is no sound: the program goes on
// silent, and a screen reader speaks the caption.
QString WithoutSound(const QString& caption, const std::string& reason);

}  // namespace zv
