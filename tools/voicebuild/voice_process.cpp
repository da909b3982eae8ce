/*
 * Runs BuildVoice in a forked child and brings its result back through a pipe. The child writes
 * the sound data followed by both tables. The parent reads to end of file, waits, and splits the
 * bytes apart. A nonzero exit status throws instead of parsing.
 */
#include "tools/voicebuild/voice_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "io/little_endian.h"
#include "io/read_file.h"
#include "io/write_file.h"

namespace zv::voicebuild {
namespace {

constexpr size_t kTableBytes = 4 * static_cast<size_t>(kPairCount);

// The child's answer: sd2f, then the ip2f and lp2f tables.
std::string Serialise(const VoiceFiles& files) {
  return files.sound + TableBytes(files.offsets) + TableBytes(files.lengths);
}

VoiceFiles Parse(const std::string& bytes) {
  if (bytes.size() < 2 * kTableBytes) throw std::runtime_error("voice process gave no voice");
  VoiceFiles files;
  // The tables have a fixed size, so everything before the last 2 * kTableBytes bytes is sound
  // data.
  const size_t sound = bytes.size() - 2 * kTableBytes;
  files.sound = bytes.substr(0, sound);
  for (size_t i = 0; i < files.offsets.size(); ++i) {
    files.offsets[i] = static_cast<int32_t>(ReadLe32(bytes.data() + sound + 4 * i));
    files.lengths[i] = static_cast<int32_t>(ReadLe32(bytes.data() + sound + kTableBytes + 4 * i));
  }
  return files;
}

[[noreturn]] void RunChild(const VoiceProfile& profile, int out) {
  int status = 0;
  try {
    Synthesizer synth;
    if (!WriteAll(out, Serialise(BuildVoice(synth, profile)))) status = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voice %c: %s\n", profile.name, e.what());
    status = 1;
  }
  close(out);
  // No atexit handlers or static destructors of the parent's copy.
  _exit(status);
}

}  // namespace

VoiceFiles BuildVoiceAlone(const VoiceProfile& profile) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe");
  // Flushing before fork stops stdio buffers from being written twice, once by each process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    throw std::runtime_error("cannot start a voice process");
  }
  if (child == 0) {
    close(fds[0]);
    RunChild(profile, fds[1]);
  }
  // The parent must drop its write end, or its read would never see end of file.
  close(fds[1]);
  // Reading everything before waitpid lets the child write more than the pipe's buffer holds.
  const std::optional<std::string> bytes = ReadDescriptor(fds[0]);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string("voice ") + profile.name + " was not built");
  }
  // A failed read with a zero exit status reaches Parse as an empty string, which throws.
  return Parse(bytes.value_or(std::string()));
}

}  // namespace zv::voicebuild
