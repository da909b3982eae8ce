// Ctrl+C and SIGTERM end zvuchaika-say at once, sound and all, leaving no
// half-written -w file: exit 130 or 143, as a shell reports a killed job.
#pragma once

#include <filesystem>
#include <mutex>

namespace zv::say {

// Blocks SIGINT and SIGTERM in this thread and every thread made after it
// (the audio library's too), and starts the thread that waits for them.
// Call it first, before any other thread is made.
void StopOnSignals();

// The unfinished file that a stop removes; empty: none. One already renamed
// into place is no longer there to remove, so the target is whole either way.
void SetUnfinishedFile(const std::filesystem::path& file);

// While held, a stop waits: held from a file's making to its SetUnfinishedFile,
// so that no stop falls between them. Never while waiting on anything.
std::unique_lock<std::recursive_mutex> HoldStop();

}  // namespace zv::say
