// The window caption after start-up, with the three dictionary counts.
#pragma once

#include <QString>

#include "engine/speech_system.h"

namespace zv {

QString StartupCaption(const StartupCounts& counts);

}  // namespace zv
